// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Style.h"

#include <QStyleFactory>

namespace tk {

// Draws as Qt's Fusion style but answers a few size queries with fixed pixel counts, leaving the
// others to the base class.
Style::Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_TabBarTabHSpace:
        return 4;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 3;
    // Width and height share one value, so both kinds of indicator are square.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace tk
