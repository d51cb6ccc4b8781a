// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"

#include <optional>
#include <string>

namespace tk {

// The help file is one HTML page of topics, each a <div> whose id names it: its name, or "context-N" for a
// help context number. A link to "#id" in a topic leads to the topic id.
inline constexpr const char* kHelpContents = "HelpContents1";

// The id of the topic's <div>.
std::string HelpAnchor(const HelpTopic& topic);

// The HTML of the topic with the id from the help file's page, or, when the file could not be read (no
// page) or has no such topic, a page that says so and names the file by shownPath, in UTF-8.
std::string HelpTopicHtml(const std::optional<std::string>& page, const std::string& shownPath,
                          const std::string& anchor);

} // namespace tk
