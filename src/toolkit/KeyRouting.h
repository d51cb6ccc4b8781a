// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {

class ComboBox;
class Control;

// The control after from in its window's tab order that can take the focus now; nullptr when none can.
Control* NextTabStop(const Control& from);

// While the list is editable (a name entry is open) Enter and Esc belong to the entry, never to the
// form's default and cancel buttons. Enter goes to the list's key-press handler or, without one, moves
// the focus to the next control, which ends the entry through the list's exit handler. Esc empties the
// typed text and ends the entry the same way. Other characters typed reach the key-press handler and
// then the list.
void RouteEntryKeys(ComboBox& list);

} // namespace tk
