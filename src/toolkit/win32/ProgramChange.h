// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

namespace tk {

// A change of a control's text that the program makes, which the control reports as it reports the user's
// typing (EN_CHANGE, CBN_EDITCHANGE): while the guard lives, the reports of that window are the program's.
class ProgramChange {
public:
    explicit ProgramChange(HWND window) : previous_(changing_) { changing_ = window; }
    ~ProgramChange() { changing_ = previous_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

    static bool Of(HWND window) { return changing_ == window; }

private:
    static inline HWND changing_ = nullptr;
    HWND previous_;
};

} // namespace tk
