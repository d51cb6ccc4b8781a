// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Image.h"

#include "toolkit/PopupMenu.h"
#include "toolkit/qt/EventWatch.h"
#include "toolkit/qt/Pictures.h"
#include "toolkit/qt/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>
#include <memory>

namespace tk {
namespace {

// Hands a drag that starts on the picture to the window system's own move, which also works where a
// program may not place its windows itself (Wayland). Where the window system refuses, the window
// follows the pointer.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& picture) : picture_(picture) {}

    void Watch(QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            Press(static_cast<QMouseEvent&>(event));
            break;
        case QEvent::MouseMove:
            Drag(static_cast<QMouseEvent&>(event));
            break;
        case QEvent::MouseButtonRelease:
            state_ = State::Idle;
            break;
        default:
            break;
        }
    }

private:
    // Pressed waits for the pointer to travel far enough to count as a drag; Following means that
    // this class moves the window itself.
    enum class State { Idle, Pressed, Following };

    void Press(const QMouseEvent& press) {
        if (press.button() != Qt::LeftButton)
            return;
        state_ = State::Pressed;
        // Screen positions, since positions within the picture would shift as the window moves
        // under the pointer.
        pressedAt_ = press.globalPosition().toPoint();
        windowAt_ = picture_.window()->pos();
    }

    void Drag(const QMouseEvent& move) {
        // Checking the held buttons as well keeps the window still if the release never arrived
        // here.
        if (state_ == State::Idle || !(move.buttons() & Qt::LeftButton))
            return;
        const QPoint moved = move.globalPosition().toPoint() - pressedAt_;
        if (state_ == State::Pressed) {
            // The distance is the sum of both directions: 3 right and 4 down count as 7. A shorter
            // movement leaves the state at Pressed, so a plain click does not move the window.
            if (moved.manhattanLength() < QApplication::startDragDistance())
                return;
            QWindow* window = picture_.window()->windowHandle();
            if (window != nullptr && window->startSystemMove()) {
                // The window system has the drag now; further moves are ignored here until the
                // next press.
                state_ = State::Idle;
                return;
            }
            state_ = State::Following;
        }
        // Reckoned from the press each time, so errors do not add up: a window at (100, 50) whose
        // pointer has gone (20, 30) from the press goes to (120, 80).
        picture_.window()->move(windowAt_ + moved);
    }

    QWidget& picture_;
    State state_ = State::Idle;
    QPoint pressedAt_;
    QPoint windowAt_;
};

} // namespace

Image::Image(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QLabel(QtWidget(parent)))) {
    static_cast<QLabel*>(QtWidget(*this))->setScaledContents(true);
}

void Image::SetPicture(const std::string& picture) {
    auto* label = static_cast<QLabel*>(QtWidget(*this));
    // The name is captured by value because the function is kept and runs again when the scale
    // changes.
    ShowAtScreenScale(*label, [label, picture](int scale) { label->setPixmap(Picture(picture, scale)); });
}

void Image::SetMovesWindow() {
    // Shared with the event handler, which keeps the drag's state alive between events after this
    // method returns.
    auto drag = std::make_shared<WindowDrag>(*QtWidget(*this));
    WatchEvents(*QtWidget(*this), [drag](QEvent& event) { drag->Watch(event); });
}

// The menu is held by reference and has to outlive the picture. The position arrives in the
// picture's own coordinates, so the picture is passed along with it.
void Image::SetPopupMenu(PopupMenu& menu) {
    QWidget* picture = QtWidget(*this);
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(picture, &QWidget::customContextMenuRequested, picture,
                     [picture, &menu](const QPoint& at) { PopupAt(menu, *picture, at); });
}

} // namespace tk
