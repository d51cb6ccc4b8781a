// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Fonts.h"

#include "toolkit/qt/Text.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <tuple>

namespace tk {
namespace {

// The Windows fonts of the layouts and the metric-compatible fonts that stand in for them, best first.
const std::map<std::string, QStringList>& StandIns() {
    static const std::map<std::string, QStringList> standIns{
        {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    };
    return standIns;
}

// The installed family that draws family: itself when installed, else its first installed stand-in. It is
// looked up once, so that Qt is asked for a font it has rather than one it must substitute every time.
QString InstalledFamily(const std::string& family) {
    static std::map<std::string, QString> found;
    if (const auto known = found.find(family); known != found.end())
        return known->second;
    QString installed = ToQt(family);
    const auto standIns = StandIns().find(family);
    if (standIns != StandIns().end()) {
        const QStringList families = QFontDatabase::families();
        if (!families.contains(installed, Qt::CaseInsensitive))
            for (const QString& standIn : standIns->second)
                if (families.contains(standIn, Qt::CaseInsensitive)) {
                    installed = standIn;
                    break;
                }
    }
    return found.emplace(family, installed).first->second;
}

} // namespace

QFont MakeFont(const FontChoice& choice) {
    static std::map<std::tuple<std::string, int, bool, bool>, QFont> made;
    const auto key = std::make_tuple(choice.family, choice.pixelHeight, choice.bold, choice.italic);
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    QFont font(InstalledFamily(choice.family));
    font.setPixelSize(choice.pixelHeight);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return made.emplace(key, font).first->second;
}

} // namespace tk
