// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up: a plain Qt program that builds the program's two windows from the program's
// own layout tables with plain Qt widgets (the same widgets, fonts, texts and list entries, and the same
// pictures: the program's PNG files built in, each decoded once, at the scale that suits the screen),
// shows the start window and ends at its first paint, where FirstPaintReport.cpp reports; the program's
// icon is set after that paint, as the program sets it. Arguments: pairs of a name and what it holds once
// the program has started, as lines: a window its width, height and title; a list its selected position
// and its entries; an edit its text; a check box or radio button 1 when checked.
#include "toolkit/PictureFiles.h"
#include "windows/Layouts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <span>
#include <string>
#include <utility>

namespace {

using tk::ControlRow;
using tk::Kind;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// What each named window and control holds, from the arguments.
class Contents {
public:
    Contents(int argc, char** argv) {
        for (int i = 1; i + 1 < argc; i += 2)
            lines_[argv[i]] = QString::fromUtf8(argv[i + 1]).split('\n');
    }
    const QStringList* Of(const char* name) const {
        const auto found = lines_.find(name);
        return found == lines_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, QStringList> lines_;
};

// The installed families that draw the layouts' Windows fonts, found once: each itself when installed,
// else its first installed metric-compatible stand-in, as the program finds them.
const std::map<std::string, QString>& InstalledFamilies() {
    static const std::map<std::string, QString> installed = [] {
        const std::map<std::string, QStringList> standIns{
            {"MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"}},
            {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        };
        const QStringList families = QFontDatabase::families();
        std::map<std::string, QString> found;
        for (const auto& [family, candidates] : standIns) {
            found[family] = QString::fromStdString(family);
            for (const QString& candidate : QStringList{found[family]} + candidates)
                if (families.contains(candidate, Qt::CaseInsensitive)) {
                    found[family] = candidate;
                    break;
                }
        }
        return found;
    }();
    return installed;
}

QFont FontOf(const tk::FontChoice* choice) {
    const tk::FontChoice& font = choice != nullptr ? *choice : tk::kWindowFont;
    const auto installed = InstalledFamilies().find(font.family);
    QFont made(installed != InstalledFamilies().end() ? installed->second
                                                      : QString::fromStdString(font.family));
    made.setPixelSize(font.pixelHeight);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setStyleStrategy(QFont::PreferAntialias);
    return made;
}

// The program's picture of that name drawn at scale percent, shown at its size at 100 percent; decoded
// once, for every button that shows it.
QPixmap Picture(const std::string& name, int scale) {
    static std::map<std::pair<std::string, int>, QPixmap> decoded;
    if (const auto found = decoded.find({name, scale}); found != decoded.end())
        return found->second;
    const std::span<const unsigned char> file = tk::PictureFile(name, scale);
    QPixmap picture;
    if (!file.empty() && picture.loadFromData(file.data(), uint(file.size()), "PNG"))
        picture.setDevicePixelRatio(scale / 100.0);
    return decoded.emplace(std::pair(name, scale), picture).first->second;
}

// The scale of the pictures that suit the screen widget is on.
int ScaleFor(const QWidget& widget) {
    return tk::PictureScaleFor(qRound(widget.devicePixelRatioF() * 100));
}

// A font given to a list makes Qt build the list's popup at once, to hand the font on; while a list is made
// it has no popup yet, and the popup built when first needed takes the list's font then.
class NoFontChange : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FontChange; }
};

QComboBox* MakeList(QWidget* parent, const QFont& font) {
    static NoFontChange unseen;
    auto* list = new QComboBox(parent);
    list->installEventFilter(&unseen);
    list->setFont(font);
    list->removeEventFilter(&unseen);
    return list;
}

class Window {
public:
    // No glyphs for a window that is not shown, as the program draws a button's glyph only when its window
    // is first shown.
    Window(const char* name, Qt::WindowFlags flags, std::span<const ControlRow> rows,
           const Contents& contents, bool glyphs)
        : widget_(nullptr, flags), contents_(contents), glyphs_(glyphs) {
        widget_.setObjectName(name);
        widget_.setFont(FontOf(nullptr));
        if (const QStringList* lines = contents.Of(name); lines != nullptr && lines->size() == 3) {
            widget_.setFixedSize(lines->at(0).toInt(), lines->at(1).toInt());
            widget_.setWindowTitle(lines->at(2));
        }
        for (const ControlRow& row : rows)
            Add(row);
    }

    void Show() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        widget_.move(screen.center() - widget_.rect().center());
        widget_.show();
        widget_.raise();
        widget_.activateWindow();
    }

private:
    void SetGlyph(QAbstractButton& button, const ControlRow& row) const {
        if (*row.picture == '\0' || !glyphs_)
            return;
        const int scale = ScaleFor(button);
        const QPixmap normal = Picture(row.picture, scale);
        const QPixmap disabled = Picture(std::string(row.picture) + "-disabled", scale);
        QIcon icon;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(disabled.isNull() ? normal : disabled, QIcon::Disabled);
        button.setIcon(icon);
        button.setIconSize(normal.deviceIndependentSize().toSize());
    }

    QWidget* Create(const ControlRow& row, QWidget* parent) {
        const QStringList* content = contents_.Of(row.name);
        switch (row.kind) {
        case Kind::Label: {
            auto* label = new QLabel(Text(row.caption), parent);
            label->setWordWrap(row.flags & tk::kWordWrap);
            label->setAlignment(row.flags & tk::kCentered ? Qt::AlignHCenter | Qt::AlignTop
                                                          : Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case Kind::Edit:
            return new QLineEdit(content != nullptr ? content->join('\n') : Text(row.caption), parent);
        case Kind::Memo:
            return new QPlainTextEdit(Text(row.caption).replace('|', '\n'), parent);
        case Kind::ComboBox: {
            QComboBox* list = MakeList(parent, FontOf(row.font));
            QStringList items =
                content != nullptr ? *content : QStringList{"-1"} + Text(row.caption).split('|');
            const int selected = items.takeFirst().toInt();
            if (!(items.size() == 1 && items.front().isEmpty()))
                list->addItems(items);
            list->setCurrentIndex(selected);
            return list;
        }
        case Kind::CheckBox:
        case Kind::RadioButton: {
            QAbstractButton* box =
                row.kind == Kind::CheckBox
                    ? static_cast<QAbstractButton*>(new QCheckBox(Text(row.caption), parent))
                    : new QRadioButton(Text(row.caption), parent);
            box->setChecked(content != nullptr ? content->value(0) == "1" : bool(row.flags & tk::kChecked));
            return box;
        }
        case Kind::GroupBox:
            return new QGroupBox(Text(row.caption), parent);
        case Kind::PageControl: {
            auto* tabs = new QTabWidget(parent);
            tabs->setUsesScrollButtons(false);
            tabs->setElideMode(Qt::ElideNone);
            return tabs;
        }
        case Kind::TabSheet: {
            auto* sheet = new QWidget;
            static_cast<QTabWidget*>(parent)->addTab(sheet, Text(row.caption));
            return sheet;
        }
        case Kind::Image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(true);
            image->setPixmap(Picture(row.picture, ScaleFor(*image)));
            return image;
        }
        case Kind::Button:
        case Kind::BitBtn: {
            auto* button = new QPushButton(Text(row.caption), parent);
            SetGlyph(*button, row);
            return button;
        }
        case Kind::SpeedButton:
        case Kind::Custom: {
            auto* button = new QToolButton(parent);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            SetGlyph(*button, row);
            return button;
        }
        case Kind::PopupMenu:
            return new QMenu(parent);
        case Kind::MenuItem:
            static_cast<QMenu*>(parent)->addAction(Text(row.caption));
            return nullptr;
        }
        return nullptr;
    }

    void Add(const ControlRow& row) {
        const auto parent = named_.find(row.parent);
        QWidget* widget = Create(row, parent != named_.end() ? parent->second : &widget_);
        if (widget == nullptr)
            return;
        named_[row.name] = widget;
        const QFont font = FontOf(row.font);
        if (widget->font() != font)
            widget->setFont(font);
        if (row.kind == Kind::TabSheet || row.kind == Kind::PopupMenu)
            return;
        const QSize natural = row.width >= 0 && row.height >= 0 ? QSize() : widget->sizeHint();
        widget->setGeometry(row.left, row.top, row.width >= 0 ? row.width : natural.width(),
                            row.height >= 0 ? row.height : natural.height());
        widget->setToolTip(Text(row.hint));
        if (row.flags & tk::kHidden)
            widget->setVisible(false);
        if (row.flags & tk::kDisabled)
            widget->setEnabled(false);
        if (row.flags & tk::kNoTabStop)
            widget->setFocusPolicy(Qt::ClickFocus);
    }

    QWidget widget_;
    const Contents& contents_;
    bool glyphs_;
    std::map<std::string, QWidget*> named_;
};

// Once a window has painted, the program's icon in every size, set in the event loop.
class IconAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QIcon icon;
                for (int side : tk::kProgramIconSides)
                    icon.addPixmap(Picture(tk::ProgramIconName(side), 100));
                QApplication::setWindowIcon(icon);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Qt is given the program's name alone: the arguments are texts, not options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const Contents contents(argc, argv);
    IconAfterFirstPaint icon;
    application.installEventFilter(&icon);
    Window start("dlgStart", Qt::Window | Qt::FramelessWindowHint, StartLayout(), contents, true);
    Window settings("formMain",
                    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
                    MainLayout(), contents, false);
    start.Show();
    return QApplication::exec();
}
