// Collecting a window's texts, and finding what of a text is unmarked.
#include "shown_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace trelvino::test {

namespace {

// Each text of a widget once, with every way the widget shows it.
class Collector {
public:
    // Kept in the order the texts are first met. A later use of the same text by the same widget
    // extends an existing entry instead of adding one.
    std::vector<ShownText> texts;

    void add(const QWidget* widget, const std::string& what, const QString& text) {
        // Blank texts are dropped here, so callers can pass unset properties without checking.
        // Trimming serves this test alone: the text is compared and stored with its spaces.
        if (text.trimmed().isEmpty())
            return;
        const std::string where = name(widget);
        for (ShownText& known : texts) {
            // The search from position 0 is a prefix test. A label whose accessible name equals
            // its text thus gives one entry, "... (QLabel): text, name for assistive technology".
            // Unnamed siblings of one class share a path, so equal texts of theirs merge too.
            if (known.text == text && known.where.rfind(where + ":", 0) == 0) {
                known.where += ", " + what;
                return;
            }
        }
        texts.push_back({where + ": " + what, text});
    }
    // QAction derives a tooltip from the caption when none is set, so an unset tooltip still
    // arrives here. If it equals the caption it still gets an entry part of its own, told apart by
    // the prefix with the action's object name.
    void addActions(const QWidget* widget, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const std::string prefix = "entry " + action->objectName().toStdString() + " ";
            add(widget, prefix + "caption", action->text());
            add(widget, prefix + "tooltip", action->toolTip());
            add(widget, prefix + "status tip", action->statusTip());
            add(widget, prefix + "what's this", action->whatsThis());
        }
    }

private:
    // "frmMain/PageControl/tabMotorzug/lblRumpfbreite (QLabel)": the named
    // widgets up to the window, without the toolkit's own inner ones.
    static std::string name(const QWidget* widget) {
        std::string path;
        // The walk ends after the first window it meets. A menu is a window itself, so its path
        // starts with its own name. The widget asked about passes the name filter in any case:
        // without a name it appears as its nearest named ancestor's path with its own class
        // behind.
        for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QString own = w->objectName();
            if ((!own.isEmpty() && !own.startsWith(QLatin1String("qt_"))) || w == widget)
                path = own.toStdString() + (path.empty() ? "" : "/") + path;
        }
        return path + " (" + widget->metaObject()->className() + ")";
    }
};

// Turns rich text into what the reader sees: "<b>Masse</b>" gives "Masse". Left in, the letters of
// the tags would count as unmarked text in unmarkedRest.
QString shownLabelText(const QLabel* label) {
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

void collectWidget(Collector& c, QWidget* widget) {
    c.add(widget, "tooltip", widget->toolTip());
    c.add(widget, "status tip", widget->statusTip());
    c.add(widget, "what's this", widget->whatsThis());
    c.add(widget, "accessible name", widget->accessibleName());
    c.add(widget, "accessible description", widget->accessibleDescription());
    // The interface can be null, and so can a child. Only direct children are read; they cover
    // parts that are no widgets, such as the tabs of a tab bar.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget)) {
        c.add(widget, "name for assistive technology", a->text(QAccessible::Name));
        c.add(widget, "description for assistive technology", a->text(QAccessible::Description));
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* child = a->child(i);
            // Children that are widgets are collected on their own.
            if (child && !(child->object() && child->object()->isWidgetType())) {
                c.add(widget, "part's name for assistive technology",
                      child->text(QAccessible::Name));
                c.add(widget, "part's description for assistive technology",
                      child->text(QAccessible::Description));
            }
        }
    }
    // None of these classes derives from another one in the chain, so at most one branch fits a
    // widget and their order does not matter.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        c.add(widget, "text", shownLabelText(label));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        c.add(widget, "text", button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        c.add(widget, "title", group->title());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            c.add(widget, "tab caption", tabs->tabText(i));
            c.add(widget, "tab tooltip", tabs->tabToolTip(i));
            c.add(widget, "tab what's this", tabs->tabWhatsThis(i));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        c.add(widget, "text", edit->text());
        c.add(widget, "placeholder", edit->placeholderText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        c.add(widget, "text", plain->toPlainText());
        c.add(widget, "placeholder", plain->placeholderText());
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        c.add(widget, "text", rich->toPlainText());
        c.add(widget, "placeholder", rich->placeholderText());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Takes the whole list, not just the current item, since the others show once the list is
        // opened.
        for (int i = 0; i < combo->count(); ++i)
            c.add(widget, "item", combo->itemText(i));
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        c.add(widget, "title", menu->title());
    }
    // For a menu or menu bar these are its entries; other widgets can carry actions as well.
    c.addActions(widget, widget->actions());
}

} // namespace

std::vector<ShownText> shownTexts(QWidget* window) {
    Collector c;
    c.add(window, "window title", window->windowTitle());
    collectWidget(c, window);
    // findChildren descends through the whole tree but leaves out the window itself, hence the
    // separate call above. isVisibleTo asks whether a widget would show if the window did, so the
    // window need not be on screen.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // What the window shows as it stands (another page or panel is
        // looked at when it is shown), and every menu, which pops up.
        if (widget->isVisibleTo(window) || qobject_cast<QMenu*>(widget))
            collectWidget(c, widget);
    }
    return c.texts;
}

QString unmarkedRest(const QString& text, const QStringList& values) {
    // Blank every marked part, the innermost first: "[" up to the "~]"
    // that closes it.
    QString rest = text;
    // Positions of the brackets still open, the innermost last. In "[a [b~] c~]" it holds 0 and 3;
    // the first "]" closes 3, the last one closes 0.
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('[')) {
            open.push_back(i);
        } else if ((c == QLatin1Char(']') || c == QChar(0x2026)) && !open.empty()) {
            // An open bracket lies before i, so reading text[i - 1] below stays within the text. A
            // "]" with nothing open is passed over.
            const qsizetype from = open.back();
            open.pop_back();
            // Without the '~' a pair of the text's own brackets; "…" ends a
            // marked text that was cut short.
            if (c == QChar(0x2026) || text[i - 1] == QLatin1Char('~')) {
                // Blanking keeps the length, so positions found in text stay valid in rest.
                for (qsizetype j = from; j <= i; ++j)
                    rest[j] = QLatin1Char(' ');
            }
        }
    }
    // The longest value first, so that a name holding a shorter one goes
    // whole.
    QStringList byLength = values;
    // With the values "Ost" and "Ostwind", taking "Ost" first would leave "wind" behind as an
    // unmarked text.
    std::sort(byLength.begin(), byLength.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& value : byLength) {
        // Replacing an empty string would put spaces between the letters of the rest.
        if (!value.isEmpty())
            rest.replace(value, QStringLiteral(" "));
    }
    // Takes signs, grouped digits and exponents as one number, as in "-1.234,5" or "1e5".
    // Otherwise the "e" would be left over as a letter.
    static const QRegularExpression number(
        QStringLiteral("[-+]?\\d+(?:[.,]\\d+)*(?:[eE][-+]?\\d+)?"));
    rest.replace(number, QStringLiteral(" "));
    const bool hasLetter =
        std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
    // Punctuation and brackets alone do not count: a rest of ": %" gives an empty result. A unit
    // such as "cm" does count unless it is among the values.
    return hasLetter ? rest.simplified() : QString();
}

} // namespace trelvino::test
