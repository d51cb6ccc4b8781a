// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/EventWatch.h"

#include <QEvent>
#include <QObject>

namespace tk {
namespace {

// An event filter made as a child of the object it watches, so Qt deletes the two together; each
// event goes to the stored callback first and then on to the object, since the base filter stops
// nothing.
class EventWatcher : public QObject {
public:
    EventWatcher(QObject& object, std::function<void(QEvent&)> watch)
        : QObject(&object), watch_(std::move(watch)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        watch_(*event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent&)> watch_;
};

} // namespace

void WatchEvents(QObject& object, std::function<void(QEvent&)> watch) {
    object.installEventFilter(new EventWatcher(object, std::move(watch)));
}

} // namespace tk
