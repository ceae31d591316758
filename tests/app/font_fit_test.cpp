// Whatever face fontconfig gives, no caption runs into the control after it
// or out of its box: the face is narrowed at start from the measured widths
// (this test also runs with only DejaVu Sans installed). The fitting's own
// measure is checked against the drawn pixels: every caption is drawn and
// its ink compared with the same text drawn whole.
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <map>

#include "app/font_fit.h"
#include "app_fixture.h"
#include "caption_ink.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"

using namespace trelvino;

namespace {

// One caption as drawn: where its ink is (device pixels of `widget`) and
// the ink the text has when nothing cuts it.
struct DrawnCaption {
    QWidget* widget;
    QString text;
    QRect ink;
    QRect whole;
};

std::string describe(const DrawnCaption& c) {
    return c.widget->objectName().toStdString() + " (" + c.widget->metaObject()->className() +
           ", \"" + c.text.toStdString() + "\")";
}

// The part of a check box or radio button that holds its text, to the right
// of the indicator (whose mark is drawn in a text colour too).
QRect textPart(QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

// Every caption the windows draw: labels that are neither results nor
// wrapped text, check boxes, radio buttons, group boxes, push buttons, the
// tabs, the menu bar and the entries of its menus (an entry's ink runs from
// its caption to the end of its shortcut).
std::vector<DrawnCaption> drawnCaptions(const std::vector<QWidget*>& windows) {
    std::vector<DrawnCaption> captions;
    const auto add = [&captions](QWidget* widget, const QString& text, const QRect& area = {}) {
        captions.push_back(
            {widget, text, test::drawnInk(widget, area), test::freeInk(widget, text)});
    };
    for (QWidget* window : windows) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                auto* own = qobject_cast<platform::Label*>(label);
                if (!label->text().isEmpty() && !label->wordWrap() &&
                    !(own && own->hasRightBound())) {
                    add(label, label->text());
                }
            } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
                add(check, check->text(), textPart(check, QStyle::SE_CheckBoxContents));
            } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                add(radio, radio->text(), textPart(radio, QStyle::SE_RadioButtonContents));
            } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
                add(push, push->text());
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                add(group, group->title());
            } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    add(tabs, tabs->tabText(i), tabs->tabRect(i));
                }
            } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
                for (QAction* action : bar->actions()) {
                    add(bar, action->text(), bar->actionGeometry(action));
                }
            } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
                menu->resize(menu->sizeHint()); // its size as it pops up
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator()) {
                        continue;
                    }
                    DrawnCaption entry{menu, action->text(),
                                       test::drawnInk(menu, menu->actionGeometry(action)),
                                       test::freeInk(menu, action->text())};
                    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
                    if (!keys.isEmpty()) {
                        // Caption and shortcut side by side, at least a pixel apart.
                        entry.whole.setWidth(entry.whole.width() + 1 +
                                             test::freeInk(menu, keys).width());
                        entry.text += QLatin1Char('\t') + keys;
                    }
                    captions.push_back(entry);
                }
            }
        }
    }
    return captions;
}

// Antialiasing and the sub-pixel place a text starts at move the edges of
// its ink by up to a pixel.
constexpr int inkSlack = 1;

// A control a caption must keep out of: a field, a button, a box (captions
// are compared by their ink, pictures and backdrops carry overlays).
bool isControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QGroupBox*>(widget);
}

} // namespace

using FontFit = AppTest;

TEST_F(FontFit, TheFittingFindsNoCaptionLeftOverByItsOwnMeasure) {
    const app::Windows& w = program.windows();
    const std::vector<QWidget*> windows{w.frmMain, w.frmInfo, w.frmHilfe, w.frmOptionen};
    for (const app::Overflow& o : app::captionOverflows(windows))
        ADD_FAILURE() << o.widget->objectName().toStdString() << " ("
                      << o.widget->metaObject()->className() << ", \""
                      << o.widget->property("text").toString().toStdString()
                      << o.widget->property("title").toString().toStdString() << "\") runs "
                      << o.pixels << " px too far";
    const QFontInfo face(QApplication::font());
    RecordProperty("face", face.family().toStdString());
    RecordProperty("stretch", QApplication::font().stretch());
}

namespace {

void expectEveryCaptionWhole(const app::Windows& w) {
    const std::vector<DrawnCaption> captions =
        drawnCaptions({w.frmMain, w.frmInfo, w.frmHilfe, w.frmOptionen});
    ASSERT_FALSE(captions.empty());
    for (const DrawnCaption& c : captions) {
        EXPECT_FALSE(c.whole.isEmpty()) << describe(c) << " has no ink of its own";
        EXPECT_GE(c.ink.width(), c.whole.width() - inkSlack)
            << describe(c) << " is drawn " << c.ink.width() << " px wide of its " << c.whole.width()
            << " px: cut";
    }
}

void expectNoCaptionInItsNeighbour(const app::Windows& w) {
    std::map<const QWidget*, DrawnCaption> ownCaptions; // the widgets that draw one caption
    for (const DrawnCaption& c : drawnCaptions({w.frmMain, w.frmInfo, w.frmHilfe, w.frmOptionen})) {
        if (!c.widget->isWindow() && !qobject_cast<QTabBar*>(c.widget) &&
            !qobject_cast<QMenuBar*>(c.widget)) {
            ownCaptions.emplace(c.widget, c);
        }
    }
    ASSERT_FALSE(ownCaptions.empty());
    for (const auto& [widget, c] : ownCaptions) {
        const QRectF ink = test::inParent(widget, c.ink);
        for (QWidget* sibling :
             widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A frame drawn around the caption is no neighbour.
            if (sibling == widget || sibling->isWindow() || sibling->isHidden() ||
                sibling->geometry().contains(widget->geometry())) {
                continue;
            }
            QRectF taken;
            if (const auto other = ownCaptions.find(sibling); other != ownCaptions.end()) {
                if (other->second.text == c.text) {
                    continue; // a shadow: the same caption a pixel aside
                }
                taken = test::inParent(sibling, other->second.ink);
            } else if (isControl(sibling)) {
                taken = QRectF(sibling->geometry());
            } else {
                continue;
            }
            EXPECT_FALSE(ink.intersects(taken))
                << describe(c) << " is drawn at x " << ink.left() << ".." << ink.right() << ", y "
                << ink.top() << ".." << ink.bottom() << " into "
                << sibling->objectName().toStdString() << " at x " << taken.left() << ".."
                << taken.right() << ", y " << taken.top() << ".." << taken.bottom();
        }
    }
}

} // namespace

TEST_F(FontFit, EveryCaptionIsDrawnWhole) {
    expectEveryCaptionWhole(program.windows());
}

TEST_F(FontFit, NoCaptionRunsIntoTheControlBesideIt) {
    expectNoCaptionInItsNeighbour(program.windows());
}

// The English captions, fitted at start as the German ones are.
using FontFitEnglish = EnglishAppTest;

TEST_F(FontFitEnglish, EveryCaptionIsDrawnWhole) {
    expectEveryCaptionWhole(program.windows());
}

TEST_F(FontFitEnglish, NoCaptionRunsIntoTheControlBesideIt) {
    expectNoCaptionInItsNeighbour(program.windows());
}
