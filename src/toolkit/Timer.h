// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <chrono>
#include <memory>

namespace tk {

// Runs OnTimer on the window thread at every interval until stopped, through the guard of the handlers
// the event loop starts; the windows go on repainting and answering in between.
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Start(std::chrono::milliseconds interval);
    void Stop();
    bool Active() const;

    Handler OnTimer;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace tk
