// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/UserInput.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The person's input under Qt, for the tests of what only the Qt implementation has (the help viewer).
namespace user {

inline QWindow* WindowOf(const QWidget& widget) {
    return widget.window()->windowHandle();
}

inline void ClickAt(const QWidget& widget, const QPoint& at) {
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
}

} // namespace user
