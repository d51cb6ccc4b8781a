// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PageControl.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

namespace tk {

// Joins a tab widget to a list of pages, where a page's position in pages_ is also its tab's
// index. That match holds because AddPage appends to both, and the lookups in either direction
// rest on it. A user's tab change reaches OnChange through the widget's signal, while changes made
// in code pass through ChangeFromCode, which mutes the signal and compares the active page itself.
PageControl::PageControl(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QTabWidget(QtWidget(parent)))) {
    QtTabs(*this)->setUsesScrollButtons(false);
    QtTabs(*this)->setElideMode(Qt::ElideNone);
    QObject::connect(QtTabs(*this), &QTabWidget::currentChanged, QtTabs(*this),
                     [this](int) { Application::Instance().RunHandler(OnChange); });
}

void PageControl::AddPage(TabSheet& page, const std::string& caption) {
    page.caption_ = caption;
    pages_.push_back(&page);
    // The first tab added becomes current and would emit currentChanged; muted, filling the
    // control does not run OnChange.
    const QSignalBlocker block(QtTabs(*this));
    QtTabs(*this)->addTab(QtWidget(page), ToQt(caption));
}

int PageControl::IndexOf(const TabSheet& page) const {
    // A page that was not added gives pages_.size(), one past the last tab.
    return int(std::find(pages_.begin(), pages_.end(), &page) - pages_.begin());
}

TabSheet* PageControl::ActivePage() const {
    const int index = QtTabs(*this)->currentIndex();
    // With no tabs the widget's index is -1, which gives null.
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

template <class Change> void PageControl::ChangeFromCode(Change change) {
    const TabSheet* before = ActivePage();
    {
        const QSignalBlocker block(QtTabs(*this));
        change();
    }
    // Hiding the active tab makes the widget pick another, so SetTabVisible can run OnChange too.
    if (ActivePage() != before && OnChange)
        OnChange();
}

void PageControl::SetActivePage(TabSheet& page) {
    ChangeFromCode([&] { QtTabs(*this)->setCurrentIndex(IndexOf(page)); });
}

void PageControl::SetTabVisible(TabSheet& page, bool visible) {
    ChangeFromCode([&] { QtTabs(*this)->setTabVisible(IndexOf(page), visible); });
}

bool PageControl::TabVisible(const TabSheet& page) const {
    return QtTabs(*this)->isTabVisible(IndexOf(page));
}

std::vector<std::string> PageControl::VisibleCaptions() const {
    std::vector<std::string> captions;
    for (const TabSheet* page : pages_)
        if (TabVisible(*page))
            captions.push_back(page->Caption());
    return captions;
}

TabSheet::TabSheet(Form& owner, std::string name, Handle*)
    : Control(owner, std::move(name), HandleOf(new QWidget())) {}

} // namespace tk
