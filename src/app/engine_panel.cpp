// The controls of one engine and its recompute.
#include "app/engine_panel.h"

#include "app/key_filters.h"
#include "app/page_builder.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {
// The controls' names carry the engine's number; the second displacement
// label is spelt as the window has always named it.
QByteArray name(const char* base, int number) {
    return QByteArray(base) + QByteArray::number(number);
}

// The result keeps clear of the box's right frame line.
constexpr int resultInset = 4;
} // namespace

EnginePanel::EnginePanel(QWidget* page, int number, const NumberContext& numbers,
                         KeyFilters& filters)
    : QGroupBox(QStringLiteral(" Motor %1 ").arg(number), page), numbers_(numbers) {
    setObjectName(QString::fromLatin1(name("gbMotor", number)));
    setGeometry(number == 1 ? 4 : 208, 4, 197, 196);

    rgKraftstoffart = new platform::RadioGroup(
        this, name("rgKraftstoffart", number).constData(), QStringLiteral(" Kraftstoffart "),
        {QStringLiteral("Methanol"), QStringLiteral("Benzin")});
    rgKraftstoffart->setGeometry(8, 18, 88, 62);
    platform::setHint(rgKraftstoffart, QStringLiteral("Art des verwendeten Kraftstoffs"));
    rgArbeitsprinzip = new platform::RadioGroup(
        this, name("rgArbeitsprinzip", number).constData(), QStringLiteral(" Arbeitsprinzip "),
        {QStringLiteral("2-Takt"), QStringLiteral("4-Takt")});
    rgArbeitsprinzip->setGeometry(101, 18, 88, 62);
    platform::setHint(rgArbeitsprinzip, QStringLiteral("Arbeitsprinzip des Motors"));
    for (platform::RadioGroup* group : {rgKraftstoffart, rgArbeitsprinzip}) {
        group->item(0)->setGeometry(8, 18, 76, 18);
        group->item(1)->setGeometry(8, 38, 76, 18);
        group->setItemIndex(0);
    }

    placeLabel(this, number == 1 ? "lblVerbrauchHubraum1" : "lblVerbauchHubraum2",
               QStringLiteral("Hubraum:"), 8, 95);
    edtHubraum = placeEdit(this, name("edtHubraum", number).constData(), 70, 92, 56, 21,
                           QStringLiteral("Hubraum des Motors in cm³"));
    placeLabel(this, name("lblVerbrauchccm", number).constData(), QStringLiteral("cm³"), 132, 95);
    placeLabel(this, name("lblVerbrauchDrehzahl", number).constData(), QStringLiteral("Drehzahl:"),
               8, 121);
    edtDrehzahl = placeEdit(this, name("edtDrehzahl", number).constData(), 70, 118, 56, 21,
                            QStringLiteral("Mittlere Drehzahl des Motors"));
    placeLabel(this, name("lblVerbrauch1min", number).constData(), QStringLiteral("1/min"), 132,
               121);
    const QByteArray resultName = name("lblVerbrauch", number);
    lblVerbrauch =
        placeLabel(this, resultName.constData(), QString::fromLatin1(resultName), 8, 160);
    platform::setHint(lblVerbrauch, QStringLiteral("Durchschnittlicher Verbrauch des Motors"));
    lblVerbrauch->setRightBound(this, resultInset); // within the engine's box

    if (number == 2)
        edtHubraum->setText(QStringLiteral("15"));
    edtDrehzahl->setText(number == 1 ? QStringLiteral("10000") : QStringLiteral("6000"));

    filters.attachNumber(edtHubraum);
    filters.attachSpeed(edtDrehzahl);
    for (platform::Edit* field : {edtHubraum, edtDrehzahl})
        field->setOnChange([this] { Berechnen(); });
    for (platform::RadioGroup* group : {rgKraftstoffart, rgArbeitsprinzip})
        group->setOnClick([this] { Berechnen(); });

    using F = calc::ConsumptionField;
    texts_.bind(F::Hubraum, edtHubraum);
    texts_.bind(F::Drehzahl, edtDrehzahl);
    texts_.bind(F::Verbrauch, lblVerbrauch);
}

void EnginePanel::Berechnen() {
    const auto fuel = rgKraftstoffart->itemIndex() == 1 ? calc::Fuel::Benzin : calc::Fuel::Methanol;
    const auto principle = rgArbeitsprinzip->itemIndex() == 1 ? calc::Principle::FourStroke
                                                              : calc::Principle::TwoStroke;
    calc::computeConsumption(texts_, fuel, principle, numbers_.separator);
}

} // namespace trelvino::app
