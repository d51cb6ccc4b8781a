// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Pictures.h"

#include "toolkit/PictureFiles.h"
#include "toolkit/qt/EventWatch.h"

#include <QEvent>
#include <QWidget>
#include <map>
#include <memory>
#include <utility>

namespace tk {
namespace {

// Loads the program's pictures and keeps those on a widget suited to its screen. Picture caches by
// name and scale, and ProgramIcon draws on the same cache. ShowAtScreenScale calls show once, then
// watches the widget's events and calls it again when the scale worked out here, from 150 for a
// pixel ratio of 1.5, differs from the last.
int ScreenPictureScale(const QWidget& widget) {
    return PictureScaleFor(qRound(widget.devicePixelRatioF() * 100));
}

// The widget's screen or that screen's device pixel ratio changed; Qt 6.6 tells the latter apart.
bool ScreenScaleMayHaveChanged(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event.type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return event.type() == QEvent::ScreenChangeInternal;
}

} // namespace

QPixmap Picture(const std::string& name, int scale) {
    static std::map<std::pair<std::string, int>, QPixmap> loaded;
    if (auto found = loaded.find({name, scale}); found != loaded.end())
        return found->second;
    const std::span<const unsigned char> file = PictureFile(name, scale);
    QPixmap picture;
    if (!file.empty() && picture.loadFromData(file.data(), uint(file.size()), "PNG"))
        picture.setDevicePixelRatio(scale / 100.0);
    // A null picture is cached too, so a name that failed is not looked up again.
    return loaded.emplace(std::pair(name, scale), picture).first->second;
}

QPixmap ProgramIcon(int side) {
    return Picture(ProgramIconName(side));
}

void ShowAtScreenScale(QWidget& widget, std::function<void(int scale)> show) {
    // Shared with the event handler, so that the scale last shown is remembered from one event to
    // the next.
    auto shown = std::make_shared<int>(ScreenPictureScale(widget));
    show(*shown);
    WatchEvents(widget, [&widget, show = std::move(show), shown](QEvent& event) {
        // Moving to another screen of the same scale does not load the pictures anew.
        if (!ScreenScaleMayHaveChanged(event) || ScreenPictureScale(widget) == *shown)
            return;
        *shown = ScreenPictureScale(widget);
        show(*shown);
    });
}

} // namespace tk
