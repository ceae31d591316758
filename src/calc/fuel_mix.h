// The fuel mix tool: quantities and prices of a methanol glow fuel or of a
// gasoline two-stroke mix, and the total price.
#pragma once

#include "calc/texts.h"
#include "engine/fuel.h"

namespace trelvino::calc {

enum class FuelMixField {
    // methanol panel inputs
    MengeGesamtMethanol,
    ProzentOel,
    ProzentNitro,
    ProzentZusatz,
    PreisMethanol,
    PreisOel,
    PreisNitro,
    PreisZusatz,
    // methanol panel outputs
    ProzentMethanol,
    MengeMethanol,
    MengeOel,
    MengeNitro,
    MengeZusatz,
    PreisMengeMethanol,
    PreisMengeOel,
    PreisMengeNitro,
    PreisMengeZusatz,
    // gasoline panel inputs
    MengeGesamtBenzin,
    Mischung,
    PreisLiterBenzin,
    PreisLiterOel,
    // gasoline panel outputs (the two quantities are read back for pricing)
    MengeBenzin,
    MengeOelBenzin,
    PreisBenzin,
    PreisOelBenzin,
    // shared
    Gesamtpreis, // caption of the total-price label
    Count
};

// Computes the selected mix in the order of reads and writes the window
// relies on: partial writes stay when an error (numbers::Error) ends it.
void computeFuelMix(Texts<FuelMixField>& texts, engine::Fuel fuel, char separator);

} // namespace trelvino::calc
