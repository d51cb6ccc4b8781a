// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/GroupBox.h"

#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

namespace tk {
namespace {

// The classic group: an etched frame whose top line runs through the middle of the caption, so that
// the places of the controls inside leave the caption room as they did on Windows.
class ClassicGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title());
    }
};

} // namespace

GroupBox::GroupBox(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new ClassicGroupBox(QtWidget(parent)))) {}

std::string GroupBox::Caption() const {
    return FromQt(static_cast<QGroupBox*>(QtWidget(*this))->title());
}

void GroupBox::SetCaption(const std::string& caption) {
    static_cast<QGroupBox*>(QtWidget(*this))->setTitle(ToQt(caption));
}

} // namespace tk
