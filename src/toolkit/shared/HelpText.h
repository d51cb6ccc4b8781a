// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tk {

// A piece of a help topic's text in one style, in UTF-8 as the help file holds it. The text of a link
// names the topic it leads to.
struct HelpRun {
    std::string text;
    bool bold = false;
    bool code = false;
    std::string link;
    bool operator==(const HelpRun&) const = default;
};

// A heading, a paragraph or an entry of a list, as a viewer without HTML lays it out.
struct HelpBlock {
    enum class Kind { Heading, Subheading, Paragraph, ListEntry };
    Kind kind = Kind::Paragraph;
    std::vector<HelpRun> runs;
    bool operator==(const HelpBlock&) const = default;
};

// The blocks of a topic's HTML (HelpTopicHtml): <h2> a heading, <h3> a subheading, <p> a paragraph, <li>
// a list entry, with <b> and <code> runs and <a href="#id"> links. White space runs as HTML's do; the
// character references of the markup's own characters and numbered ones are read.
std::vector<HelpBlock> HelpBlocks(const std::string& html);

} // namespace tk
