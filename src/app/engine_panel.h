// One engine of the fuel consumption page: its group box with the fuel and
// working-principle groups, displacement and speed, and the result label.
// Both engines are this class with their own controls.
#pragma once

#include <QGroupBox>

#include "app/control_texts.h"
#include "app/number_context.h"
#include "calc/consumption.h"

namespace trelvino::app {

class KeyFilters;

class EnginePanel : public QGroupBox {
    Q_OBJECT
public:
    // `number` is 1 or 2: it names the controls and chooses the side.
    EnginePanel(QWidget* page, int number, const NumberContext& numbers, KeyFilters& filters);

    // Recomputes this engine's result from its four controls only.
    void Berechnen();

    platform::RadioGroup* rgKraftstoffart;
    platform::RadioGroup* rgArbeitsprinzip;
    platform::Edit* edtHubraum;
    platform::Edit* edtDrehzahl;
    platform::Label* lblVerbrauch;

private:
    const NumberContext& numbers_;
    ControlTexts<calc::ConsumptionField> texts_;
};

} // namespace trelvino::app
