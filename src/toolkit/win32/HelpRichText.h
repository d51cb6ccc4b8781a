// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/shared/HelpText.h"
#include "toolkit/win32/Native.h"

#include <string>
#include <vector>

namespace tk {

// A link in the help window's text: the characters it covers and the topic it leads to.
struct HelpLink {
    LONG from = 0;
    LONG to = 0;
    std::string anchor;
};

// The class of the rich edit that shows a help topic, loaded on first use.
const wchar_t* HelpTextClass();

// Puts the blocks into the rich edit in the styles a topic is read in: headings large and bold, list
// entries with a bullet, code in a fixed-pitch font, links underlined and reported (EN_LINK). Returns
// the links, in their order.
std::vector<HelpLink> FillHelpText(HWND richEdit, const std::vector<HelpBlock>& blocks);

} // namespace tk
