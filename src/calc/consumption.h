// The fuel consumption tool: a rough consumption in ccm per minute for one
// engine. Both engines of the page use this with their own controls.
#pragma once

#include "calc/texts.h"

namespace trelvino::calc {

enum class ConsumptionField { Hubraum, Drehzahl, Verbrauch /* result caption */, Count };

enum class Fuel { Methanol = 0, Benzin = 1 };           // item index of the fuel group
enum class Principle { TwoStroke = 0, FourStroke = 1 }; // item index of the principle group

void computeConsumption(Texts<ConsumptionField>& texts, Fuel fuel, Principle principle,
                        char separator);

} // namespace trelvino::calc
