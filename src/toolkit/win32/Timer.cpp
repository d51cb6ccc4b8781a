// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Timer.h"

#include "toolkit/Application.h"
#include "toolkit/win32/Native.h"

namespace tk {
namespace {
constexpr UINT_PTR kTimerId = 1;
}

// A hidden window that only takes messages gets the timer's ticks.
struct Timer::Native {
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), nullptr);
    bool active = false;
};

Timer::Timer() : native_(std::make_unique<Native>()) {
    HookMessages(native_->window, [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_TIMER)
            return false;
        Application::Instance().RunHandler(OnTimer);
        result = 0;
        return true;
    });
}

Timer::~Timer() {
    DestroyWindow(native_->window);
}

void Timer::Start(std::chrono::milliseconds interval) {
    SetTimer(native_->window, kTimerId, UINT(interval.count()), nullptr);
    native_->active = true;
}

void Timer::Stop() {
    KillTimer(native_->window, kTimerId);
    native_->active = false;
}

bool Timer::Active() const {
    return native_->active;
}

} // namespace tk
