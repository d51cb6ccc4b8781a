// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/HelpHistory.h"

namespace tk {

// Keeps the topics in a list with at_ as the place in it. After A, B, C and one step back, going
// to D leaves A, B, D; going to the topic already shown changes nothing.
void HelpHistory::Go(const std::string& anchor) {
    if (!topics_.empty() && topics_[at_] == anchor)
        return;
    if (!topics_.empty())
        topics_.resize(at_ + 1);
    topics_.push_back(anchor);
    at_ = topics_.size() - 1;
}

void HelpHistory::Back() {
    if (CanGoBack())
        --at_;
}

void HelpHistory::Forward() {
    if (CanGoForward())
        ++at_;
}

} // namespace tk
