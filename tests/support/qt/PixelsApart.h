// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <algorithm>

// The pixels in which two pictures differ as a window shows them, whatever the form they are kept in;
// every pixel when their sizes in pixels differ.
inline qsizetype PixelsApart(const QPixmap& shown, const QPixmap& drawn) {
    const QImage a = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}
