// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Layout.h"

#include <span>

// The controls of the two windows, one table each.
std::span<const tk::ControlRow> StartLayout();
std::span<const tk::ControlRow> MainLayout();
