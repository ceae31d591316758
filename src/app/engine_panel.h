// One engine of the fuel consumption page: its group box with the fuel and
// working-principle groups, displacement and speed, and the result label.
// Both engines are this class with their own controls.
#pragma once

#include <QGroupBox>

#include "app/control_texts.h"
#include "app/field_table.h"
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
    // The kept fields that start empty at their defaults (a first start
    // without a file).
    void applyBuiltInDefaults();
    // This engine's part of the saved state.
    void captureState(settings::WindowState& state) const;
    void applyState(const settings::WindowState& state);

    engine::Fuel fuel() const;
    engine::Principle principle() const;

    platform::RadioGroup* rgKraftstoffart;
    platform::RadioGroup* rgArbeitsprinzip;
    platform::Edit* edtHubraum;
    platform::Edit* edtDrehzahl;
    platform::Label* lblVerbrauch;

private:
    const NumberContext& numbers_;
    const int number_;
    FieldTable<EnginePanel, calc::ConsumptionField> fields_;
    ControlTexts<calc::ConsumptionField> texts_;
};

} // namespace trelvino::app
