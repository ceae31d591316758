// The fuel mix: the methanol glow fuel by shares, the gasoline mix by ratio.
#include "calc/fuel_mix.h"

#include "calc/field_reading.h"
#include "numbers/translation.h"

namespace trelvino::calc {
namespace {

using F = FuelMixField;
using numbers::Extended;
using numbers::Pattern;

std::string quantityText(float quantity, char separator) {
    return numbers::formatPattern(quantity, Pattern::TwoOptional, separator);
}

std::string priceText(Extended price, char separator) {
    return numbers::formatPattern(price, Pattern::TwoFixed, separator);
}

// The label is read back by the printout, which takes the total out of it.
void writeTotal(Texts<FuelMixField>& texts, Extended total, char separator) {
    texts.set(F::Gesamtpreis,
              text::substitute(engine::totalPriceCaption(), {priceText(total, separator)}));
}

// A component's quantity: the total divided by 100, times its share.
float shareOf(float total, float percent) {
    const Extended hundredth = numbers::div(total, 100.0f);
    return numbers::toSingle(numbers::mul(hundredth, percent));
}

// Price of a quantity at the price per litre in a field.
float priceOf(const Texts<FuelMixField>& texts, F pricePerLitre, float quantity, char separator) {
    const Extended perLitre = readField(texts, pricePerLitre, separator);
    return numbers::toSingle(numbers::mul(perLitre, quantity));
}

void computeMethanol(Texts<FuelMixField>& texts, char separator) {
    if (anyEmpty(texts, {F::MengeGesamtMethanol, F::ProzentOel, F::ProzentNitro, F::ProzentZusatz,
                         F::PreisMethanol, F::PreisOel, F::PreisNitro, F::PreisZusatz}))
        return;
    const float total = readSingle(texts, F::MengeGesamtMethanol, separator);
    const float oilShare = readSingle(texts, F::ProzentOel, separator);
    const float nitroShare = readSingle(texts, F::ProzentNitro, separator);
    const float additiveShare = readSingle(texts, F::ProzentZusatz, separator);

    const Extended withoutOil = numbers::sub(100.0f, oilShare);
    const Extended withoutNitro = numbers::sub(withoutOil, nitroShare);
    const float methanolShare = numbers::toSingle(numbers::sub(withoutNitro, additiveShare));

    const float oil = shareOf(total, oilShare);
    const float nitro = shareOf(total, nitroShare);
    const float additive = shareOf(total, additiveShare);
    // Methanol is what remains of the total, not the methanol share of it.
    const Extended lessOil = numbers::sub(total, oil);
    const Extended lessNitro = numbers::sub(lessOil, nitro);
    const float methanol = numbers::toSingle(numbers::sub(lessNitro, additive));

    texts.set(F::ProzentMethanol, numbers::formatGeneral(methanolShare, separator));
    texts.set(F::MengeOel, quantityText(oil, separator));
    texts.set(F::MengeNitro, quantityText(nitro, separator));
    texts.set(F::MengeZusatz, quantityText(additive, separator));
    texts.set(F::MengeMethanol, quantityText(methanol, separator));

    // Priced on the single-precision quantities, not on the texts shown.
    const float methanolPrice = priceOf(texts, F::PreisMethanol, methanol, separator);
    const float oilPrice = priceOf(texts, F::PreisOel, oil, separator);
    const float nitroPrice = priceOf(texts, F::PreisNitro, nitro, separator);
    const float additivePrice = priceOf(texts, F::PreisZusatz, additive, separator);

    texts.set(F::PreisMengeMethanol, priceText(methanolPrice, separator));
    texts.set(F::PreisMengeOel, priceText(oilPrice, separator));
    texts.set(F::PreisMengeNitro, priceText(nitroPrice, separator));
    texts.set(F::PreisMengeZusatz, priceText(additivePrice, separator));

    const Extended methanolAndOil = numbers::add(methanolPrice, oilPrice);
    const Extended withNitro = numbers::add(methanolAndOil, nitroPrice);
    writeTotal(texts, numbers::add(withNitro, additivePrice), separator);
}

void computeGasoline(Texts<FuelMixField>& texts, char separator) {
    if (anyEmpty(texts, {F::MengeGesamtBenzin, F::Mischung, F::PreisLiterBenzin, F::PreisLiterOel}))
        return;
    const float total = readSingle(texts, F::MengeGesamtBenzin, separator);
    const Extended ratio = readField(texts, F::Mischung, separator);
    const float parts = numbers::toSingle(numbers::add(ratio, 1.0f));

    const float oil = numbers::toSingle(numbers::div(total, parts));
    const float gasoline = numbers::toSingle(numbers::sub(total, oil));

    // Both quantity fields recompute the mix when their text changes, so a
    // nested pass may run inside each of these two writes.
    texts.set(F::MengeBenzin, quantityText(gasoline, separator));
    texts.set(F::MengeOelBenzin, quantityText(oil, separator));

    // Priced on the quantities as now shown, rounded to two places.
    const Extended shownOil = readField(texts, F::MengeOelBenzin, separator);
    const float oilPrice =
        numbers::toSingle(numbers::mul(shownOil, readField(texts, F::PreisLiterOel, separator)));
    const Extended shownGasoline = readField(texts, F::MengeBenzin, separator);
    const float gasolinePrice = numbers::toSingle(
        numbers::mul(shownGasoline, readField(texts, F::PreisLiterBenzin, separator)));

    texts.set(F::PreisBenzin, priceText(gasolinePrice, separator));
    texts.set(F::PreisOelBenzin, priceText(oilPrice, separator));

    writeTotal(texts, numbers::add(oilPrice, gasolinePrice), separator);
}

} // namespace

void computeFuelMix(Texts<FuelMixField>& texts, engine::Fuel fuel, char separator) {
    if (fuel == engine::Fuel::Methanol)
        computeMethanol(texts, separator);
    else
        computeGasoline(texts, separator);
}

} // namespace trelvino::calc
