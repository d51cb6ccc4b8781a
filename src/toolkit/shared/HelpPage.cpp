// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/HelpPage.h"

namespace tk {
namespace {

// Cuts a topic out of the help page by plain text search, or builds a short page that says why
// there is none. Names put into that page are escaped, while the topic's own HTML is returned as
// it stands. HelpAnchor makes the id that HelpTopicHtml looks for.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string NotAvailable(const std::string& why) {
    return "<h3>Help is not available</h3><p>" + Escaped(why) + "</p>";
}

// The HTML of the topic with this id; empty when the page has none.
std::string HelpSection(const std::string& page, const std::string& anchor) {
    // The opening tag must match to the letter, with the id in double quotes as its only
    // attribute.
    const std::string start = "<div id=\"" + anchor + "\">";
    const auto begin = page.find(start);
    if (begin == std::string::npos)
        return {};
    // The first closing tag ends the topic, so a topic cannot hold a <div> of its own.
    const auto end = page.find("</div>", begin);
    const auto content = begin + start.size();
    return page.substr(content, end == std::string::npos ? std::string::npos : end - content);
}

} // namespace

std::string HelpAnchor(const HelpTopic& topic) {
    // A context number goes before a name: 12 gives "context-12", and 0 means the name counts.
    return topic.context != 0 ? "context-" + std::to_string(topic.context) : topic.name;
}

std::string HelpTopicHtml(const std::optional<std::string>& page, const std::string& shownPath,
                          const std::string& anchor) {
    if (!page)
        return NotAvailable("The help file " + shownPath + " could not be read.");
    std::string section = HelpSection(*page, anchor);
    // A topic with nothing in it is reported like a missing one.
    if (section.empty())
        return NotAvailable("The help file " + shownPath + " has no topic " + anchor + ".");
    return section;
}

} // namespace tk
