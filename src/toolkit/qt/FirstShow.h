// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace tk {

// Runs work when widget is first shown, before it is painted, or at once when it is visible already: what
// only a shown widget needs does not wait in front of the first paint of another window.
void OnFirstShow(QWidget& widget, std::function<void()> work);

// Runs work once, in the event loop, after the first window of the program has painted: what the first
// paint does not show (the program's icon) does not delay it.
void AfterFirstPaint(std::function<void()> work);

} // namespace tk
