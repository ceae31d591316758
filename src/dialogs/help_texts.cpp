// The three help texts and their page captions, in German and through the
// catalogue in the user's language. The blanks at the ends of the lines and
// the tab characters of the density table are part of the texts.
#include "dialogs/help_texts.h"

#include <QCoreApplication>
#include <array>

namespace trelvino::dialogs {

namespace {

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate under the context
// "Hilfe", so this constant holds the German source and helpText does the lookup. The whole joined
// literal is the catalogue key: changing even a blank before a line feed loses the match, and the
// German text appears instead.
constexpr const char* motorsturz = QT_TRANSLATE_NOOP(
    "Hilfe", "Nach Eingabe der Rumpfbreite und des gewünschten Seitenzugs wird der \n"
             "Versatz des Kopfspants (VK) berechnet. Um diesen Wert ist das entsprechende \n"
             "Rumpfseitenteil zu kürzen, um den angegebenen Winkel zu erhalten.\n"
             "\n"
             "Nach der gleichen Formel wird auch der Versatz der Motorachse zur \n"
             "Rumpfmittellinie (VM) berechnet, damit der Motor mittig aus der Motorhaube \n"
             "heraus schaut. Dazu ist die Eingabe der Einbaulänge notwendig. Gemeint ist \n"
             "damit der Abstand vom Kopfspant bzw. Motordom bis zu dem Punkt des Motors, \n"
             "der auf der Rumpfmittellinie liegen soll. In der Regel ist dies der \n"
             "Luftschrauben-Mitnehmer.\n"
             "\n"
             "Analog kann man natürlich vorgehen, um den Motorsturz zu berechnen. In  \n"
             "diesem Fall wird statt des Seitenzugs der Motorsturz und an Stelle der  \n"
             "Rumpfbreite die Rumpfhöhe eingetragen. Der Versatz VK zeigt dann an, um  \n"
             "wieviel der Rumpfboden gekürzt werden muss. Man muss sich die Grafik nur  \n"
             "um 90° im Uhrzeigersinn gedreht vorstellen.\n"
             "\n"
             "Hilfreich ist dieses Tool aber auch bei allen anderen Gelegenheiten, bei denen \n"
             "ein bestimmter Winkel übertragen werden soll. Denkbar wäre z.B. der \n"
             "Einstellwinkel eines Höhenleitwerks oder Ähnliches.");

// In the memo each line feed is a hard break, and the memo also wraps at word boundaries. A
// translated line that is much longer than these would therefore break twice and leave a short
// remainder.
constexpr const char* spritmix = QT_TRANSLATE_NOOP(
    "Hilfe", "Die weißen Felder sind Eingabefelder, alle anderen werden anhand dieser \n"
             "Vorgaben berechnet.\n"
             "\n"
             "Die resultierenden Mengen der einzelnen Komponenten können in den gelben \n"
             "Feldern abgelesen werden, die Preise für diese Mengen in den grauen Feldern. \n"
             "In der Statuszeile wird der Gesamtpreis der kompletten Mixtur angezeigt.\n"
             "\n"
             "Die errechneten Werte lassen sich in Form einer Tabelle ausdrucken und so als \n"
             "Einkaufshilfe benutzen. Der Ausdruck erfolgt ohne weitere Nachfrage auf den \n"
             "Standarddrucker, dessen Einstellungen aus der Systemsteuerung übernommen \n"
             "werden.");

// The figures are plain text with a German decimal comma; no separator setting is applied to them,
// so a translation has to carry its own notation. Air is given per cubic metre and the fuels per
// cubic centimetre: 1,225 kg / m³ equals 0,001225 g / cm³.
constexpr const char* spritverbrauch = QT_TRANSLATE_NOOP(
    "Hilfe", "Der Verbrauch eines Motors hängt in der Praxis von unzähligen Faktoren ab, die \n"
             "dieses Tool natürlich nicht berücksichtigen kann. Unterschiedliche \n"
             "Brennraumformen und Vergaserbauarten, die Einstellung des Vergasers oder die \n"
             "Konstruktion der Abgasanlage sind nur einige der Beispiele, die den \n"
             "tatsächlichen Verbrauch beeinflussen können.\n"
             "\n"
             "Die Grundlage der Berechnung ist das ideale Gewichtsverhältnis von Kraftstoff \n"
             "zu Luft, also 1:14,7 im Fall von Benzin und 1:6,4 bei Methanol. Da uns aber \n"
             "nicht das Gewicht sondern das Volumen interessiert, erfolgt die Umrechnung \n"
             "anhand der mittleren Dichte bei 15° C und dem Luftdruck auf Meereshöhe, was \n"
             "auch in der Industrie als Standard gilt. Daraus resultieren folgende Werte:\n"
             "\n"
             "Luft:\t1,225 kg / m³\n"
             "Benzin:\t0,745 g / cm³\n"
             "Methanol:\t0,79 g / cm³\n"
             "\n"
             "Wer also nicht auf Meereshöhe und bei exakt 15° C fliegt, der wird schon \n"
             "andere Werte erhalten als die hier berechneten. Schon deshalb sollte dieses \n"
             "Tool nicht als das Maß der Dinge, sondern vielmehr als grober Anhaltspunkt und \n"
             "als Vergleichsmöglichkeit verschiedener Motoren gesehen werden.");

// Both pointers refer to string literals, so nothing is owned or freed. They hold untranslated
// keys, which lets the table be constexpr.
struct ToolHelp {
    const char* caption;
    const char* text;
};

// In tool order.
constexpr std::array<ToolHelp, calc::toolCount> toolHelp{{
    {QT_TRANSLATE_NOOP("Hilfe", "Motorzug / Sturz"), motorsturz},
    {QT_TRANSLATE_NOOP("Hilfe", "Sprit mixen"), spritmix},
    {QT_TRANSLATE_NOOP("Hilfe", "Spritverbrauch"), spritverbrauch},
}};

// The row is found by position alone, so the table must keep the enum's order. A tool added
// without a row would still compile, with null pointers in its place.
const ToolHelp& helpOf(calc::Tool tool) {
    // Spritverbrauch, for example, has index 2 and gets the third row. A real tool never yields
    // the -1 for none, and at() throws on an index past the table instead of reading beyond it.
    return toolHelp.at(static_cast<std::size_t>(calc::toolIndex(tool)));
}

} // namespace

// Translated anew on each call, with the translators installed at that moment; the help window
// calls it once per page, when it builds its pages.
QString helpText(calc::Tool tool) {
    // The key arrives through a pointer that lupdate cannot follow, so the context here must equal
    // the one in the QT_TRANSLATE_NOOP marks.
    return QCoreApplication::translate("Hilfe", helpOf(tool).text);
}

// The help window uses the result both as the tab's caption and as the memo's accessible name.
QString helpCaption(calc::Tool tool) {
    return QCoreApplication::translate("Hilfe", helpOf(tool).caption);
}

} // namespace trelvino::dialogs
