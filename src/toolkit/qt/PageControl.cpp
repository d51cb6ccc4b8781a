// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PageControl.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

namespace tk {

PageControl::PageControl(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QTabWidget(parent)), tabs_(static_cast<QTabWidget*>(Widget())) {
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_,
                     [this](int) { Application::Instance().RunHandler(OnChange); });
}

void PageControl::AddPage(TabSheet& page, const std::string& caption) {
    page.caption_ = caption;
    pages_.push_back(&page);
    const QSignalBlocker block(tabs_);
    tabs_->addTab(page.Widget(), ToQt(caption));
}

int PageControl::IndexOf(const TabSheet& page) const {
    return int(std::find(pages_.begin(), pages_.end(), &page) - pages_.begin());
}

TabSheet* PageControl::ActivePage() const {
    const int index = tabs_->currentIndex();
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

template <class Change> void PageControl::ChangeFromCode(Change change) {
    const TabSheet* before = ActivePage();
    {
        const QSignalBlocker block(tabs_);
        change();
    }
    if (ActivePage() != before && OnChange)
        OnChange();
}

void PageControl::SetActivePage(TabSheet& page) {
    ChangeFromCode([&] { tabs_->setCurrentIndex(IndexOf(page)); });
}

void PageControl::SetTabVisible(TabSheet& page, bool visible) {
    ChangeFromCode([&] { tabs_->setTabVisible(IndexOf(page), visible); });
}

bool PageControl::TabVisible(const TabSheet& page) const {
    return tabs_->isTabVisible(IndexOf(page));
}

std::vector<std::string> PageControl::VisibleCaptions() const {
    std::vector<std::string> captions;
    for (const TabSheet* page : pages_)
        if (TabVisible(*page))
            captions.push_back(page->Caption());
    return captions;
}

TabSheet::TabSheet(Form& owner, std::string name, QWidget*)
    : Control(owner, std::move(name), new QWidget()) {}

} // namespace tk
