// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

#include <QTimer>

namespace tk {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(),
                     [this] { Application::Instance().RunHandler(OnTimer); });
}

Timer::~Timer() = default;

void Timer::Start(std::chrono::milliseconds interval) {
    timer_->start(interval);
}

void Timer::Stop() {
    timer_->stop();
}

bool Timer::Active() const {
    return timer_->isActive();
}

} // namespace tk
