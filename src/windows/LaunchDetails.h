// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/LaunchDescription.h"
#include "toolkit/Buttons.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"

// The launch details window: what a launch of the start window's choices would start, where, with which
// Glide variables, which files it would write and the problems found, all as it was when it opened.
class TformLaunchDetails : public tk::Form {
public:
    explicit TformLaunchDetails(output::LaunchDescription description);

    const output::LaunchDescription& Description() const { return description_; }

    void btnCopyClick();
    void btnCloseClick();

    tk::Memo* memDetails;
    tk::Button* btnCopy;
    tk::Button* btnClose;

private:
    output::LaunchDescription description_;
};
