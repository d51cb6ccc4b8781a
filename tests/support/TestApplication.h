// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Application.h"

#include <memory>

// The one application object of a window test program, made as the toolkit's implementation needs it for
// tests: windows that open without a desktop, and choices from lists that a test's click can make at once.
std::unique_ptr<tk::Application> MakeTestApplication(int& argc, char** argv);
