// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Clipboard.h"

#include "toolkit/qt/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tk {

// Replaces what the clipboard held, converting the text to Unicode on the way.
void CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

} // namespace tk
