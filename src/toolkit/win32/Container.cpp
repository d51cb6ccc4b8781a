// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

namespace tk {
namespace {
constexpr const wchar_t* kFontProperty = L"TarvoFont";

// A container keeps the font its children are made with.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ReflectNotifications(window);
        return 0;
    case WM_SETFONT:
        SetPropW(window, kFontProperty, reinterpret_cast<HANDLE>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(GetPropW(window, kFontProperty));
    case WM_NCDESTROY:
        RemovePropW(window, kFontProperty);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Each child gets an id of its own, by which a parent finds the sender of WM_MEASUREITEM.
int NextChildId() {
    static int id = 100;
    return ++id;
}

} // namespace

const wchar_t* RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
    return name;
}

const wchar_t* ContainerClass() {
    static const wchar_t* name = RegisterWindowClass(L"TarvoContainer", ContainerProc);
    return name;
}

HFONT FontOfWindow(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    return font != nullptr ? font : FontOf(kWindowFont, DpiOf(window));
}

HWND MakeChild(const wchar_t* windowClass, DWORD style, Handle* parent, DWORD exStyle) {
    HWND child = CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 0, 0, 0, 0, Hwnd(parent), reinterpret_cast<HMENU>(INT_PTR(NextChildId())),
                                 Instance(), nullptr);
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOfWindow(Hwnd(parent))), FALSE);
    return child;
}

} // namespace tk
