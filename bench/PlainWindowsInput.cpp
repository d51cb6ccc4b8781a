// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainWindowsInput.h"

#include "Site.h"

#include "toolkit/qt/Widgets.h"
#include "windows/Layouts.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Flattens the site's two windows into one argument list of alternating names and contents, the
// start window's part first. AddWindow puts a window's own pair ahead of those of its controls,
// and ContentOf decides what a control contributes. The site is opened and its combos centred
// before anything is read, so the values include what those calls set.
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// What a widget holds, as lines: a list's selected position and entries, an edit's text, a check mark.
std::optional<std::string> ContentOf(const QWidget* widget) {
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        std::string lines = std::to_string(list->currentIndex());
        for (int i = 0; i < list->count(); ++i) {
            lines += '\n';
            lines += Utf8(list->itemText(i));
        }
        return lines;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return Utf8(edit->text());
    // A button that can't be checked falls through to no value, unlike an empty edit, which still
    // yields an empty string.
    if (const auto* box = qobject_cast<const QAbstractButton*>(widget); box != nullptr && box->isCheckable())
        return box->isChecked() ? "1" : "0";
    return std::nullopt;
}

void AddWindow(std::vector<std::string>& arguments, const tk::Form& form,
               std::span<const tk::ControlRow> layout) {
    const QWidget* window = tk::QtWidget(form);
    // A window 400 by 300 titled Setup gives its name, then "400\n300\nSetup".
    arguments.insert(arguments.end(),
                     {form.Name(), std::to_string(window->width()) + "\n" + std::to_string(window->height()) +
                                       "\n" + Utf8(window->windowTitle())});
    // Pairs follow the table's order; a row without a control in the form, or whose control holds
    // no content, adds neither name nor value.
    for (const tk::ControlRow& row : layout)
        if (const tk::Control* control = form.Find(row.name))
            if (const auto content = ContentOf(tk::QtWidget(*control)))
                arguments.insert(arguments.end(), {row.name, *content});
}

} // namespace

std::vector<std::string> PlainWindowsArguments(Site& site) {
    site.Open();
    site.Start().CenterCombos();
    std::vector<std::string> arguments;
    AddWindow(arguments, site.Start(), StartLayout());
    AddWindow(arguments, site.Settings(), MainLayout());
    return arguments;
}
