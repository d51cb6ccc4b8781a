// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/TipWidth.h"

#include <commctrl.h>
#include <cstdint>

namespace tk {
namespace {
constexpr const wchar_t* kFitted = L"TarvoTipsFitted";
constexpr std::uint32_t kWhite = 0x00FFFFFF;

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

// How much wider than its measure the text is drawn in the font, in pixels.
int DrawnBeyondMeasure(HFONT font, const std::wstring& text) {
    const HDC context = CreateCompatibleDC(nullptr);
    const HGDIOBJ previousFont = SelectObject(context, font);
    constexpr UINT kFormat = DT_NOPREFIX | DT_EXPANDTABS;
    RECT measured{0, 0, 0, 0};
    DrawTextW(context, text.c_str(), int(text.size()), &measured, DT_CALCRECT | kFormat);
    // Room for the text as measured, and as much again.
    const int width = 2 * int(measured.right) + 16;
    const int height = int(measured.bottom) + 4;
    BITMAPINFO picture{};
    picture.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP canvas = CreateDIBSection(context, &picture, DIB_RGB_COLORS, &bits, nullptr, 0);
    int beyond = 0;
    if (canvas != nullptr) {
        const HGDIOBJ previousCanvas = SelectObject(context, canvas);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        RECT all{0, 0, width, height};
        FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(context, TRANSPARENT);
        SetTextColor(context, RGB(0, 0, 0));
        DrawTextW(context, text.c_str(), int(text.size()), &all, kFormat | DT_NOCLIP);
        GdiFlush();
        for (int x = width - 1; x >= measured.right && beyond == 0; --x)
            for (int y = 0; y < height; ++y)
                if ((pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & kWhite) != kWhite) {
                    beyond = x + 1 - int(measured.right);
                    break;
                }
        SelectObject(context, previousCanvas);
        DeleteObject(canvas);
    }
    SelectObject(context, previousFont);
    DeleteDC(context);
    return beyond;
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
