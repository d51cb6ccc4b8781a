// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PageControl.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace tk {

// Shows pages as the tabs of a QTabWidget and runs OnChange when its current tab changes.
// ShowNewTab, ShowPage and ShowTab block the widget's signals while they work, so their own
// changes do not run OnChange.
PageControl::PageControl(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QTabWidget(QtWidget(parent)))) {
    QtTabs(*this)->setUsesScrollButtons(false);
    QtTabs(*this)->setElideMode(Qt::ElideNone);
    QObject::connect(QtTabs(*this), &QTabWidget::currentChanged, QtTabs(*this),
                     [this](int) { Application::Instance().RunHandler(OnChange); });
}

// The page must already be in pages_. The tab goes to the end, so pages have to be shown in order
// for both indexes to agree.
void PageControl::ShowNewTab(int index) {
    const QSignalBlocker block(QtTabs(*this));
    QtTabs(*this)->addTab(QtWidget(*pages_[size_t(index)]), ToQt(pages_[size_t(index)]->Caption()));
}

// Gives -1 while there are no tabs.
int PageControl::ShownPage() const {
    return QtTabs(*this)->currentIndex();
}

void PageControl::ShowPage(int index) {
    const QSignalBlocker block(QtTabs(*this));
    QtTabs(*this)->setCurrentIndex(index);
}

// Hiding the current tab makes Qt choose another one.
void PageControl::ShowTab(int index, bool visible) {
    const QSignalBlocker block(QtTabs(*this));
    QtTabs(*this)->setTabVisible(index, visible);
}

// Made without a parent; addTab gives it one.
TabSheet::TabSheet(Form& owner, std::string name, Handle*)
    : Control(owner, std::move(name), HandleOf(new QWidget())) {}

} // namespace tk
