// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

namespace tk {
namespace {
constexpr const wchar_t* kDpiProperty = L"TarvoDpi";

// A function of user32 that only later systems have: nullptr where it is missing (Windows XP to 8.1 lack
// those of one DPI per monitor).
template <class Function> Function* LaterUser32(const char* name) {
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    // Through the generic function type, which any function pointer converts to and from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

// A window whose font is one of ours takes that font made anew at the DPI.
BOOL CALLBACK Refont(HWND window, LPARAM dpi) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    if (const FontChoice* choice = ChoiceOfFont(font))
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*choice, int(dpi))), TRUE);
    return TRUE;
}

} // namespace

int Unscaled(int pixels, int dpi) {
    return (pixels * kLayoutDpi + dpi - 1) / dpi;
}

int SystemDpi() {
    static const int dpi = [] {
        const HDC screen = GetDC(nullptr);
        const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return perInch > 0 ? perInch : kLayoutDpi;
    }();
    return dpi;
}

int InitialDpi(HWND window) {
    static const auto dpiForWindow = LaterUser32<UINT WINAPI(HWND)>("GetDpiForWindow");
    const int dpi = dpiForWindow != nullptr ? int(dpiForWindow(window)) : 0;
    return dpi > 0 ? dpi : SystemDpi();
}

void KeepDpi(HWND topLevel, int dpi) {
    SetPropW(topLevel, kDpiProperty, reinterpret_cast<HANDLE>(INT_PTR(dpi)));
}

void ForgetDpi(HWND topLevel) {
    RemovePropW(topLevel, kDpiProperty);
}

int DpiOf(HWND window) {
    const HWND top = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (top == nullptr)
        return SystemDpi();
    const auto kept = int(reinterpret_cast<INT_PTR>(GetPropW(top, kDpiProperty)));
    return kept > 0 ? kept : InitialDpi(top);
}

int SystemMetric(int index, int dpi) {
    static const auto metricForDpi = LaterUser32<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return metricForDpi != nullptr ? metricForDpi(index, UINT(dpi)) : GetSystemMetrics(index);
}

void AdjustFrame(RECT& frame, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjustForDpi =
        LaterUser32<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, exStyle, UINT(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
}

void RefontAtDpi(HWND window, int dpi) {
    Refont(window, dpi);
    EnumChildWindows(window, Refont, dpi);
}

} // namespace tk
