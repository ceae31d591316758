// The fuel consumption tool: a rough consumption in ccm per minute for one
// engine. Both engines of the page use this with their own controls.
#pragma once

#include "calc/texts.h"
#include "engine/fuel.h"

namespace trelvino::calc {

enum class ConsumptionField { Hubraum, Drehzahl, Verbrauch /* result caption */, Count };

void computeConsumption(Texts<ConsumptionField>& texts, engine::Fuel fuel,
                        engine::Principle principle, char separator);

} // namespace trelvino::calc
