// Every text a window shows or hands to assistive technology, and the test
// of the pseudo-language's marks on it: under the pseudo catalogue every
// text of the program reads "[...~]", so letters outside such marks are a
// text that bypassed the catalogue, unless they are a value (a number, a
// name the user typed, the program's own name).
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace trelvino::test {

struct ShownText {
    // "frmMain/lblRumpfbreite (QLabel): text, name for assistive technology"
    std::string where;
    QString text;
};

// The window's title and, for the window and each widget it shows as it
// stands (and each of its menus): captions
// (labels as shown, rich text as its plain text), buttons, group titles,
// tab captions and hints, menus and their entries, tooltips, status tips,
// accessible names and descriptions (as the accessibility bridge reports
// them, so derived ones count too), field texts and placeholders, and the
// text of text views.
std::vector<ShownText> shownTexts(QWidget* window);

// What of `text` is neither within the pseudo-language's marks nor one of
// the `values` nor a number: empty when all of it is, else the rest (the
// marked parts blanked). Marks nest; a "[" closed by a "]" without "~"
// before it is a pair of the text's own brackets, no mark; one closed by
// "…" is a marked text cut short.
QString unmarkedRest(const QString& text, const QStringList& values);

} // namespace trelvino::test
