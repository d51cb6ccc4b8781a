// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/FirstShow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tk {
namespace {

// A child of the widget it watches, so it goes with the widget if that is never shown.
class FirstShow : public QObject {
public:
    FirstShow(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // The work moves to a local and runs last, so that it stays valid even if it destroys
            // the widget and this watcher with it.
            const auto work = std::move(work_);
            deleteLater();
            work();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

// Watches every event of the program until a window paints, then hands work to the loop: it runs once that
// paint is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> work) : QObject(qApp), work_(std::move(work)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // The filter goes at once because deleteLater waits for the loop, and another paint
            // before then would queue the work again.
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(std::function<void()> work) {
    new FirstPaint(std::move(work));
}

void OnFirstShow(QWidget& widget, std::function<void()> work) {
    // A widget inside a hidden window does not count as visible; its work waits for the Show event
    // it gets with the window.
    if (widget.isVisible())
        return work();
    new FirstShow(widget, std::move(work));
}

} // namespace tk
