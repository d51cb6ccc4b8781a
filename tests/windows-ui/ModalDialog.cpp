// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDialog.h"

#include <gtest/gtest.h>
#include <vector>

namespace modal {
namespace {

// The dialog's loop is given this long to bring its window up.
constexpr int kLooks = 500;
constexpr UINT kLookEveryMs = 10;

struct Watch {
    std::function<void(HWND)> answer;
    int looks = 0;
    bool answered = false;
};
Watch* watching = nullptr;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, int(std::size(name)));
    if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Looks for the dialog from inside its loop, which runs the thread's timers.
void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD) {
    if (watching == nullptr || watching->answered)
        return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr && ++watching->looks < kLooks)
        return;
    KillTimer(nullptr, timer);
    watching->answered = dialog != nullptr;
    if (dialog == nullptr)
        return;
    watching->answer(dialog);
    // An answer that did not close the dialog fails, and the dialog is cancelled, so that the test goes on.
    if (IsWindow(dialog) && IsWindowVisible(dialog)) {
        ADD_FAILURE() << "the answer left the dialog open";
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

struct ChildSearch {
    const wchar_t* windowClass;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM search) {
    auto& children = *reinterpret_cast<ChildSearch*>(search);
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    if (lstrcmpiW(name, children.windowClass) == 0 && IsWindowVisible(window))
        children.found.push_back(window);
    return TRUE;
}

} // namespace

bool Answer(const std::function<void()>& show, const std::function<void(HWND dialog)>& answer) {
    Watch watch{answer};
    watching = &watch;
    SetTimer(nullptr, 0, kLookEveryMs, Look);
    show();
    watching = nullptr;
    return watch.answered;
}

std::vector<HWND> ChildrenOfClass(HWND dialog, const wchar_t* windowClass) {
    ChildSearch search{windowClass, {}};
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

POINT Centre(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

} // namespace modal
