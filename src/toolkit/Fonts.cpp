/*
 * Turns a font description into a QFont and registers the families Qt tries in turn where MS Sans
 * Serif or Arial is not installed.
 */
#include "toolkit/Fonts.h"

#include "toolkit/Text.h"

#include <QStringList>

namespace tk {

QFont MakeFont(const FontSpec& spec) {
    QFont font(ToQt(spec.family));
    // In pixels, so the height does not vary with the screen's resolution.
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans", "DejaVu Sans"});
}

} // namespace tk
