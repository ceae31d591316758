// The texts the fuel mix tab displays at the moment of printing, copied
// field by field; the printed table shows them as they are.
#pragma once

#include <string>

namespace trelvino::print {

struct MixTableTexts {
    std::string title;    // the application title, printed above the table
    bool methanol = true; // rbMethanol checked; otherwise the gasoline mix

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

    // Caption of the total-price label, "Gesamtpreis: " and the total.
    std::string lblGesamtpreis;
};

} // namespace trelvino::print
