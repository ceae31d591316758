// The texts the fuel mix tab displays at the moment of printing, copied
// field by field; the printed table shows them as they are.
#pragma once

#include <string>
#include <string_view>

#include "engine/fuel.h"

namespace trelvino::print {

struct MixTableTexts {
    std::string title;                          // the application title, printed above the table
    engine::Fuel fuel = engine::Fuel::Methanol; // the mix the tab shows

    // Methanol panel.
    std::string edtProzentMethanol;
    std::string edtProzentOel;
    std::string edtProzentNitro;
    std::string edtProzentZusatz;
    std::string edtMengeGesamtMethanol;
    std::string edtMengeMethanol;
    std::string edtMengeOel;
    std::string edtMengeNitro;
    std::string edtMengeZusatz;
    std::string edtPreisMengeMethanol;
    std::string edtPreisMengeOel;
    std::string edtPreisMengeNitro;
    std::string edtPreisMengeZusatz;
    std::string edtZusatz; // the additive's name

    // Gasoline panel.
    std::string edtMischung;
    std::string edtMengeGesamtBenzin;
    std::string edtMengeBenzin;
    std::string edtMengeOelBenzin;
    std::string edtPreisBenzin;
    std::string edtPreisOelBenzin;

    // Caption of the total-price label, engine::totalPricePrefix and the total.
    std::string lblGesamtpreis;
};

// The printed texts by the name of the control that shows them.
struct MixTableField {
    std::string_view name;
    std::string MixTableTexts::*text;
};

inline constexpr MixTableField mixTableFields[] = {
    {"edtProzentMethanol", &MixTableTexts::edtProzentMethanol},
    {"edtProzentOel", &MixTableTexts::edtProzentOel},
    {"edtProzentNitro", &MixTableTexts::edtProzentNitro},
    {"edtProzentZusatz", &MixTableTexts::edtProzentZusatz},
    {"edtMengeGesamtMethanol", &MixTableTexts::edtMengeGesamtMethanol},
    {"edtMengeMethanol", &MixTableTexts::edtMengeMethanol},
    {"edtMengeOel", &MixTableTexts::edtMengeOel},
    {"edtMengeNitro", &MixTableTexts::edtMengeNitro},
    {"edtMengeZusatz", &MixTableTexts::edtMengeZusatz},
    {"edtPreisMengeMethanol", &MixTableTexts::edtPreisMengeMethanol},
    {"edtPreisMengeOel", &MixTableTexts::edtPreisMengeOel},
    {"edtPreisMengeNitro", &MixTableTexts::edtPreisMengeNitro},
    {"edtPreisMengeZusatz", &MixTableTexts::edtPreisMengeZusatz},
    {"edtZusatz", &MixTableTexts::edtZusatz},
    {"edtMischung", &MixTableTexts::edtMischung},
    {"edtMengeGesamtBenzin", &MixTableTexts::edtMengeGesamtBenzin},
    {"edtMengeBenzin", &MixTableTexts::edtMengeBenzin},
    {"edtMengeOelBenzin", &MixTableTexts::edtMengeOelBenzin},
    {"edtPreisBenzin", &MixTableTexts::edtPreisBenzin},
    {"edtPreisOelBenzin", &MixTableTexts::edtPreisOelBenzin},
    {"lblGesamtpreis", &MixTableTexts::lblGesamtpreis},
};

} // namespace trelvino::print
