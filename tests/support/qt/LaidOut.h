// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QWidget;

// The window as its layout places it on the screen it is on: every control inside its window and its group
// or page, and every caption and text whole in its control, measured in the control's own font.
void ExpectLaidOut(const QWidget& window);

// Every entry of the list ends inside the field that shows the chosen one, beside the arrow: the blanks
// that pad an entry to be centred may run on past it.
void ExpectEntriesWhole(const QComboBox& list);
