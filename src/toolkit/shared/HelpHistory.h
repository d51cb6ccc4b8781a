// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tk {

// The topics a help viewer has shown, in order, and the one it shows now: Back and Forward walk them, and
// a new topic ends the walk forward from the one shown.
class HelpHistory {
public:
    void Go(const std::string& anchor);
    // Each stays at the end of the walk when there is no topic on that side.
    void Back();
    void Forward();
    const std::string& Current() const { return topics_.at(at_); }
    bool CanGoBack() const { return at_ > 0; }
    bool CanGoForward() const { return at_ + 1 < topics_.size(); }

private:
    std::vector<std::string> topics_;
    std::size_t at_ = 0;
};

} // namespace tk
