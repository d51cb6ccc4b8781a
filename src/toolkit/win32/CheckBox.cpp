// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckBox.h"

#include "toolkit/Application.h"
#include "toolkit/win32/DrawnText.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

bool IsRadio(HWND button) {
    return button != nullptr && (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

void SetStyle(HWND window, LONG_PTR style, bool set) {
    const LONG_PTR styles = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, set ? styles | style : styles & ~style);
}

// The radio buttons made one after another on a parent are a group: the user picks one of them. Each
// child lies above the ones made before it, so the group is the run of radio buttons around the button in
// the z-order, here in tab order.
std::vector<HWND> GroupOf(HWND radio) {
    HWND first = radio;
    while (IsRadio(GetWindow(first, GW_HWNDNEXT)))
        first = GetWindow(first, GW_HWNDNEXT);
    std::vector<HWND> group;
    for (HWND member = first; IsRadio(member); member = GetWindow(member, GW_HWNDPREV))
        group.push_back(member);
    return group;
}

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Tab stops at one button of a group, the checked one (the first while none is), as in a dialog; the arrow
// keys move between them.
void KeepTabStopOnChecked(HWND radio) {
    const std::vector<HWND> group = GroupOf(radio);
    const auto checked = std::find_if(group.begin(), group.end(), IsChecked);
    const HWND stop = checked != group.end() ? *checked : group.front();
    for (const HWND member : group)
        SetStyle(member, WS_TABSTOP, member == stop);
}

// The window system sees the group as a dialog does: its siblings run from the top of the z-order, the
// reverse of our tab order, and a WS_GROUP begins a group there. So the radio button made last has it, and
// so has the control made just before the group, which follows the group there.
void MarkGroup(HWND radio) {
    SetStyle(radio, WS_GROUP, true);
    if (const HWND before = GetWindow(radio, GW_HWNDNEXT); before != nullptr)
        SetStyle(before, WS_GROUP, !IsRadio(before));
}

// A radio button that the program checks unchecks the others of its group, as a click on it does.
void UncheckOtherRadios(HWND chosen) {
    for (const HWND member : GroupOf(chosen))
        if (member != chosen)
            SendMessageW(member, BM_SETCHECK, BST_UNCHECKED, 0);
}

// An arrow key moves the focus to the next button of the group, or the previous one, going round, and
// checks it as a click does.
bool MoveInGroup(HWND radio, const MSG& key) {
    if (key.message != WM_KEYDOWN)
        return false;
    const bool forward = key.wParam == VK_DOWN || key.wParam == VK_RIGHT;
    if (!forward && key.wParam != VK_UP && key.wParam != VK_LEFT)
        return false;
    const std::vector<HWND> group = GroupOf(radio);
    const auto count = int(group.size());
    const auto at = int(std::find(group.begin(), group.end(), radio) - group.begin());
    for (int moved = 1; moved < count; ++moved) {
        const HWND next = group[std::size_t(((at + (forward ? moved : -moved)) % count + count) % count)];
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            if (!IsChecked(next))
                SendMessageW(next, BM_CLICK, 0, 0);
            return true;
        }
    }
    return true; // a group of one: the key moves nothing
}

// The width a box needs for its check mark, the gap after it and its caption as its font draws it: the
// button makes the gap of half a digit and keeps a margin of its own, which a whole digit holds.
int NeededWidth(HWND box) {
    const std::wstring caption = WindowTextOf(box);
    if (caption.empty())
        return 0;
    const HDC context = GetDC(box);
    const HGDIOBJ previous = SelectObject(context, FontOfWindow(box));
    SIZE text{0, 0};
    GetTextExtentPoint32W(context, caption.c_str(), int(caption.size()), &text);
    SIZE digit{0, 0};
    GetTextExtentPoint32W(context, L"0", 1, &digit);
    SelectObject(context, previous);
    ReleaseDC(box, context);
    return int(SystemMetric(SM_CXMENUCHECK, DpiOf(box)) + digit.cx + text.cx) +
           DrawnBeyondMeasure(FontOfWindow(box), caption);
}

// The layouts' widths of boxes were measured in MS Sans Serif, and a font that stands in for it may draw
// wider: a box never gets narrower than its caption needs, so that the caption shows whole.
void KeepCaptionWhole(HWND box) {
    HookMessages(box, [box](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message != WM_WINDOWPOSCHANGING)
            return false;
        auto& place = *reinterpret_cast<WINDOWPOS*>(lParam);
        if ((place.flags & SWP_NOSIZE) == 0 && place.cx > 0)
            place.cx = std::max(place.cx, NeededWidth(box));
        return false;
    });
}

// The box takes the width its caption needs now.
void FitCaption(HWND box) {
    RECT bounds{};
    GetWindowRect(box, &bounds);
    SetWindowPos(box, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

CheckBox::CheckBox(Form& owner, std::string name, Handle* parent)
    : CheckBox(owner, std::move(name),
               Made{HandleOf(MakeChild(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, parent))}) {}

// An unchecked radio button that the focus comes to tells of a click, which the user did not make.
CheckBox::CheckBox(Form& owner, std::string name, Made button)
    : Control(owner, std::move(name), button.handle) {
    OnCommand(Hwnd(*this), BN_CLICKED, [this] {
        if (IsRadio(Hwnd(*this)) && !Checked())
            return;
        if (IsRadio(Hwnd(*this)))
            KeepTabStopOnChecked(Hwnd(*this));
        Application::Instance().RunHandler(OnClick);
    });
    KeepCaptionWhole(Hwnd(*this));
}

bool CheckBox::Checked() const {
    return IsChecked(Hwnd(*this));
}

void CheckBox::ShowChecked(bool checked) {
    SendMessageW(Hwnd(*this), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!IsRadio(Hwnd(*this)))
        return;
    if (checked)
        UncheckOtherRadios(Hwnd(*this));
    KeepTabStopOnChecked(Hwnd(*this));
}

std::string CheckBox::Caption() const {
    return FromWide(WindowTextOf(Hwnd(*this)));
}

void CheckBox::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(*this), ToWide(caption).c_str());
    FitCaption(Hwnd(*this));
}

RadioButton::RadioButton(Form& owner, std::string name, Handle* parent)
    : CheckBox(owner, std::move(name),
               Made{HandleOf(MakeChild(L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, parent))}) {
    MarkGroup(Hwnd(*this));
    KeepTabStopOnChecked(Hwnd(*this));
    HookMessages(Hwnd(*this), [radio = Hwnd(*this)](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != kPreviewKey || !MoveInGroup(radio, *reinterpret_cast<const MSG*>(lParam)))
            return false;
        result = TRUE;
        return true;
    });
}

} // namespace tk
