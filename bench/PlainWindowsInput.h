// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class Site;

// The arguments of the start-up's floor (PlainWindows.cpp) for the program started in site: what each
// window and control of the program's windows holds once they are made and the start window is activated,
// read from the windows opened in site.
std::vector<std::string> PlainWindowsArguments(Site& site);
