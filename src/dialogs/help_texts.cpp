// The three help texts and their page captions. The blanks at the ends of
// the lines and the tab characters of the density table are part of the
// texts.
#include "dialogs/help_texts.h"

#include <array>

namespace trelvino::dialogs {

namespace {

constexpr const char* motorsturz[] = {
    "Nach Eingabe der Rumpfbreite und des gewünschten Seitenzugs wird der ",
    "Versatz des Kopfspants (VK) berechnet. Um diesen Wert ist das entsprechende ",
    "Rumpfseitenteil zu kürzen, um den angegebenen Winkel zu erhalten.",
    "",
    "Nach der gleichen Formel wird auch der Versatz der Motorachse zur ",
    "Rumpfmittellinie (VM) berechnet, damit der Motor mittig aus der Motorhaube ",
    "heraus schaut. Dazu ist die Eingabe der Einbaulänge notwendig. Gemeint ist ",
    "damit der Abstand vom Kopfspant bzw. Motordom bis zu dem Punkt des Motors, ",
    "der auf der Rumpfmittellinie liegen soll. In der Regel ist dies der ",
    "Luftschrauben-Mitnehmer.",
    "",
    "Analog kann man natürlich vorgehen, um den Motorsturz zu berechnen. In  ",
    "diesem Fall wird statt des Seitenzugs der Motorsturz und an Stelle der  ",
    "Rumpfbreite die Rumpfhöhe eingetragen. Der Versatz VK zeigt dann an, um  ",
    "wieviel der Rumpfboden gekürzt werden muss. Man muss sich die Grafik nur  ",
    "um 90° im Uhrzeigersinn gedreht vorstellen.",
    "",
    "Hilfreich ist dieses Tool aber auch bei allen anderen Gelegenheiten, bei denen ",
    "ein bestimmter Winkel übertragen werden soll. Denkbar wäre z.B. der ",
    "Einstellwinkel eines Höhenleitwerks oder Ähnliches.",
};

constexpr const char* spritmix[] = {
    "Die weißen Felder sind Eingabefelder, alle anderen werden anhand dieser ",
    "Vorgaben berechnet.",
    "",
    "Die resultierenden Mengen der einzelnen Komponenten können in den gelben ",
    "Feldern abgelesen werden, die Preise für diese Mengen in den grauen Feldern. ",
    "In der Statuszeile wird der Gesamtpreis der kompletten Mixtur angezeigt.",
    "",
    "Die errechneten Werte lassen sich in Form einer Tabelle ausdrucken und so als ",
    "Einkaufshilfe benutzen. Der Ausdruck erfolgt ohne weitere Nachfrage auf den ",
    "Standarddrucker, dessen Einstellungen aus der Systemsteuerung übernommen ",
    "werden.",
};

constexpr const char* spritverbrauch[] = {
    "Der Verbrauch eines Motors hängt in der Praxis von unzähligen Faktoren ab, die ",
    "dieses Tool natürlich nicht berücksichtigen kann. Unterschiedliche ",
    "Brennraumformen und Vergaserbauarten, die Einstellung des Vergasers oder die ",
    "Konstruktion der Abgasanlage sind nur einige der Beispiele, die den ",
    "tatsächlichen Verbrauch beeinflussen können.",
    "",
    "Die Grundlage der Berechnung ist das ideale Gewichtsverhältnis von Kraftstoff ",
    "zu Luft, also 1:14,7 im Fall von Benzin und 1:6,4 bei Methanol. Da uns aber ",
    "nicht das Gewicht sondern das Volumen interessiert, erfolgt die Umrechnung ",
    "anhand der mittleren Dichte bei 15° C und dem Luftdruck auf Meereshöhe, was ",
    "auch in der Industrie als Standard gilt. Daraus resultieren folgende Werte:",
    "",
    "Luft:\t1,225 kg / m³",
    "Benzin:\t0,745 g / cm³",
    "Methanol:\t0,79 g / cm³",
    "",
    "Wer also nicht auf Meereshöhe und bei exakt 15° C fliegt, der wird schon ",
    "andere Werte erhalten als die hier berechneten. Schon deshalb sollte dieses ",
    "Tool nicht als das Maß der Dinge, sondern vielmehr als grober Anhaltspunkt und ",
    "als Vergleichsmöglichkeit verschiedener Motoren gesehen werden.",
};

struct ToolHelp {
    const char* caption;
    std::span<const char* const> lines;
};

// In tool order.
constexpr std::array<ToolHelp, calc::toolCount> toolHelp{{
    {"Motorzug / Sturz", motorsturz},
    {"Sprit mixen", spritmix},
    {"Spritverbrauch", spritverbrauch},
}};

const ToolHelp& helpOf(calc::Tool tool) {
    return toolHelp.at(static_cast<std::size_t>(calc::toolIndex(tool)));
}

} // namespace

std::span<const char* const> helpTextLines(calc::Tool tool) {
    return helpOf(tool).lines;
}

const char* helpCaption(calc::Tool tool) {
    return helpOf(tool).caption;
}

} // namespace trelvino::dialogs
