// The controls of one engine and its recompute.
#include "app/engine_panel.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/key_filters.h"
#include "app/page_builder.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {
// The labels' names carry the engine's number; the second displacement
// label is spelt as the window has always named it.
QByteArray name(const char* base, int number) {
    // For engine 2 the base "gbMotor" gives "gbMotor2". The result is a temporary where it is
    // passed on directly: its constData() stays valid only until the end of the statement that
    // calls name.
    return QByteArray(base) + QByteArray::number(number);
}

// The result keeps clear of the box's right frame line.
constexpr int resultInset = 4;

using F = calc::ConsumptionField;
// Marked here for the translation files but kept in the source language: QT_TRANSLATE_NOOP
// translates nothing by itself, so whoever shows the text must look it up in the context "Felder".
// A constant because both engines' rows use it.
constexpr const char* hubraumHint = QT_TRANSLATE_NOOP("Felder", "Hubraum des Motors in cm³");
constexpr const char* drehzahlHint = QT_TRANSLATE_NOOP("Felder", "Mittlere Drehzahl des Motors");

// Both engines' fields; each panel takes the rows of its number.
constexpr FieldRow<EnginePanel, F> fieldRows[] = {
    {.field = &EnginePanel::edtHubraum,
     .name = "edtHubraum1",
     .id = F::Hubraum,
     .hint = hubraumHint,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Hubraum Motor 1"),
     .key = "Hubraum1",
     .instance = 1},
    {.field = &EnginePanel::edtDrehzahl,
     .name = "edtDrehzahl1",
     .id = F::Drehzahl,
     .entry = Entry::Speed,
     .hint = drehzahlHint,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Drehzahl Motor 1"),
     .startsAtDefault = true,
     .key = "Drehzahl1",
     .instance = 1},
    {.field = &EnginePanel::edtHubraum,
     .name = "edtHubraum2",
     .id = F::Hubraum,
     .hint = hubraumHint,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Hubraum Motor 2"),
     .startsAtDefault = true,
     .key = "Hubraum2",
     .instance = 2},
    {.field = &EnginePanel::edtDrehzahl,
     .name = "edtDrehzahl2",
     .id = F::Drehzahl,
     .entry = Entry::Speed,
     .hint = drehzahlHint,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Drehzahl Motor 2"),
     // Its own text, not the key's default: a first start without settings
     // file shows 6000, a file that lacks the key gives the default.
     .initialText = "6000",
     .key = "Drehzahl2",
     .instance = 2},
};
// Both rows name the same member, since each panel has one result label of its own; the last
// column, the engine's number, tells them apart.
constexpr ResultRow<EnginePanel, F> resultRows[] = {
    {&EnginePanel::lblVerbrauch, F::Verbrauch, QT_TRANSLATE_NOOP("Felder", "Verbrauch Motor 1"), 1},
    {&EnginePanel::lblVerbrauch, F::Verbrauch, QT_TRANSLATE_NOOP("Felder", "Verbrauch Motor 2"), 2},
};
// Both engines save into this one section, so their keys differ only by the digit at the end.
constexpr char section[] = "Verbrauch";

// The keys of the two groups, per engine.
struct GroupKeys {
    std::string_view fuel;
    std::string_view principle;
};
// Indexed by the engine's number less one: engine 2 reads groupKeys[1], thus "Kraftstoff2" and
// "Prinzip2".
constexpr GroupKeys groupKeys[] = {{"Kraftstoff1", "Prinzip1"}, {"Kraftstoff2", "Prinzip2"}};
// The radio groups have no row in the field table, so their four keys are handed over beside the
// rows. A mismatch stops the build instead of showing up when settings are loaded.
static_assert(keysMatch<FieldRow<EnginePanel, F>>(fieldRows, section,
                                                  {groupKeys[0].fuel, groupKeys[0].principle,
                                                   groupKeys[1].fuel, groupKeys[1].principle}));
} // namespace

// Keeps a reference to `numbers`, which must therefore outlive the panel. The field table receives
// `this` before any control exists; the body then creates the controls and connects them last.
// `number` must be 1 or 2, as it also picks the entry of groupKeys later.
EnginePanel::EnginePanel(QWidget* page, int number, const NumberContext& numbers,
                         KeyFilters& filters)
    : QGroupBox(QCoreApplication::translate("EnginePanel", " Motor %1 ").arg(number), page),
      numbers_(numbers), number_(number),
      fields_(this, fieldRows, resultRows, section, numbers.separator, number) {
    setObjectName(QString::fromLatin1(name("gbMotor", number)));
    // Two boxes side by side: the first ends at 4 + 197 = 201, the second starts at 208, which
    // leaves a gap of 7 pixels.
    setGeometry(number == 1 ? 4 : 208, 4, 197, 196);

    // The order of the items matters: fuel() takes index 1 as Benzin, and applyState turns the
    // saved value straight into an item index.
    rgKraftstoffart =
        new platform::RadioGroup(this, name("rgKraftstoffart", number).constData(),
                                 QCoreApplication::translate("EnginePanel", " Kraftstoffart "),
                                 {QCoreApplication::translate("EnginePanel", "Methanol"),
                                  QCoreApplication::translate("EnginePanel", "Benzin")});
    rgKraftstoffart->setGeometry(8, 18, 88, 62);
    platform::setHint(rgKraftstoffart, QCoreApplication::translate(
                                           "EnginePanel", "Art des verwendeten Kraftstoffs"));
    // Here too the order is fixed: principle() takes index 1 as four-stroke.
    rgArbeitsprinzip =
        new platform::RadioGroup(this, name("rgArbeitsprinzip", number).constData(),
                                 QCoreApplication::translate("EnginePanel", " Arbeitsprinzip "),
                                 {QCoreApplication::translate("EnginePanel", "2-Takt"),
                                  QCoreApplication::translate("EnginePanel", "4-Takt")});
    rgArbeitsprinzip->setGeometry(101, 18, 88, 62);
    platform::setHint(rgArbeitsprinzip,
                      QCoreApplication::translate("EnginePanel", "Arbeitsprinzip des Motors"));
    for (platform::RadioGroup* group : {rgKraftstoffart, rgArbeitsprinzip}) {
        group->item(0)->setGeometry(8, 18, 76, 18);
        group->item(1)->setGeometry(8, 38, 76, 18);
        // Chosen before the click handlers are attached below, so this first selection cannot
        // start a recompute while the fields and the result label are still missing.
        group->setItemIndex(0);
    }

    placeLabel(this, number == 1 ? "lblVerbrauchHubraum1" : "lblVerbauchHubraum2",
               QCoreApplication::translate("EnginePanel", "Hubraum:"), 8, 95);
    // Placed 3 pixels above its caption's top. The field ends at 70 + 56 = 126, 6 pixels before
    // its unit.
    fields_.place(&EnginePanel::edtHubraum, this, 70, 92, 56);
    placeLabel(this, name("lblVerbrauchccm", number).constData(),
               QCoreApplication::translate("EnginePanel", "cm³"), 132, 95);
    placeLabel(this, name("lblVerbrauchDrehzahl", number).constData(),
               QCoreApplication::translate("EnginePanel", "Drehzahl:"), 8, 121);
    fields_.place(&EnginePanel::edtDrehzahl, this, 70, 118, 56);
    placeLabel(this, name("lblVerbrauch1min", number).constData(),
               QCoreApplication::translate("EnginePanel", "1/min"), 132, 121);
    // Held in a variable because it serves twice, as the label's object name and as its text until
    // a result is written.
    const QByteArray resultName = name("lblVerbrauch", number);
    lblVerbrauch =
        placeLabel(this, resultName.constData(), QString::fromLatin1(resultName), 8, 160);
    platform::setHint(lblVerbrauch, QCoreApplication::translate(
                                        "EnginePanel", "Durchschnittlicher Verbrauch des Motors"));
    lblVerbrauch->setRightBound(this, resultInset); // within the engine's box

    // The groups are outside the field table, so they get their recompute here; the fields get the
    // same one from wire.
    for (platform::RadioGroup* group : {rgKraftstoffart, rgArbeitsprinzip})
        group->setOnClick([this] { Berechnen(); });
    // Comes after both fields and the result label have been created, because the table connects
    // them to texts_, through which Berechnen works.
    fields_.wire(filters, texts_, [this] { Berechnen(); });
}

// texts_ serves as input and output: displacement and speed are read from the fields as they
// stand, and the result goes back through it into the label. Fuel and principle are passed as
// values because the groups hold no text.
void EnginePanel::Berechnen() {
    calc::computeConsumption(texts_, fuel(), principle(), numbers_.separator);
}

// Any index other than 1 counts as methanol, so there is always a valid fuel to compute with.
engine::Fuel EnginePanel::fuel() const {
    return rgKraftstoffart->itemIndex() == 1 ? engine::Fuel::Benzin : engine::Fuel::Methanol;
}

engine::Principle EnginePanel::principle() const {
    return rgArbeitsprinzip->itemIndex() == 1 ? engine::Principle::FourStroke
                                              : engine::Principle::TwoStroke;
}

// Leaves the two radio groups as they are; they have had their first item selected since the
// constructor.
void EnginePanel::applyBuiltInDefaults() {
    fields_.applyDefaults();
}

// The groups are stored as enum values, not as item indexes or captions, so a translated caption
// never reaches the settings.
void EnginePanel::captureState(settings::WindowState& state) const {
    const GroupKeys& keys = groupKeys[number_ - 1];
    state.set(section, keys.fuel, fuel());
    state.set(section, keys.principle, principle());
    fields_.capture(state);
}

// The reverse of captureState. The enum's number is used as the item index, so the enumerators
// must keep the order of the items in the groups.
void EnginePanel::applyState(const settings::WindowState& state) {
    const GroupKeys& keys = groupKeys[number_ - 1];
    // The callback handles only this engine's two group keys and answers whether it did: for
    // engine 1, "Prinzip1" gives true, while "Hubraum1" and "Prinzip2" give false.
    applyInFileOrder(fields_, state, [&](const settings::Key& key) {
        if (key.name == keys.fuel)
            rgKraftstoffart->setItemIndex(
                static_cast<int>(state.get<engine::Fuel>(section, key.name)));
        else if (key.name == keys.principle)
            rgArbeitsprinzip->setItemIndex(
                static_cast<int>(state.get<engine::Principle>(section, key.name)));
        else
            return false;
        return true;
    });
}

} // namespace trelvino::app
