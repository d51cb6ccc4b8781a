// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckBox.h"

#include "toolkit/Application.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"

namespace tk {
namespace {

bool IsRadio(HWND button) {
    return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// The radio buttons of one parent are one group, as a click on one of them has it.
void UncheckOtherRadios(HWND chosen) {
    for (HWND sibling = GetWindow(GetParent(chosen), GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
        if (sibling != chosen && IsRadio(sibling))
            SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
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
        Application::Instance().RunHandler(OnClick);
    });
}

bool CheckBox::Checked() const {
    return SendMessageW(Hwnd(*this), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::ShowChecked(bool checked) {
    SendMessageW(Hwnd(*this), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (checked && IsRadio(Hwnd(*this)))
        UncheckOtherRadios(Hwnd(*this));
}

std::string CheckBox::Caption() const {
    return FromWide(WindowTextOf(Hwnd(*this)));
}

void CheckBox::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(*this), ToWide(caption).c_str());
}

RadioButton::RadioButton(Form& owner, std::string name, Handle* parent)
    : CheckBox(owner, std::move(name),
               Made{HandleOf(MakeChild(L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, parent))}) {}

} // namespace tk
