// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/EntryKeys.h"

#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/KeyRouting.h"

namespace tk {
namespace {

// Acts on the keys of an editable list: Enter goes to OnKeyPress or, without one, on to the next
// tab stop, Escape empties the entry and leaves it, and a plain character is reported to
// OnKeyPress.
void LeaveEntry(ComboBox& list) {
    if (Control* next = NextTabStop(list))
        next->SetFocus();
}

void Enter(ComboBox& list) {
    if (list.OnKeyPress)
        list.OnKeyPress('\r');
    else
        LeaveEntry(list);
}

void Abandon(ComboBox& list) {
    // The text goes first, so an exit handler run by the focus move already finds it empty.
    list.SetText("");
    LeaveEntry(list);
}

} // namespace

bool PressEntryKey(ComboBox& list, EntryKey key, char typed) {
    if (!list.Editable())
        return false;
    switch (key) {
    case EntryKey::Enter:
        Application::Instance().RunHandler([&list] { Enter(list); });
        return true;
    case EntryKey::Escape:
        Application::Instance().RunHandler([&list] { Abandon(list); });
        return true;
    case EntryKey::Character:
        if (typed != 0 && list.OnKeyPress)
            Application::Instance().RunHandler([&list, typed] { list.OnKeyPress(typed); });
        // Even a reported character is left to the list, which still has to insert it.
        return false;
    }
    return false;
}

} // namespace tk
