/*
 * Wraps a QGroupBox as a named control whose caption is the box's title, converted between the
 * toolkit's strings and Qt's.
 */
#include "toolkit/GroupBox.h"

#include "toolkit/Text.h"

#include <QGroupBox>

namespace tk {

GroupBox::GroupBox(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QGroupBox(parent)), box_(static_cast<QGroupBox*>(Widget())) {}

std::string GroupBox::Caption() const {
    return FromQt(box_->title());
}

void GroupBox::SetCaption(const std::string& caption) {
    box_->setTitle(ToQt(caption));
}

} // namespace tk
