// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QEvent;
class QObject;

namespace tk {

// Shows watch every event that object receives, before the object handles it, for as long as the object
// lives.
void WatchEvents(QObject& object, std::function<void(QEvent&)> watch);

} // namespace tk
