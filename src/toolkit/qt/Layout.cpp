// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/LayoutPlacing.h"

#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/Widgets.h"

#include <QWidget>

namespace tk {

void SetLayoutFont(Control& control, const FontChoice& font) {
    // A control takes its window's font by itself; setting a font costs, so only a different one is set.
    QWidget* widget = QtWidget(control);
    const QFont made = MakeFont(font);
    if (widget->font() != made)
        widget->setFont(made);
}

NaturalSize NaturalSizeOf(const Control& control, const ControlRow&) {
    const QSize hint = QtWidget(control)->sizeHint();
    return {hint.width(), hint.height()};
}

} // namespace tk
