// The thrust-line offsets: the tangent of the angle times the width and
// times the installation length.
#include "calc/thrust_line.h"

#include "calc/field_reading.h"
#include "numbers/translation.h"

namespace trelvino::calc {
namespace {

using numbers::Extended;

// (pi x degrees) / 180 in extended precision, each step rounded, then the tangent.
Extended tangentOfDegrees(float degrees) {
    const Extended piTimesAngle = numbers::mul(numbers::pi, degrees);
    const Extended radians = numbers::div(piTimesAngle, 180);
    return numbers::tan(radians);
}

std::string offsetCaption(Extended offset, char separator) {
    return text::substitute(
        text::translate("Motorzug", "%1 mm"),
        {numbers::formatPattern(offset, numbers::Pattern::OneOptional, separator)});
}

} // namespace

void computeThrustLine(Texts<ThrustLineField>& texts, char separator) {
    using F = ThrustLineField;
    if (anyEmpty(texts, {F::Spantwinkel, F::Rumpfbreite, F::Einbaulaenge}))
        return;
    const float angle = readSingle(texts, F::Spantwinkel, separator);
    const float width = readSingle(texts, F::Rumpfbreite, separator);
    const float length = readSingle(texts, F::Einbaulaenge, separator);

    // Both offsets use the same tangent; computing it twice would give the
    // same value, so it is computed once, before the first caption is written.
    const Extended tangent = tangentOfDegrees(angle);
    const Extended vk = numbers::mul(tangent, width);
    texts.set(F::VersatzVK, offsetCaption(vk, separator));
    const Extended vm = numbers::mul(tangent, length);
    texts.set(F::VersatzVM, offsetCaption(vm, separator));
}

} // namespace trelvino::calc
