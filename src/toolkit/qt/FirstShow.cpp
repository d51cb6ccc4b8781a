// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/FirstShow.h"

#include <QEvent>
#include <QWidget>

namespace tk {
namespace {

// A one-shot event filter, child of its widget, that runs the stored work on the first Show event
// and still lets that event through.
class FirstShow : public QObject {
public:
    FirstShow(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // The work runs from a local, so the callable survives even if it destroys the widget
            // and this filter with it.
            const auto work = std::move(work_);
            deleteLater();
            work();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void OnFirstShow(QWidget& widget, std::function<void()> work) {
    if (widget.isVisible())
        return work();
    new FirstShow(widget, std::move(work));
}

} // namespace tk
