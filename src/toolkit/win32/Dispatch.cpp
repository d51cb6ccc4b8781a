// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

namespace tk {
namespace {

// Whether the control that a key message is for handled it when it was shown the key (kPreviewKey).
bool ControlTookKey(const MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    const Control* control = ControlOf(message.hwnd);
    return control != nullptr &&
           SendMessageW(Hwnd(*control), kPreviewKey, 0, reinterpret_cast<LPARAM>(&message)) != 0;
}

} // namespace

void DispatchOurs(MSG& message) {
    if (!ControlTookKey(message) && !PressFormKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    ThrowPending();
}

// The loop's end stays queued for the loop.
void ProcessPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return;
        }
        DispatchOurs(message);
    }
}

} // namespace tk
