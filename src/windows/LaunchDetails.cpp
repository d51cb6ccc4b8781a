// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LaunchDetails.h"

#include "toolkit/Clipboard.h"
#include "toolkit/Layout.h"

#include <array>

namespace {
// Shows a launch description in a fixed layout and offers its command line for copying. The
// constructor builds the controls from the table, binds them to the fields by name, then attaches
// handlers and fills the memo. That order matters, as the fields are used only after Bind.
constexpr int kClientWidth = 620;
constexpr int kClientHeight = 420;

using tk::Kind;
// The rows keep a margin of 8 to the client edge: 8 + 604 + 8 = 620 across, 387 + 25 + 8 = 420
// down.
const std::array kLaunchDetails{
    tk::ControlRow{Kind::Memo, "memDetails", "", 8, 8, 604, 370},
    tk::ControlRow{Kind::Button, "btnCopy", "", 8, 387, 140, 25, "Copy command line"},
    tk::ControlRow{Kind::Button, "btnClose", "", 537, 387, 75, 25, "Close", "", tk::kDefault | tk::kCancel},
};
} // namespace

TformLaunchDetails::TformLaunchDetails(output::LaunchDescription description)
    : tk::Form("formLaunchDetails", tk::BorderStyle::Single), description_(std::move(description)) {
    SetCaption("Launch details");
    SetClientSize(kClientWidth, kClientHeight);
    tk::BuildLayout(*this, kLaunchDetails);
    Bind(memDetails, "memDetails");
    Bind(btnCopy, "btnCopy");
    Bind(btnClose, "btnClose");
    btnCopy->OnClick = [this] { btnCopyClick(); };
    btnClose->OnClick = [this] { btnCloseClick(); };
    // Reads the member, since the parameter has been moved from.
    memDetails->SetLines(output::DescriptionText(description_));
}

void TformLaunchDetails::btnCopyClick() {
    tk::CopyToClipboard(description_.commandLine);
}

void TformLaunchDetails::btnCloseClick() {
    Close();
}
