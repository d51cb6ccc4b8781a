// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/TipWidth.h"

#include "toolkit/win32/DrawnText.h"

#include <commctrl.h>

namespace tk {
namespace {
constexpr const wchar_t* kFitted = L"TarvoTipsFitted";

// The text that the tip shows now.
std::wstring CurrentTipText(HWND toolTips) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(toolTips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return L"";
    wchar_t text[4096] = {};
    tool.lpszText = text;
    SendMessageW(toolTips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

} // namespace

void FitTipsToDrawnText(HWND toolTips) {
    if (GetPropW(toolTips, kFitted) != nullptr)
        return;
    SetPropW(toolTips, kFitted, toolTips);
    HookMessages(toolTips, [toolTips](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_NCDESTROY)
            RemovePropW(toolTips, kFitted);
        if (message != WM_WINDOWPOSCHANGING)
            return false;
        auto& place = *reinterpret_cast<WINDOWPOS*>(lParam);
        if ((place.flags & SWP_NOSIZE) == 0 && place.cx > 0)
            place.cx += DrawnBeyondMeasure(FontOfWindow(toolTips), CurrentTipText(toolTips));
        return false;
    });
}

} // namespace tk
