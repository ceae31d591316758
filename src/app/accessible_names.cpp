// The accessible names and the result labels' descriptions, one table.
#include "app/accessible_names.h"

#include <QWidget>

namespace trelvino::app {

namespace {

// One row per widget, with the object name as the key. A null text means "leave that property
// alone", which differs from an empty string: that would be written to the widget.
struct AccessibleText {
    const char* objectName;
    const char* name;        // nullptr: keep the shown text as the name
    const char* description; // nullptr: keep the hint
};

// Edit fields carry a name and no description; result labels the reverse, so that a label's
// changing text stays its name. Spoken texts may repeat, as "Gesamtmenge" does for both mixes, but
// object names may not: the lookup yields one widget per name.
constexpr AccessibleText table[] = {
    {"edtRumpfbreite", "Rumpfbreite", nullptr},
    {"edtSpantwinkel", "Seitenzug", nullptr},
    {"edtEinbaulaenge", "Einbaulänge", nullptr},
    {"lblVersatzVK", nullptr, "Versatz des Kopfspants (VK)"},
    {"lblVersatzVM", nullptr, "Versatz der Motorachse (VM)"},

    {"edtMengeGesamtMethanol", "Gesamtmenge", nullptr},
    {"edtProzentMethanol", "Methanol Anteil %", nullptr},
    {"edtPreisMethanol", "Methanol Preis/Liter", nullptr},
    {"edtMengeMethanol", "Methanol Menge", nullptr},
    {"edtPreisMengeMethanol", "Methanol Preis", nullptr},
    {"edtProzentOel", "Öl Anteil %", nullptr},
    {"edtPreisOel", "Öl Preis/Liter", nullptr},
    {"edtMengeOel", "Öl Menge", nullptr},
    {"edtPreisMengeOel", "Öl Preis", nullptr},
    {"edtProzentNitro", "Nitromethan Anteil %", nullptr},
    {"edtPreisNitro", "Nitromethan Preis/Liter", nullptr},
    {"edtMengeNitro", "Nitromethan Menge", nullptr},
    {"edtPreisMengeNitro", "Nitromethan Preis", nullptr},
    {"edtZusatz", "Zusatz Bezeichnung", nullptr},
    {"edtProzentZusatz", "Zusatz Anteil %", nullptr},
    {"edtPreisZusatz", "Zusatz Preis/Liter", nullptr},
    {"edtMengeZusatz", "Zusatz Menge", nullptr},
    {"edtPreisMengeZusatz", "Zusatz Preis", nullptr},
    {"edtMengeGesamtBenzin", "Gesamtmenge", nullptr},
    {"edtMischung", "Mischung: 1 zu", nullptr},
    {"edtMengeBenzin", "Benzin Menge", nullptr},
    {"edtPreisLiterBenzin", "Benzin Preis/Liter", nullptr},
    {"edtPreisBenzin", "Benzin Preis", nullptr},
    {"edtMengeOelBenzin", "Öl Menge", nullptr},
    {"edtPreisLiterOel", "Öl Preis/Liter", nullptr},
    {"edtPreisOelBenzin", "Öl Preis", nullptr},

    {"edtHubraum1", "Hubraum Motor 1", nullptr},
    {"edtDrehzahl1", "Drehzahl Motor 1", nullptr},
    {"lblVerbrauch1", nullptr, "Verbrauch Motor 1"},
    {"edtHubraum2", "Hubraum Motor 2", nullptr},
    {"edtDrehzahl2", "Drehzahl Motor 2", nullptr},
    {"lblVerbrauch2", nullptr, "Verbrauch Motor 2"},
};

} // namespace

// Needs a non-null window whose child widgets already exist and bear their object names; widgets
// created later are not reached. Running it again just sets the same texts.
void nameForAccessibility(QWidget* mainWindow) {
    for (const AccessibleText& entry : table) {
        // The search descends through all levels, so fields nested in pages and group boxes are
        // found from the main window.
        auto* widget = mainWindow->findChild<QWidget*>(QString::fromLatin1(entry.objectName));
        // An unmatched row is passed over silently, so renaming a widget without its row here
        // loses its text with no error.
        if (!widget)
            continue;
        // UTF-8 here, unlike the plain ASCII object names, because texts such as "Öl Menge"
        // contain umlauts.
        if (entry.name)
            widget->setAccessibleName(QString::fromUtf8(entry.name));
        if (entry.description)
            widget->setAccessibleDescription(QString::fromUtf8(entry.description));
    }
}

} // namespace trelvino::app
