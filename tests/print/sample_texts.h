// The fuel mix texts the printout tests print: the methanol example mix
// (its optional rows chosen by the two shares) and the gasoline example.
#pragma once

#include <string>

#include "print/mix_table_texts.h"
#include "program_title.h"

namespace trelvino::test {

inline print::MixTableTexts methanolTexts(const std::string& nitro, const std::string& additive) {
    print::MixTableTexts t;
    t.title = programTitle();
    t.fuel = engine::Fuel::Methanol;
    t.edtMengeGesamtMethanol = "5";
    t.edtProzentMethanol = "70";
    t.edtProzentOel = "18";
    t.edtProzentNitro = nitro;
    t.edtProzentZusatz = additive;
    t.edtMengeMethanol = "3,5";
    t.edtMengeOel = "0,9";
    t.edtMengeNitro = "0,5";
    t.edtMengeZusatz = "0,1";
    t.edtPreisMengeMethanol = "8,75";
    t.edtPreisMengeOel = "10,80";
    t.edtPreisMengeNitro = "20,00";
    t.edtPreisMengeZusatz = "2,00";
    t.edtZusatz = "Zusatz";
    t.lblGesamtpreis = "Gesamtpreis: 41,55";
    return t;
}

inline print::MixTableTexts gasolineTexts() {
    print::MixTableTexts t;
    t.title = programTitle();
    t.fuel = engine::Fuel::Benzin;
    t.edtMengeGesamtBenzin = "5";
    t.edtMischung = "50";
    t.edtMengeBenzin = "4,9";
    t.edtMengeOelBenzin = "0,1";
    t.edtPreisBenzin = "7,35";
    t.edtPreisOelBenzin = "1,00";
    t.lblGesamtpreis = "Gesamtpreis: 8,35";
    return t;
}

} // namespace trelvino::test
