// The fuel mix tool's tab page: the fuel kind, the methanol and gasoline
// panels, the total-price status line, and the recompute BerechnenMenge.
#pragma once

#include <QWidget>

#include "app/control_texts.h"
#include "app/field_table.h"
#include "app/number_context.h"
#include "calc/fuel_mix.h"
#include "print/mix_table_texts.h"

class QFrame;
class QPushButton;

namespace trelvino::app {

class KeyFilters;

class SpritmixPage : public QWidget {
    Q_OBJECT
public:
    SpritmixPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters);

    void BerechnenMenge();
    void rbMethanolClick();
    void rbBenzinClick();
    // The six prices per litre at 0 in the currency pattern.
    void applyBuiltInDefaults();
    // The page's part of the saved state: the kind and the kept fields.
    void captureState(settings::WindowState& state) const;
    void applyState(const settings::WindowState& state);
    engine::Fuel fuel() const;
    // The displayed texts the printed table copies.
    print::MixTableTexts printTexts() const;

    platform::RadioButton* rbMethanol;
    platform::RadioButton* rbBenzin;
    QFrame* pnlMethanol;
    QFrame* pnlBenzin;
    platform::Edit* edtMengeGesamtMethanol;
    platform::Edit* edtProzentMethanol;
    platform::Edit* edtPreisMethanol;
    platform::Edit* edtMengeMethanol;
    platform::Edit* edtPreisMengeMethanol;
    platform::Edit* edtProzentOel;
    platform::Edit* edtPreisOel;
    platform::Edit* edtMengeOel;
    platform::Edit* edtPreisMengeOel;
    platform::Edit* edtProzentNitro;
    platform::Edit* edtPreisNitro;
    platform::Edit* edtMengeNitro;
    platform::Edit* edtPreisMengeNitro;
    platform::Edit* edtZusatz;
    platform::Edit* edtProzentZusatz;
    platform::Edit* edtPreisZusatz;
    platform::Edit* edtMengeZusatz;
    platform::Edit* edtPreisMengeZusatz;
    platform::Edit* edtMengeGesamtBenzin;
    platform::Edit* edtMischung;
    platform::Edit* edtMengeBenzin;
    platform::Edit* edtPreisLiterBenzin;
    platform::Edit* edtPreisBenzin;
    platform::Edit* edtMengeOelBenzin;
    platform::Edit* edtPreisLiterOel;
    platform::Edit* edtPreisOelBenzin;
    platform::Label* lblGesamtpreis;
    QPushButton* btnDrucken;
    QPushButton* btnHilfeSpritmix;

private:
    struct MethanolRow;
    void buildMethanolPanel();
    void buildBenzinPanel();
    void placeMethanolRow(QWidget* panel, int y, const MethanolRow& row);

    const NumberContext& numbers_;
    FieldTable<SpritmixPage, calc::FuelMixField> fields_;
    ControlTexts<calc::FuelMixField> texts_;
};

} // namespace trelvino::app
