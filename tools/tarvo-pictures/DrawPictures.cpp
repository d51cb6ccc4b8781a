// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawPictures.h"

#include "toolkit/PictureFiles.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <functional>
#include <map>

namespace pictures {
namespace {

// Paints the pictures of the windows and the program's icon in code, so that they come out at the
// size asked for. DrawPicture looks a name up in the table of Painters and calls the function
// found there with a scale in percent; PictureNames lists the same table. The painters make a
// Canvas, draw on it in fixed units and take the finished pixmap with Drawn, except for the icon,
// which DrawProgramIcon draws by its side in pixels. Qt needs a GUI application, such as
// OffscreenApplication, to exist before a pixmap is made.
const QColor kRust(150, 70, 20);
const QColor kEmber(230, 140, 40);

QPixmap Blank(int width, int height, const QColor& fill = Qt::transparent) {
    QPixmap pixmap(width, height);
    pixmap.fill(fill);
    return pixmap;
}

// A picture of width × height units being drawn at scale percent: its painter draws in units, over the
// whole of its pixels, which are the units scaled and rounded.
class Canvas {
public:
    // The members are initialised in the order they are declared, so painter_ must stay after
    // pixmap_, which it paints on and must not outlive.
    Canvas(int width, int height, int scale, const QColor& fill = Qt::transparent)
        : units_(0, 0, width, height),
          pixmap_(Blank(qRound(width * scale / 100.0), qRound(height * scale / 100.0), fill)),
          painter_(&pixmap_) {
        // The factors come from the rounded size, not from scale, so the units fill the pixmap to
        // its edges. At 150 percent a width of 299 gives 448.5, rounded to 449 pixels, and a
        // horizontal factor of 449 / 299, slightly over 1.5.
        painter_.scale(qreal(pixmap_.width()) / width, qreal(pixmap_.height()) / height);
    }

    QPainter& Painter() { return painter_; }
    const QRect& Units() const { return units_; }

    // Ends the painting before the pixmap is handed out, so this comes last: Painter() can draw
    // nothing more afterwards.
    QPixmap Drawn() {
        painter_.end();
        return pixmap_;
    }

private:
    QRect units_;
    QPixmap pixmap_;
    QPainter painter_;
};

// The pictures name the installed fonts they are drawn with: the Windows fonts of the layouts play no part.
QFont Font(const QString& family, int pixelHeight, bool bold) {
    // The height counts in the painter's units, since the painter's scaling applies to text as
    // well: 9 becomes 18 pixels at 200 percent.
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont TitleFont(int pixelHeight, bool bold = true) {
    QFont font = Font("Liberation Serif", pixelHeight, bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 110);
    return font;
}

// A word in white capitals on black, for the start window's buttons.
QPixmap WordGlyph(const QString& word, int width, int height, int scale) {
    Canvas canvas(width, height, scale, Qt::black);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = Font("Liberation Sans", height - 5, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    // The brown copy, one unit right and down, goes first so that the white word covers all but
    // its edge, which is left as a shadow.
    p.setPen(QColor(120, 50, 10));
    p.drawText(canvas.Units().translated(1, 1), Qt::AlignCenter, word);
    p.setPen(Qt::white);
    p.drawText(canvas.Units(), Qt::AlignCenter, word);
    return canvas.Drawn();
}

void DrawRivet(QPainter& p, QPointF at) {
    // The gradient's centre lies up and to the left of the rivet's, which puts the highlight
    // there. The far rim is about 4.4 units from that centre, beyond the radius of 3.5, and takes
    // the dark end colour.
    QRadialGradient shine(at - QPointF(1, 1), 3.5);
    shine.setColorAt(0, QColor(200, 170, 130));
    shine.setColorAt(1, QColor(50, 30, 15));
    p.setPen(QColor(20, 10, 5));
    p.setBrush(shine);
    p.drawEllipse(at, 3.0, 3.0);
}

void DrawSlot(QPainter& p, const QRect& slot) {
    p.setPen(QPen(QColor(10, 5, 2), 1));
    p.setBrush(QColor(18, 10, 6));
    p.drawRoundedRect(slot, 3, 3);
    p.setPen(QPen(QColor(120, 70, 35, 160), 1));
    // QRect's bottom is its last row, so one more reaches the lower edge of the outline: a slot at
    // 51 of height 30 has bottom 80 and gets its light line at 81. The 3 units left out at the
    // sides keep it clear of the rounded corners.
    p.drawLine(slot.bottomLeft() + QPoint(3, 1), slot.bottomRight() + QPoint(-3, 1));
}

void DrawEngraved(QPainter& p, const QRect& area, const QString& text) {
    p.setFont(Font("Liberation Sans", 9, true));
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(area.translated(0, 1), Qt::AlignCenter, text);
    p.setPen(QColor(190, 120, 60));
    p.drawText(area, Qt::AlignCenter, text);
}

// Dark rusted metal with the program's title at the top and recessed slots behind the lists.
QPixmap StartBackground(int scale) {
    const int width = 299, height = 264;
    Canvas canvas(width, height, scale);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient metal(0, 0, 0, height);
    metal.setColorAt(0, QColor(58, 34, 20));
    metal.setColorAt(0.5, QColor(34, 22, 15));
    metal.setColorAt(1, QColor(16, 10, 7));
    p.fillRect(canvas.Units(), metal);

    // The fixed seed makes the grain the same in each run and at each scale. Adding, dropping or
    // reordering a draw from the generator changes all the specks after it.
    QRandomGenerator grain(1996);
    for (int i = 0; i < 2600; ++i) {
        const int x = int(grain.bounded(width)), y = int(grain.bounded(height));
        const int shade = int(grain.bounded(60));
        p.setPen(grain.bounded(2) ? QColor(kRust.red(), kRust.green(), kRust.blue(), shade)
                                  : QColor(0, 0, 0, shade + 30));
        p.drawPoint(x, y);
    }

    // A pen 2 units wide is centred on the rectangle's edge, so the inset of 1 makes the frame
    // cover units 0 to 2, flush with the picture's border.
    p.setPen(QPen(QColor(110, 60, 25), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    p.setPen(QPen(QColor(10, 5, 2), 1));
    p.drawRect(QRectF(5.5, 5.5, width - 11, height - 11));
    for (QPointF at : {QPointF(10, 10), QPointF(width - 10, 10), QPointF(10, height - 10),
                       QPointF(width - 10, height - 10)})
        DrawRivet(p, at);

    QPainterPath title;
    // The text is added at the origin and then moved by its measured outline, so its centre lands
    // at 149.5, 28 whatever the font's metrics; 28 is also the middle of the gradient from 10 to
    // 46.
    title.addText(0, 0, TitleFont(34), "TARVO");
    const QRectF bounds = title.boundingRect();
    title.translate(width / 2.0 - bounds.center().x(), 28 - bounds.center().y());
    QLinearGradient fire(0, 10, 0, 46);
    fire.setColorAt(0, QColor(255, 220, 130));
    fire.setColorAt(0.45, kEmber);
    fire.setColorAt(1, QColor(120, 30, 5));
    // The shadow is drawn with the brush that the last DrawRivet left, whose dark outer colour
    // applies this far from the rivet. The fire brush is therefore set only after it.
    p.setPen(QPen(QColor(0, 0, 0, 180), 4));
    p.drawPath(title.translated(1.5, 2));
    p.setPen(QPen(QColor(40, 15, 5), 1.2));
    p.setBrush(fire);
    p.drawPath(title);

    DrawSlot(p, QRect(55, 51, 190, 30));
    DrawSlot(p, QRect(71, 89, 158, 30));
    DrawSlot(p, QRect(78, 127, 143, 27));
    DrawEngraved(p, QRect(55, 42, 190, 10), "CONFIGURATION");
    DrawEngraved(p, QRect(71, 80, 158, 10), "GAME");
    DrawEngraved(p, QRect(78, 118, 143, 10), "MODIFICATION");

    p.setPen(QPen(QColor(110, 60, 25, 150), 1));
    p.drawLine(30, 226, width - 30, 226);
    for (const QRect& button : {QRect(99, 161, 100, 26), QRect(90, 192, 116, 26), QRect(109, 233, 78, 26)})
        DrawSlot(p, button);
    return canvas.Drawn();
}

// A spanner over a screwdriver; the disabled state is drawn in grey.
QPixmap ToolsGlyph(bool enabled, int scale) {
    Canvas canvas(16, 16, scale);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor steel = enabled ? QColor(200, 200, 210) : QColor(150, 150, 150);
    const QColor grip = enabled ? QColor(200, 60, 20) : QColor(120, 120, 120);
    p.setPen(QPen(grip, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(7, 9));
    p.setPen(QPen(steel, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 9), QPointF(12, 4));
    p.setPen(QPen(steel, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(11, 11));
    p.setBrush(steel);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(3, 3), 2.6, 2.6);
    // Clear mode erases to transparency whatever the brush's colour, but it needs a brush to fill
    // with. It cuts the spanner's open jaw out of the round head, and comes last because anything
    // drawn after it in this mode would be erased too.
    p.setBrush(Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(1, 1, 2, 2));
    return canvas.Drawn();
}

void DrawPage(QPainter& p, bool enabled) {
    p.setPen(enabled ? QColor(60, 60, 60) : QColor(150, 150, 150));
    p.setBrush(enabled ? Qt::white : QColor(225, 225, 225));
    QPolygonF page(
        {QPointF(3.5, 1.5), QPointF(10.5, 1.5), QPointF(13.5, 4.5), QPointF(13.5, 14.5), QPointF(3.5, 14.5)});
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 4.5), QPointF(13.5, 4.5)}));
}

QPixmap NewConfigGlyph(bool enabled, int scale) {
    Canvas canvas(16, 16, scale);
    DrawPage(canvas.Painter(), enabled);
    return canvas.Drawn();
}

QPixmap DeleteConfigGlyph(bool enabled, int scale) {
    Canvas canvas(16, 16, scale);
    QPainter& p = canvas.Painter();
    // The page is drawn before antialiasing is turned on, so it matches the one of NewConfigGlyph;
    // only the cross has smoothed edges.
    DrawPage(p, enabled);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(enabled ? QColor(210, 20, 20) : QColor(160, 160, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(3, 14));
    return canvas.Drawn();
}

QPixmap FolderGlyph(bool enabled, int scale) {
    Canvas canvas(16, 16, scale);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge = enabled ? QColor(120, 90, 0) : QColor(140, 140, 140);
    p.setPen(edge);
    p.setBrush(enabled ? QColor(230, 190, 40) : QColor(200, 200, 200));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(5.5, 3.5), QPointF(7, 5), QPointF(12.5, 5),
                             QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
    // The front flap is painted over the back and reaches further right, to 15 against 12.5, so
    // the folder looks open.
    p.setBrush(enabled ? QColor(255, 225, 90) : QColor(225, 225, 225));
    p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
    return canvas.Drawn();
}

// The program's icon as its windows show it: 32 pixels at 100 percent.
QPixmap WindowIcon(int scale) {
    return DrawProgramIcon(qRound(32 * scale / 100.0));
}

// Every picture of the windows by name, drawn at a scale.
const std::map<std::string, std::function<QPixmap(int scale)>>& Painters() {
    // Built at the first call and kept. bind_front fixes the leading arguments and leaves the
    // scale open, so nothing is drawn until an entry is called. The map sorts its keys, which
    // gives PictureNames alphabetical order.
    static const std::map<std::string, std::function<QPixmap(int scale)>> painters{
        {"start-background", StartBackground},
        {"launch", std::bind_front(WordGlyph, "LAUNCH!", 90, 21)},
        {"quakespy", std::bind_front(WordGlyph, "QUAKESPY", 106, 20)},
        {"close", std::bind_front(WordGlyph, "CLOSE", 66, 18)},
        {"tools", std::bind_front(ToolsGlyph, true)},
        {"tools-disabled", std::bind_front(ToolsGlyph, false)},
        {"new-config", std::bind_front(NewConfigGlyph, true)},
        {"new-config-disabled", std::bind_front(NewConfigGlyph, false)},
        {"delete-config", std::bind_front(DeleteConfigGlyph, true)},
        {"delete-config-disabled", std::bind_front(DeleteConfigGlyph, false)},
        {"folder", std::bind_front(FolderGlyph, true)},
        {"folder-disabled", std::bind_front(FolderGlyph, false)},
        {"icon", WindowIcon},
    };
    return painters;
}

} // namespace

// Drawn on a 32-unit square and scaled, so that every size shows the same picture.
QPixmap DrawProgramIcon(int side) {
    QPixmap pixmap = Blank(side, side);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Unlike a Canvas this takes pixels, not percent: a side of 48 gives a factor of 1.5 on the 32
    // units.
    p.scale(side / 32.0, side / 32.0);
    p.setPen(QPen(QColor(110, 60, 25), 2));
    p.setBrush(QColor(30, 18, 10));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QPainterPath letter;
    letter.addText(0, 0, TitleFont(26), "T");
    letter.translate(16 - letter.boundingRect().center().x(), 16 - letter.boundingRect().center().y());
    QLinearGradient fire(0, 4, 0, 28);
    fire.setColorAt(0, QColor(255, 220, 130));
    fire.setColorAt(1, QColor(160, 50, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(letter);
    return pixmap;
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& [name, painter] : Painters())
        names.push_back(name);
    return names;
}

// An unknown name gives a null pixmap rather than an error, so a caller can tell it by isNull().
QPixmap DrawPicture(const std::string& name, int scale) {
    const auto painter = Painters().find(name);
    return painter == Painters().end() ? QPixmap() : painter->second(scale);
}

// Qt keeps using argc and argv while the application lives, so both are members and must be
// declared before application_. Of the caller's command line only the program's name is passed on.
OffscreenApplication::OffscreenApplication(char* program)
    : argv_{program, platformOption_.data(), offscreen_.data(), nullptr}, application_(argc_, argv_.data()) {}

} // namespace pictures
