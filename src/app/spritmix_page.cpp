// The fuel mix page: two overlapping panels laid out as grids, the kind
// switch and the total-price status line.
#include "app/spritmix_page.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "app/key_filters.h"
#include "app/page_builder.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// Column positions shared by both panels (pixels within a panel).
constexpr int labelX = 8;
// Vertical positions inside a panel. Labels set beside a field are placed 3 pixels below the row's
// top, so a change here moves both together.
constexpr int topRowY = 8;
// Distance from one row's top to the next; both panels step by it, so the component rows start at
// 47, 73, 99 and 125 in the methanol grid.
constexpr int rowStep = 26;
// A unit label starts 3 pixels after its field: "%" stands at 84 + 48 + 3 = 135 and must end
// before the price per litre at 152. The last column ends at 322 + 48 = 370, inside the 401 pixels
// of the panel.
constexpr int methanolShareX = 84, methanolPriceLiterX = 152, methanolQuantityX = 222,
              methanolPriceX = 322, fieldWidth = 48;
// The column heads stand between the total's row and the component rows.
constexpr int headY = topRowY + 24;
// 8 + 24 + 15 = 47. The fourth row then starts at 47 + 3 * 26 = 125, which leaves 27 pixels down
// to the panel's height of 152; a larger rowStep needs a taller panelBox.
constexpr int firstRowY = headY + 15;

// A sunken box: the two panels and the bevels of the kind and the status
// line.
QFrame* placeSunkenBox(QWidget* page, const char* name, const QRect& box) {
    // The page is the Qt parent and deletes the frame. Widgets that stand on a bevel but belong to
    // the page are its siblings, and Qt stacks later siblings higher, so the bevel has to be
    // created before them.
    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The box is in the page's coordinates, while what is placed inside a panel counts from that
    // panel's corner.
    frame->setGeometry(box);
    return frame;
}
// The two panels stand in the same place; one is shown at a time.
constexpr QRect panelBox{4, 34, 401, 152};

using F = calc::FuelMixField;
using Row = FieldRow<SpritmixPage, F>;
using P = SpritmixPage;

// A computed field of the methanol grid: no tab stop, the arrow pointer.
constexpr Row computed(platform::Edit* P::*field, const char* name, F id, FieldRole role,
                       const char* hint, const char* accessibleName) {
    // No key is given, so a computed result names no entry in the settings section. The gasoline
    // panel's computed prices are written out in the table instead of using this function, because
    // they have no hint and start with the text "0".
    return {.field = field,
            .name = name,
            .id = id,
            .role = role,
            .entry = Entry::Computed,
            .arrow = true,
            .hint = hint,
            .accessibleName = accessibleName};
}

// The fields in the order the panels create them: the methanol grid row by
// row, then the gasoline panel.
constexpr Row fieldRows[] = {
    {.field = &P::edtMengeGesamtMethanol,
     .name = "edtMengeGesamtMethanol",
     .id = F::MengeGesamtMethanol,
     .hint = QT_TRANSLATE_NOOP("Felder", "Gesamtmenge der Mischung"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Gesamtmenge"),
     .startsAtDefault = true,
     .key = "MengeMethanol"},

    computed(&P::edtProzentMethanol, "edtProzentMethanol", F::ProzentMethanol, FieldRole::Price,
             QT_TRANSLATE_NOOP("Felder", "Prozentualer Anteil Methanol"),
             QT_TRANSLATE_NOOP("Felder", "Methanol Anteil %")),
    {.field = &P::edtPreisMethanol,
     .name = "edtPreisMethanol",
     .id = F::PreisMethanol,
     .entry = Entry::Price,
     .hint = QT_TRANSLATE_NOOP("Felder", "Preis pro Liter Methanol"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Methanol Preis/Liter"),
     .key = "PreisMethanol"},
    computed(&P::edtMengeMethanol, "edtMengeMethanol", F::MengeMethanol, FieldRole::Quantity,
             QT_TRANSLATE_NOOP("Felder", "Anteil des Methanols in Liter"),
             QT_TRANSLATE_NOOP("Felder", "Methanol Menge")),
    computed(&P::edtPreisMengeMethanol, "edtPreisMengeMethanol", F::PreisMengeMethanol,
             FieldRole::Price, QT_TRANSLATE_NOOP("Felder", "Preis der berechneten Menge Methanol"),
             QT_TRANSLATE_NOOP("Felder", "Methanol Preis")),

    {.field = &P::edtProzentOel,
     .name = "edtProzentOel",
     .id = F::ProzentOel,
     .hint = QT_TRANSLATE_NOOP("Felder", "Prozentualer Anteil Öl"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Öl Anteil %"),
     .startsAtDefault = true,
     .key = "ProzentOel"},
    {.field = &P::edtPreisOel,
     .name = "edtPreisOel",
     .id = F::PreisOel,
     .entry = Entry::Price,
     .hint = QT_TRANSLATE_NOOP("Felder", "Preis pro Liter Öl"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Öl Preis/Liter"),
     .key = "PreisOelMethanol"},
    computed(&P::edtMengeOel, "edtMengeOel", F::MengeOel, FieldRole::Quantity,
             QT_TRANSLATE_NOOP("Felder", "Anteil des Öls in Liter"),
             QT_TRANSLATE_NOOP("Felder", "Öl Menge")),
    computed(&P::edtPreisMengeOel, "edtPreisMengeOel", F::PreisMengeOel, FieldRole::Price,
             QT_TRANSLATE_NOOP("Felder", "Preis der berechneten Menge Öl"),
             QT_TRANSLATE_NOOP("Felder", "Öl Preis")),

    {.field = &P::edtProzentNitro,
     .name = "edtProzentNitro",
     .id = F::ProzentNitro,
     .hint = QT_TRANSLATE_NOOP("Felder", "Prozentualer Anteil Nitromethan"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Nitromethan Anteil %"),
     .startsAtDefault = true,
     .key = "ProzentNitro"},
    {.field = &P::edtPreisNitro,
     .name = "edtPreisNitro",
     .id = F::PreisNitro,
     .entry = Entry::Price,
     .hint = QT_TRANSLATE_NOOP("Felder", "Preis pro Liter Nitromethan"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Nitromethan Preis/Liter"),
     .key = "PreisNitro"},
    computed(&P::edtMengeNitro, "edtMengeNitro", F::MengeNitro, FieldRole::Quantity,
             QT_TRANSLATE_NOOP("Felder", "Anteil des Nitromethans in Liter"),
             QT_TRANSLATE_NOOP("Felder", "Nitromethan Menge")),
    computed(&P::edtPreisMengeNitro, "edtPreisMengeNitro", F::PreisMengeNitro, FieldRole::Price,
             QT_TRANSLATE_NOOP("Felder", "Preis der berechneten Menge Nitromethan"),
             QT_TRANSLATE_NOOP("Felder", "Nitromethan Preis")),

    {.field = &P::edtZusatz,
     .name = "edtZusatz",
     .entry = Entry::Text,
     .hint = QT_TRANSLATE_NOOP("Felder", "Bezeichnung des Zusatzes"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Zusatz Bezeichnung"),
     .startsAtDefault = true,
     .key = "Zusatz"},
    {.field = &P::edtProzentZusatz,
     .name = "edtProzentZusatz",
     .id = F::ProzentZusatz,
     .hint = QT_TRANSLATE_NOOP("Felder", "Prozentualer Anteil Zusatz"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Zusatz Anteil %"),
     .startsAtDefault = true,
     .key = "ProzentZusatz"},
    {.field = &P::edtPreisZusatz,
     .name = "edtPreisZusatz",
     .id = F::PreisZusatz,
     .entry = Entry::Price,
     .hint = QT_TRANSLATE_NOOP("Felder", "Preis pro Liter des Zusatzes"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Zusatz Preis/Liter"),
     .key = "PreisZusatz"},
    computed(&P::edtMengeZusatz, "edtMengeZusatz", F::MengeZusatz, FieldRole::Quantity,
             QT_TRANSLATE_NOOP("Felder", "Anteil des Zusatzes in Liter"),
             QT_TRANSLATE_NOOP("Felder", "Zusatz Menge")),
    computed(&P::edtPreisMengeZusatz, "edtPreisMengeZusatz", F::PreisMengeZusatz, FieldRole::Price,
             QT_TRANSLATE_NOOP("Felder", "Preis der berechneten Menge des Zusatzes"),
             QT_TRANSLATE_NOOP("Felder", "Zusatz Preis")),

    // The two computed quantities run the recompute too: the nested pass
    // writes the same texts and so ends by itself.
    {.field = &P::edtMengeGesamtBenzin,
     .name = "edtMengeGesamtBenzin",
     .id = F::MengeGesamtBenzin,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Gesamtmenge"),
     .startsAtDefault = true,
     .key = "MengeBenzin"},
    {.field = &P::edtMischung,
     .name = "edtMischung",
     .id = F::Mischung,
     .arrow = true,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Mischung: 1 zu"),
     .startsAtDefault = true,
     .key = "Mischung"},
    {.field = &P::edtMengeBenzin,
     .name = "edtMengeBenzin",
     .id = F::MengeBenzin,
     .role = FieldRole::Quantity,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Benzin Menge")},
    {.field = &P::edtPreisLiterBenzin,
     .name = "edtPreisLiterBenzin",
     .id = F::PreisLiterBenzin,
     .entry = Entry::Price,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Benzin Preis/Liter"),
     .key = "PreisBenzin"},
    {.field = &P::edtPreisBenzin,
     .name = "edtPreisBenzin",
     .id = F::PreisBenzin,
     .role = FieldRole::Price,
     .entry = Entry::Computed,
     .arrow = true,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Benzin Preis"),
     .initialText = "0"},
    {.field = &P::edtMengeOelBenzin,
     .name = "edtMengeOelBenzin",
     .id = F::MengeOelBenzin,
     .role = FieldRole::Quantity,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Öl Menge")},
    {.field = &P::edtPreisLiterOel,
     .name = "edtPreisLiterOel",
     .id = F::PreisLiterOel,
     .entry = Entry::Price,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Öl Preis/Liter"),
     .key = "PreisOelBenzin"},
    {.field = &P::edtPreisOelBenzin,
     .name = "edtPreisOelBenzin",
     .id = F::PreisOelBenzin,
     .role = FieldRole::Price,
     .entry = Entry::Computed,
     .arrow = true,
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Öl Preis"),
     .initialText = "0"},
};
// The total is a label and not a field, so it has its own table. Both fuel kinds share this one
// result.
constexpr ResultRow<P, F> resultRows[] = {{&P::lblGesamtpreis, F::Gesamtpreis}};
// The section under which the rows' keys and the fuel kind are stored; capture and apply have to
// use the same one.
constexpr char section[] = "Spritmix";
// The kind is held by two radio buttons and has no row in fieldRows, so captureState and
// applyState handle this key themselves.
constexpr char fuelKey[] = "Kraftstoff";
// Checked while compiling, so a row's key cannot drift from the expected keys unnoticed. The fuel
// key is passed separately because no row carries it.
static_assert(keysMatch<Row>(fieldRows, section, {fuelKey}));
// Every printed text is a field's, but the total's caption.
constexpr char printedLabel[] = "lblGesamtpreis";
// printTexts looks fields up by name and uses the result without a null test. This check is what
// allows that: a field renamed in fieldRows but not in the print table stops the build.
static_assert(std::ranges::all_of(print::mixTableFields, [](const print::MixTableField& printed) {
    return printed.name == printedLabel ||
           std::ranges::any_of(fieldRows, [&](const Row& row) { return printed.name == row.name; });
}));

} // namespace

// One component row of the methanol grid and the names of its unit labels.
struct SpritmixPage::MethanolRow {
    // These are pointers to members, not to widgets, so a row can be described before its fields
    // are placed, and one function can lay out all four component rows.
    platform::Edit* P::*share;
    platform::Edit* P::*priceLiter;
    platform::Edit* P::*quantity;
    platform::Edit* P::*price;
    // The two strings are object names; the visible texts "%" and "Liter" are the same for each
    // row and are set in placeMethanolRow.
    const char* percentLabel;
    const char* literLabel;
};

// The order of the steps matters: bevels before what stands on them, panels before the tab chain
// and the wiring that use their fields, and click handlers near the end. The page keeps a
// reference to `numbers`, which therefore has to outlive it.
SpritmixPage::SpritmixPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters)
    : QWidget(parent), numbers_(numbers),
      fields_(this, fieldRows, resultRows, section, numbers.separator) {
    setObjectName(QStringLiteral("tabSpritmix"));

    // Covers y 4 to 30, just above the panels that start at 34. It comes first so that the caption
    // and the radio buttons lie on top of it.
    placeSunkenBox(this, "Bevel5", {4, 4, 401, 26});
    placeLabel(this, "lblKraftstoffart",
               QCoreApplication::translate("SpritmixPage", "Kraftstoffart:"), 12, 10);
    // Both radio buttons get the page as parent, the scope in which Qt's radio buttons exclude
    // each other. fuel() asks this button alone and relies on that exclusion.
    rbMethanol = new platform::RadioButton(this, "rbMethanol",
                                           QCoreApplication::translate("SpritmixPage", "Methanol"));
    rbMethanol->setGeometry(100, 8, 90, 18);
    platform::setHint(rbMethanol,
                      QCoreApplication::translate("SpritmixPage", "Methanolmischung berechnen"));
    rbBenzin = new platform::RadioButton(this, "rbBenzin",
                                         QCoreApplication::translate("SpritmixPage", "Benzin"));
    rbBenzin->setGeometry(200, 8, 90, 18);
    platform::setHint(rbBenzin,
                      QCoreApplication::translate("SpritmixPage", "Benzinmischung berechnen"));
    // Set while no click handler is attached yet, so choosing the start kind cannot run a
    // recompute on panels and fields that do not exist so far.
    rbMethanol->setChecked(true);

    // Both panels are children of the page with the same rectangle, so showing one and hiding the
    // other is the whole switch.
    pnlMethanol = placeSunkenBox(this, "pnlMethanol", panelBox);
    pnlBenzin = placeSunkenBox(this, "pnlBenzin", panelBox);
    // Matches the methanol button checked above; from here on the click handlers keep the panel
    // and the kind in step.
    pnlBenzin->hide();
    // Both panels are filled at once, the hidden one too, because the field table spans both and
    // saving, restoring and wiring work on the whole table. The order of the two calls follows
    // fieldRows.
    buildMethanolPanel();
    buildBenzinPanel();

    // Created before the total's label for the same stacking reason as the upper bevel.
    QFrame* status = placeSunkenBox(this, "Bevel1", {4, 208, 236, 25});
    lblGesamtpreis =
        placeLabel(this, "lblGesamtpreis",
                   QCoreApplication::translate("SpritmixPage", "Gesamtpreis:"), 10, 214);
    // The label is placed on the page and not in the frame, so the frame would not clip a long
    // total. The margin is the frame's own line plus 2 pixels.
    lblGesamtpreis->setRightBound(status, status->frameWidth() + 2); // inside the status line
    platform::setHint(lblGesamtpreis, QCoreApplication::translate(
                                          "SpritmixPage", "Gesamtpreis der berechneten Mischung"));
    btnDrucken = placeButton(
        this, "btnDrucken", QCoreApplication::translate("SpritmixPage", "Drucken"), 248, 208, 73,
        25, QCoreApplication::translate("SpritmixPage", "Ausdruck auf Standarddrucker"));
    btnHilfeSpritmix = placeButton(
        this, "btnHilfeSpritmix", QCoreApplication::translate("SpritmixPage", "Hilfe"), 328, 208,
        73, 25, QCoreApplication::translate("SpritmixPage", "Hilfe zu Sprit mixen"));

    // The methanol panel's stops, the gasoline panel's, then the kind.
    platform::chainTabOrder(fields_.inputs() << rbMethanol << rbBenzin);

    // Both handlers touch the two panels and recompute, so they are attached after everything they
    // use exists.
    rbMethanol->setOnClick([this] { rbMethanolClick(); });
    rbBenzin->setOnClick([this] { rbBenzinClick(); });
    // A single callback serves the whole table: whichever field sets it off, the complete mixture
    // is computed again instead of just the part that depends on that field.
    fields_.wire(filters, texts_, [this] { BerechnenMenge(); });
}

// Positions count from the panel's corner. The place calls keep the sequence of fieldRows, so a
// field added here belongs at the matching spot in the table.
void SpritmixPage::buildMethanolPanel() {
    QWidget* panel = pnlMethanol;
    placeLabel(panel, "lblGesamtmenge", QCoreApplication::translate("SpritmixPage", "Gesamtmenge:"),
               labelX, topRowY + 3);
    fields_.place(&P::edtMengeGesamtMethanol, panel, methanolShareX, topRowY, fieldWidth);
    placeLabel(panel, "lblGesamtmengeLiter", QCoreApplication::translate("SpritmixPage", "Liter"),
               methanolShareX + fieldWidth + 3, topRowY + 3);
    // The heads name the price per litre, quantity and price columns; the share column has none,
    // its meaning comes from the "%" behind each field.
    placeLabel(panel, "lblMethanolPreisLiter",
               QCoreApplication::translate("SpritmixPage", "Preis/Liter"), methanolPriceLiterX,
               headY);
    placeLabel(panel, "lblMethanolMenge", QCoreApplication::translate("SpritmixPage", "Menge"),
               methanolQuantityX, headY);
    placeLabel(panel, "lblMethanolPreis", QCoreApplication::translate("SpritmixPage", "Preis"),
               methanolPriceX, headY);

    // Tops of the four component rows: 47, 73, 99 and 125.
    const int y1 = firstRowY, y2 = y1 + rowStep, y3 = y2 + rowStep, y4 = y3 + rowStep;
    placeLabel(panel, "lblMethanol", QCoreApplication::translate("SpritmixPage", "Methanol:"),
               labelX, y1 + 3);
    // The braces fill a MethanolRow by position. The four members share one type, so swapping two
    // of them compiles and puts the fields in the wrong columns.
    placeMethanolRow(panel, y1,
                     {&P::edtProzentMethanol, &P::edtPreisMethanol, &P::edtMengeMethanol,
                      &P::edtPreisMengeMethanol, "lblMethanolProzent", "lblMethanolLiter"});
    placeLabel(panel, "lblOel", QCoreApplication::translate("SpritmixPage", "Öl:"), labelX, y2 + 3);
    placeMethanolRow(panel, y2,
                     {&P::edtProzentOel, &P::edtPreisOel, &P::edtMengeOel, &P::edtPreisMengeOel,
                      "lblOelProzent", "lblOelLiter"});
    placeLabel(panel, "lblNitro", QCoreApplication::translate("SpritmixPage", "Nitromethan:"),
               labelX, y3 + 3);
    placeMethanolRow(panel, y3,
                     {&P::edtProzentNitro, &P::edtPreisNitro, &P::edtMengeNitro,
                      &P::edtPreisMengeNitro, "lblNitroProzent", "lblNitroLiter"});
    // The fourth component is named by the user, so an editable field stands where the other rows
    // have a label. It reaches from 8 to 78 and so stays clear of the share column at 84.
    fields_.place(&P::edtZusatz, panel, labelX, y4, 70);
    placeMethanolRow(panel, y4,
                     {&P::edtProzentZusatz, &P::edtPreisZusatz, &P::edtMengeZusatz,
                      &P::edtPreisMengeZusatz, "lblZusatzProzent", "lblZusatzLiter"});
}

// Lays out one component from left to right, in the sequence the rows have in fieldRows. The
// caption at the left is the caller's job, as it is a label for three rows and a field for the
// fourth.
void SpritmixPage::placeMethanolRow(QWidget* panel, int y, const MethanolRow& row) {
    fields_.place(row.share, panel, methanolShareX, y, fieldWidth);
    placeLabel(panel, row.percentLabel, QCoreApplication::translate("SpritmixPage", "%"),
               methanolShareX + fieldWidth + 3, y + 3);
    fields_.place(row.priceLiter, panel, methanolPriceLiterX, y, fieldWidth);
    fields_.place(row.quantity, panel, methanolQuantityX, y, fieldWidth);
    // Starts at 222 + 48 + 3 = 273, which leaves 49 pixels for the word, in any translation,
    // before the price column at 322.
    placeLabel(panel, row.literLabel, QCoreApplication::translate("SpritmixPage", "Liter"),
               methanolQuantityX + fieldWidth + 3, y + 3);
    fields_.place(row.price, panel, methanolPriceX, y, fieldWidth);
}

// Follows the same scheme as the methanol panel, but with its own rows: total, ratio, heads,
// gasoline, oil. The place calls keep the order of the table's second part.
void SpritmixPage::buildBenzinPanel() {
    QWidget* panel = pnlBenzin;
    // The quantities stand further right than in the methanol grid (after
    // the longer "Mischung: 1 zu"), so the prices take the methanol grid's
    // quantity and price columns, clear of the unit "Liter".
    constexpr int quantityX = 100, priceLiterX = methanolQuantityX, priceX = methanolPriceX;
    // With the shared constants the ratio row starts at 8 + 26 = 34 and the heads at 34 + 26 + 6 =
    // 66; the 6 extra pixels set the heads off from the ratio field.
    const int mischungY = topRowY + rowStep, benzinHeadY = mischungY + rowStep + 6;
    // Gives 66 + 15 = 81 for gasoline and 81 + 26 = 107 for oil, so this panel ends higher than
    // the methanol grid and fits the same box.
    const int benzinY = benzinHeadY + 15, oelY = benzinY + rowStep;

    placeLabel(panel, "lblMengeBenzin", QCoreApplication::translate("SpritmixPage", "Gesamtmenge:"),
               labelX, topRowY + 3);
    fields_.place(&P::edtMengeGesamtBenzin, panel, quantityX, topRowY, fieldWidth);
    placeLabel(panel, "lblSpritmixGesamtLiter",
               QCoreApplication::translate("SpritmixPage", "Liter"), quantityX + fieldWidth + 3,
               topRowY + 3);
    placeLabel(panel, "lblMischung", QCoreApplication::translate("SpritmixPage", "Mischung: 1 zu"),
               labelX, mischungY + 3);
    fields_.place(&P::edtMischung, panel, quantityX, mischungY, fieldWidth);

    // Heads stand over the two price columns only; the column at 100 also holds the total and the
    // ratio, and each of its rows has a caption at the left.
    placeLabel(panel, "lblSpritmixPreisLiter",
               QCoreApplication::translate("SpritmixPage", "Preis/Liter"), priceLiterX,
               benzinHeadY);
    placeLabel(panel, "lblSpritmixBenzinPreis",
               QCoreApplication::translate("SpritmixPage", "Preis"), priceX, benzinHeadY);

    placeLabel(panel, "lblBenzin", QCoreApplication::translate("SpritmixPage", "Benzin:"), labelX,
               benzinY + 3);
    fields_.place(&P::edtMengeBenzin, panel, quantityX, benzinY, fieldWidth);
    placeLabel(panel, "lblSpritmixBenzinLiter",
               QCoreApplication::translate("SpritmixPage", "Liter"), quantityX + fieldWidth + 3,
               benzinY + 3);
    fields_.place(&P::edtPreisLiterBenzin, panel, priceLiterX, benzinY, fieldWidth);
    fields_.place(&P::edtPreisBenzin, panel, priceX, benzinY, fieldWidth);

    placeLabel(panel, "lblOelBenzin", QCoreApplication::translate("SpritmixPage", "Öl:"), labelX,
               oelY + 3);
    fields_.place(&P::edtMengeOelBenzin, panel, quantityX, oelY, fieldWidth);
    placeLabel(panel, "lblSpritmixOelLiter", QCoreApplication::translate("SpritmixPage", "Liter"),
               quantityX + fieldWidth + 3, oelY + 3);
    fields_.place(&P::edtPreisLiterOel, panel, priceLiterX, oelY, fieldWidth);
    fields_.place(&P::edtPreisOelBenzin, panel, priceX, oelY, fieldWidth);
}

// The one way to the calculation, for typing as well as for a change of kind. texts_ stands
// between the calculation and the controls, and the kind is read anew on each call, so the radio
// buttons have to be right before this runs.
void SpritmixPage::BerechnenMenge() {
    calc::computeFuelMix(texts_, fuel(), numbers_.separator);
}

// The radio button is the only place where the kind is kept; there is no second variable to hold
// in step. Whenever methanol is not checked, the answer is gasoline.
engine::Fuel SpritmixPage::fuel() const {
    return rbMethanol->isChecked() ? engine::Fuel::Methanol : engine::Fuel::Benzin;
}

// Switches the view and does not check the button itself: fuel() must already report methanol, or
// the panel shown and the mixture computed would differ.
void SpritmixPage::rbMethanolClick() {
    pnlMethanol->show();
    pnlBenzin->hide();
    // Both kinds write to the same total label, so without a new pass it would still show the
    // gasoline mixture's price.
    BerechnenMenge();
}

// The mirror image of rbMethanolClick, with the same condition: the gasoline button has to be the
// checked one by now.
void SpritmixPage::rbBenzinClick() {
    pnlMethanol->hide();
    pnlBenzin->show();
    BerechnenMenge();
}

// Leaves the choice of kind alone, so on a page not touched before, the constructor's methanol
// stays selected.
void SpritmixPage::applyBuiltInDefaults() {
    fields_.applyDefaults();
}

// Saves the kind next to the table's fields. Which panel is visible plays no part, so the entries
// of the kind not selected are captured as well.
void SpritmixPage::captureState(settings::WindowState& state) const {
    // Stored as an engine::Fuel; applyState has to ask for the same type under the same section
    // and key.
    state.set(section, fuelKey, fuel());
    fields_.capture(state);
}

// The field table handles its own keys; the lambda steps in for the one key that has no field.
// Going by file order means the kind is set at its key's place among the fields.
void SpritmixPage::applyState(const settings::WindowState& state) {
    applyInFileOrder(
        fields_, state,
        [&](const settings::Key& key) {
            // False tells the caller that this key was not dealt with here.
            if (key.name != fuelKey)
                return false;
            // Any value other than Methanol selects gasoline, so one of the two buttons is checked
            // in every case.
            const bool methanol =
                state.get<engine::Fuel>(section, key.name) == engine::Fuel::Methanol;
            (methanol ? rbMethanol : rbBenzin)->setChecked(true);
            return true;
        });
}

// Copies what the page shows without computing again, so the printout matches the screen,
// including texts the user has left half finished.
print::MixTableTexts SpritmixPage::printTexts() const {
    print::MixTableTexts t;
    // toStdString gives UTF-8, the same encoding as the field texts below.
    t.title = platform::applicationTitle().toStdString();
    t.fuel = fuel();
    // Each entry pairs a control's name with the member of `t` that receives its text. The total's
    // label is taken directly because it is not in the field table; for the other names the check
    // beside fieldRows ensures a matching row.
    for (const auto& [name, text] : print::mixTableFields)
        t.*text =
            name == printedLabel ? lblGesamtpreis->textUtf8() : fields_.find(name)->textUtf8();
    return t;
}

} // namespace trelvino::app
