// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace output {

// The bytes of an autoexec.cfg without the first block of settings that an old version of the launcher
// put there: from its marker line to the first end line after it, or to the end of the text. Lines end
// at CR LF, CR or LF and are compared without their line ends; every byte outside the block stays as it
// was, a byte-order mark and what follows a Ctrl-Z included, except that a lone CR in front of the block
// becomes CR LF when an LF follows the block, so that the lines stay apart. Nothing when the text holds no
// marker line.
std::optional<std::string> WithoutOldSettingsBlock(const std::string& bytes);

} // namespace output
