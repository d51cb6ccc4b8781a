// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

#include <QTimer>

namespace tk {

// Runs OnTimer at each timeout of a Qt timer, which repeats until Stop because it is not set to
// single shot.
struct Timer::Native {
    QTimer timer;
};

Timer::Timer() : native_(std::make_unique<Native>()) {
    QObject::connect(&native_->timer, &QTimer::timeout, &native_->timer,
                     [this] { Application::Instance().RunHandler(OnTimer); });
}

Timer::~Timer() = default;

void Timer::Start(std::chrono::milliseconds interval) {
    // On a timer already running, this restarts the wait with the new interval.
    native_->timer.start(interval);
}

void Timer::Stop() {
    native_->timer.stop();
}

bool Timer::Active() const {
    return native_->timer.isActive();
}

} // namespace tk
