// The fuel mix page: two overlapping panels laid out as grids, the kind
// switch and the total-price status line.
#include "app/spritmix_page.h"

#include <QFrame>
#include <QPushButton>

#include "app/field_roles.h"
#include "app/key_filters.h"
#include "app/page_builder.h"
#include "numbers/number_text.h"
#include "platform/error_box.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// Column positions shared by both panels (pixels within a panel).
constexpr int labelX = 8;
constexpr int fieldHeight = 21;
constexpr int topRowY = 8;
constexpr int rowStep = 26;
constexpr int methanolShareX = 84, methanolPriceLiterX = 152, methanolQuantityX = 222,
              methanolPriceX = 322, fieldWidth = 48;
// The column heads stand between the total's row and the component rows.
constexpr int headY = topRowY + 24;
constexpr int firstRowY = headY + 15;

QFrame* placePanel(QWidget* page, const char* name) {
    auto* panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(4, 34, 401, 152);
    return panel;
}

QFrame* placeBevel(QWidget* page, const char* name, int x, int y, int width, int height) {
    auto* bevel = new QFrame(page);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(x, y, width, height);
    return bevel;
}

platform::Edit* computed(QWidget* panel, const char* name, int x, int y, FieldRole role,
                         const QString& hint, bool arrow) {
    auto* field = placeEdit(panel, name, x, y, fieldWidth, fieldHeight, hint);
    setFieldRole(field, role);
    if (arrow)
        setArrowPointer(field);
    return field;
}

// One component row of the methanol grid.
struct MethanolRow {
    platform::Edit* share;
    platform::Edit* priceLiter;
    platform::Edit* quantity;
    platform::Edit* price;
};

struct MethanolRowNames {
    const char* shareName;
    const char* priceLiterName;
    const char* quantityName;
    const char* priceName;
    const char* percentLabel;
    const char* literLabel;
    const char* shareHint;
    const char* priceLiterHint;
    const char* quantityHint;
    const char* priceHint;
};

MethanolRow placeMethanolRow(QWidget* panel, int y, const MethanolRowNames& names,
                             bool computedShare) {
    MethanolRow row{};
    auto hint = [](const char* text) { return QString::fromUtf8(text); };
    if (computedShare)
        row.share = computed(panel, names.shareName, methanolShareX, y, FieldRole::Price,
                             hint(names.shareHint), true);
    else
        row.share = placeEdit(panel, names.shareName, methanolShareX, y, fieldWidth, fieldHeight,
                              hint(names.shareHint));
    placeLabel(panel, names.percentLabel, QStringLiteral("%"), methanolShareX + fieldWidth + 3,
               y + 3);
    row.priceLiter = placeEdit(panel, names.priceLiterName, methanolPriceLiterX, y, fieldWidth,
                               fieldHeight, hint(names.priceLiterHint));
    row.quantity = computed(panel, names.quantityName, methanolQuantityX, y, FieldRole::Quantity,
                            hint(names.quantityHint), true);
    placeLabel(panel, names.literLabel, QStringLiteral("Liter"), methanolQuantityX + fieldWidth + 3,
               y + 3);
    row.price = computed(panel, names.priceName, methanolPriceX, y, FieldRole::Price,
                         hint(names.priceHint), true);
    return row;
}

} // namespace

SpritmixPage::SpritmixPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters)
    : QWidget(parent), numbers_(numbers) {
    setObjectName(QStringLiteral("tabSpritmix"));

    placeBevel(this, "Bevel5", 4, 4, 401, 26);
    placeLabel(this, "lblKraftstoffart", QStringLiteral("Kraftstoffart:"), 12, 10);
    rbMethanol = new platform::RadioButton(this, "rbMethanol", QStringLiteral("Methanol"));
    rbMethanol->setGeometry(100, 8, 90, 18);
    platform::setHint(rbMethanol, QStringLiteral("Methanolmischung berechnen"));
    rbBenzin = new platform::RadioButton(this, "rbBenzin", QStringLiteral("Benzin"));
    rbBenzin->setGeometry(200, 8, 90, 18);
    platform::setHint(rbBenzin, QStringLiteral("Benzinmischung berechnen"));
    rbMethanol->setChecked(true);

    pnlMethanol = placePanel(this, "pnlMethanol");
    pnlBenzin = placePanel(this, "pnlBenzin");
    pnlBenzin->hide();
    buildMethanolPanel(filters);
    buildBenzinPanel(filters);

    QFrame* status = placeBevel(this, "Bevel1", 4, 208, 236, 25);
    lblGesamtpreis = placeLabel(this, "lblGesamtpreis", QStringLiteral("Gesamtpreis:"), 10, 214);
    lblGesamtpreis->setRightBound(status, status->frameWidth() + 2); // inside the status line
    platform::setHint(lblGesamtpreis, QStringLiteral("Gesamtpreis der berechneten Mischung"));
    btnDrucken = placeButton(this, "btnDrucken", QStringLiteral("Drucken"), 248, 208, 73, 25,
                             QStringLiteral("Ausdruck auf Standarddrucker"));
    btnHilfeSpritmix = placeButton(this, "btnHilfeSpritmix", QStringLiteral("Hilfe"), 328, 208, 73,
                                   25, QStringLiteral("Hilfe zu Sprit mixen"));

    // The methanol panel's stops, the gasoline panel's, then the kind.
    const QList<QWidget*> order{
        edtMengeGesamtMethanol, edtPreisMethanol,     edtProzentOel, edtPreisOel,
        edtProzentNitro,        edtPreisNitro,        edtZusatz,     edtProzentZusatz,
        edtPreisZusatz,         edtMengeGesamtBenzin, edtMischung,   edtPreisLiterBenzin,
        edtPreisLiterOel,       rbMethanol,           rbBenzin};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    rbMethanol->setOnClick([this] { rbMethanolClick(); });
    rbBenzin->setOnClick([this] { rbBenzinClick(); });
    bindTexts();
}

void SpritmixPage::buildMethanolPanel(KeyFilters& filters) {
    QWidget* panel = pnlMethanol;
    placeLabel(panel, "lblGesamtmenge", QStringLiteral("Gesamtmenge:"), labelX, topRowY + 3);
    edtMengeGesamtMethanol =
        placeEdit(panel, "edtMengeGesamtMethanol", methanolShareX, topRowY, fieldWidth, fieldHeight,
                  QStringLiteral("Gesamtmenge der Mischung"));
    edtMengeGesamtMethanol->setText(QStringLiteral("5"));
    placeLabel(panel, "lblGesamtmengeLiter", QStringLiteral("Liter"),
               methanolShareX + fieldWidth + 3, topRowY + 3);
    placeLabel(panel, "lblMethanolPreisLiter", QStringLiteral("Preis/Liter"), methanolPriceLiterX,
               headY);
    placeLabel(panel, "lblMethanolMenge", QStringLiteral("Menge"), methanolQuantityX, headY);
    placeLabel(panel, "lblMethanolPreis", QStringLiteral("Preis"), methanolPriceX, headY);

    const int y1 = firstRowY, y2 = y1 + rowStep, y3 = y2 + rowStep, y4 = y3 + rowStep;
    placeLabel(panel, "lblMethanol", QStringLiteral("Methanol:"), labelX, y1 + 3);
    const MethanolRow methanol =
        placeMethanolRow(panel, y1,
                         {"edtProzentMethanol", "edtPreisMethanol", "edtMengeMethanol",
                          "edtPreisMengeMethanol", "lblMethanolProzent", "lblMethanolLiter",
                          "Prozentualer Anteil Methanol", "Preis pro Liter Methanol",
                          "Anteil des Methanols in Liter", "Preis der berechneten Menge Methanol"},
                         true);
    placeLabel(panel, "lblOel", QStringLiteral("Öl:"), labelX, y2 + 3);
    const MethanolRow oel = placeMethanolRow(
        panel, y2,
        {"edtProzentOel", "edtPreisOel", "edtMengeOel", "edtPreisMengeOel", "lblOelProzent",
         "lblOelLiter", "Prozentualer Anteil Öl", "Preis pro Liter Öl", "Anteil des Öls in Liter",
         "Preis der berechneten Menge Öl"},
        false);
    placeLabel(panel, "lblNitro", QStringLiteral("Nitromethan:"), labelX, y3 + 3);
    const MethanolRow nitro =
        placeMethanolRow(panel, y3,
                         {"edtProzentNitro", "edtPreisNitro", "edtMengeNitro", "edtPreisMengeNitro",
                          "lblNitroProzent", "lblNitroLiter", "Prozentualer Anteil Nitromethan",
                          "Preis pro Liter Nitromethan", "Anteil des Nitromethans in Liter",
                          "Preis der berechneten Menge Nitromethan"},
                         false);
    edtZusatz = placeEdit(panel, "edtZusatz", labelX, y4, 70, fieldHeight,
                          QStringLiteral("Bezeichnung des Zusatzes"));
    edtZusatz->setText(QStringLiteral("Zusatz"));
    const MethanolRow zusatz = placeMethanolRow(
        panel, y4,
        {"edtProzentZusatz", "edtPreisZusatz", "edtMengeZusatz", "edtPreisMengeZusatz",
         "lblZusatzProzent", "lblZusatzLiter", "Prozentualer Anteil Zusatz",
         "Preis pro Liter des Zusatzes", "Anteil des Zusatzes in Liter",
         "Preis der berechneten Menge des Zusatzes"},
        false);

    edtProzentMethanol = methanol.share;
    edtPreisMethanol = methanol.priceLiter;
    edtMengeMethanol = methanol.quantity;
    edtPreisMengeMethanol = methanol.price;
    edtProzentOel = oel.share;
    edtPreisOel = oel.priceLiter;
    edtMengeOel = oel.quantity;
    edtPreisMengeOel = oel.price;
    edtProzentNitro = nitro.share;
    edtPreisNitro = nitro.priceLiter;
    edtMengeNitro = nitro.quantity;
    edtPreisMengeNitro = nitro.price;
    edtProzentZusatz = zusatz.share;
    edtPreisZusatz = zusatz.priceLiter;
    edtMengeZusatz = zusatz.quantity;
    edtPreisMengeZusatz = zusatz.price;
    edtProzentMethanol->setText(QStringLiteral("100"));
    for (platform::Edit* share : {edtProzentOel, edtProzentNitro, edtProzentZusatz})
        share->setText(QStringLiteral("0"));

    for (platform::Edit* field :
         {edtMengeGesamtMethanol, edtProzentOel, edtProzentNitro, edtProzentZusatz}) {
        filters.attachNumber(field);
        field->setOnChange([this] { BerechnenMenge(); });
    }
    for (platform::Edit* price : {edtPreisMethanol, edtPreisOel, edtPreisNitro, edtPreisZusatz}) {
        filters.attachPrice(price);
        price->setOnChange([this] { BerechnenMenge(); });
    }
    filters.attachText(edtZusatz);
}

void SpritmixPage::buildBenzinPanel(KeyFilters& filters) {
    QWidget* panel = pnlBenzin;
    // The quantities stand further right than in the methanol grid (after
    // the longer "Mischung: 1 zu"), so the prices take the methanol grid's
    // quantity and price columns, clear of the unit "Liter".
    constexpr int quantityX = 100, priceLiterX = methanolQuantityX, priceX = methanolPriceX;
    const int mischungY = topRowY + rowStep, benzinHeadY = mischungY + rowStep + 6;
    const int benzinY = benzinHeadY + 15, oelY = benzinY + rowStep;

    placeLabel(panel, "lblMengeBenzin", QStringLiteral("Gesamtmenge:"), labelX, topRowY + 3);
    edtMengeGesamtBenzin =
        placeEdit(panel, "edtMengeGesamtBenzin", quantityX, topRowY, fieldWidth, fieldHeight, {});
    edtMengeGesamtBenzin->setText(QStringLiteral("5"));
    placeLabel(panel, "lblSpritmixGesamtLiter", QStringLiteral("Liter"), quantityX + fieldWidth + 3,
               topRowY + 3);
    placeLabel(panel, "lblMischung", QStringLiteral("Mischung: 1 zu"), labelX, mischungY + 3);
    edtMischung =
        placeEdit(panel, "edtMischung", quantityX, mischungY, fieldWidth, fieldHeight, {});
    edtMischung->setText(QStringLiteral("50"));
    setArrowPointer(edtMischung);

    placeLabel(panel, "lblSpritmixPreisLiter", QStringLiteral("Preis/Liter"), priceLiterX,
               benzinHeadY);
    placeLabel(panel, "lblSpritmixBenzinPreis", QStringLiteral("Preis"), priceX, benzinHeadY);

    placeLabel(panel, "lblBenzin", QStringLiteral("Benzin:"), labelX, benzinY + 3);
    edtMengeBenzin =
        computed(panel, "edtMengeBenzin", quantityX, benzinY, FieldRole::Quantity, {}, false);
    placeLabel(panel, "lblSpritmixBenzinLiter", QStringLiteral("Liter"), quantityX + fieldWidth + 3,
               benzinY + 3);
    edtPreisLiterBenzin =
        placeEdit(panel, "edtPreisLiterBenzin", priceLiterX, benzinY, fieldWidth, fieldHeight, {});
    edtPreisBenzin = computed(panel, "edtPreisBenzin", priceX, benzinY, FieldRole::Price, {}, true);
    edtPreisBenzin->setText(QStringLiteral("0"));

    placeLabel(panel, "lblOelBenzin", QStringLiteral("Öl:"), labelX, oelY + 3);
    edtMengeOelBenzin =
        computed(panel, "edtMengeOelBenzin", quantityX, oelY, FieldRole::Quantity, {}, false);
    placeLabel(panel, "lblSpritmixOelLiter", QStringLiteral("Liter"), quantityX + fieldWidth + 3,
               oelY + 3);
    edtPreisLiterOel =
        placeEdit(panel, "edtPreisLiterOel", priceLiterX, oelY, fieldWidth, fieldHeight, {});
    edtPreisOelBenzin =
        computed(panel, "edtPreisOelBenzin", priceX, oelY, FieldRole::Price, {}, true);
    edtPreisOelBenzin->setText(QStringLiteral("0"));

    // The two computed quantities run the recompute too: the nested pass
    // writes the same texts and so ends by itself.
    for (platform::Edit* field :
         {edtMengeGesamtBenzin, edtMischung, edtMengeBenzin, edtMengeOelBenzin}) {
        filters.attachNumber(field);
        field->setOnChange([this] { BerechnenMenge(); });
    }
    for (platform::Edit* price : {edtPreisLiterBenzin, edtPreisLiterOel}) {
        filters.attachPrice(price);
        price->setOnChange([this] { BerechnenMenge(); });
    }
}

void SpritmixPage::bindTexts() {
    using F = calc::FuelMixField;
    const std::pair<F, platform::Edit*> fields[] = {
        {F::MengeGesamtMethanol, edtMengeGesamtMethanol},
        {F::ProzentOel, edtProzentOel},
        {F::ProzentNitro, edtProzentNitro},
        {F::ProzentZusatz, edtProzentZusatz},
        {F::PreisMethanol, edtPreisMethanol},
        {F::PreisOel, edtPreisOel},
        {F::PreisNitro, edtPreisNitro},
        {F::PreisZusatz, edtPreisZusatz},
        {F::ProzentMethanol, edtProzentMethanol},
        {F::MengeMethanol, edtMengeMethanol},
        {F::MengeOel, edtMengeOel},
        {F::MengeNitro, edtMengeNitro},
        {F::MengeZusatz, edtMengeZusatz},
        {F::PreisMengeMethanol, edtPreisMengeMethanol},
        {F::PreisMengeOel, edtPreisMengeOel},
        {F::PreisMengeNitro, edtPreisMengeNitro},
        {F::PreisMengeZusatz, edtPreisMengeZusatz},
        {F::MengeGesamtBenzin, edtMengeGesamtBenzin},
        {F::Mischung, edtMischung},
        {F::PreisLiterBenzin, edtPreisLiterBenzin},
        {F::PreisLiterOel, edtPreisLiterOel},
        {F::MengeBenzin, edtMengeBenzin},
        {F::MengeOelBenzin, edtMengeOelBenzin},
        {F::PreisBenzin, edtPreisBenzin},
        {F::PreisOelBenzin, edtPreisOelBenzin},
    };
    for (const auto& [id, field] : fields)
        texts_.bind(id, field);
    texts_.bind(F::Gesamtpreis, lblGesamtpreis);
}

void SpritmixPage::BerechnenMenge() {
    calc::computeFuelMix(texts_, rbMethanol->isChecked(), numbers_.separator);
}

void SpritmixPage::rbMethanolClick() {
    pnlMethanol->show();
    pnlBenzin->hide();
    BerechnenMenge();
}

void SpritmixPage::rbBenzinClick() {
    pnlMethanol->hide();
    pnlBenzin->show();
    BerechnenMenge();
}

void SpritmixPage::applyBuiltInDefaults() {
    const std::string zero =
        numbers::formatPattern(0, numbers::Pattern::TwoFixed, numbers_.separator);
    for (platform::Edit* price : {edtPreisMethanol, edtPreisOel, edtPreisNitro, edtPreisZusatz,
                                  edtPreisLiterBenzin, edtPreisLiterOel})
        price->setTextUtf8(zero);
}

print::MixTableTexts SpritmixPage::printTexts() const {
    print::MixTableTexts t;
    t.title = platform::applicationTitle().toStdString();
    t.methanol = rbMethanol->isChecked();
    t.edtProzentMethanol = edtProzentMethanol->textUtf8();
    t.edtProzentOel = edtProzentOel->textUtf8();
    t.edtProzentNitro = edtProzentNitro->textUtf8();
    t.edtProzentZusatz = edtProzentZusatz->textUtf8();
    t.edtMengeGesamtMethanol = edtMengeGesamtMethanol->textUtf8();
    t.edtMengeMethanol = edtMengeMethanol->textUtf8();
    t.edtMengeOel = edtMengeOel->textUtf8();
    t.edtMengeNitro = edtMengeNitro->textUtf8();
    t.edtMengeZusatz = edtMengeZusatz->textUtf8();
    t.edtPreisMengeMethanol = edtPreisMengeMethanol->textUtf8();
    t.edtPreisMengeOel = edtPreisMengeOel->textUtf8();
    t.edtPreisMengeNitro = edtPreisMengeNitro->textUtf8();
    t.edtPreisMengeZusatz = edtPreisMengeZusatz->textUtf8();
    t.edtZusatz = edtZusatz->textUtf8();
    t.edtMischung = edtMischung->textUtf8();
    t.edtMengeGesamtBenzin = edtMengeGesamtBenzin->textUtf8();
    t.edtMengeBenzin = edtMengeBenzin->textUtf8();
    t.edtMengeOelBenzin = edtMengeOelBenzin->textUtf8();
    t.edtPreisBenzin = edtPreisBenzin->textUtf8();
    t.edtPreisOelBenzin = edtPreisOelBenzin->textUtf8();
    t.lblGesamtpreis = lblGesamtpreis->textUtf8();
    return t;
}

} // namespace trelvino::app
