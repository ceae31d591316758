// The consumption estimate: displacement x speed / (strokes x air per fuel).
#include "calc/consumption.h"

#include "calc/field_reading.h"
#include "numbers/translation.h"

namespace trelvino::calc {
namespace {

using numbers::Extended;

// Volume of air that burns one volume of fuel at the ideal mixture.
float airPerFuel(engine::Fuel fuel) {
    return fuel == engine::Fuel::Benzin ? 8940.0f : 4127.0f;
}

// Revolutions per intake: 1 for a two-stroke, 2 for a four-stroke engine.
float revolutionsPerIntake(engine::Principle principle) {
    return static_cast<float>(static_cast<int>(principle) + 1);
}

} // namespace

void computeConsumption(Texts<ConsumptionField>& texts, engine::Fuel fuel,
                        engine::Principle principle, char separator) {
    using F = ConsumptionField;
    if (anyEmpty(texts, {F::Hubraum, F::Drehzahl}))
        return;
    const float k = airPerFuel(fuel);
    const float n = revolutionsPerIntake(principle);
    const float displacement = readSingle(texts, F::Hubraum, separator);
    const float speed = readSingle(texts, F::Drehzahl, separator);

    const Extended perAir = numbers::div(1.0f, k);
    const float perRevolution = numbers::toSingle(numbers::mul(perAir, displacement));
    const Extended perMinuteAllRevolutions = numbers::mul(perRevolution, speed);
    const float rate = numbers::toSingle(numbers::div(perMinuteAllRevolutions, n));

    texts.set(
        F::Verbrauch,
        text::substitute(text::translate("Spritverbrauch", "Verbrauch: %1 ccm / Minute"),
                         {numbers::formatPattern(rate, numbers::Pattern::TwoOptional, separator)}));
}

} // namespace trelvino::calc
