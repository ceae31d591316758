// The fuel consumption tool's tab page: two engines side by side.
#pragma once

#include <QWidget>

#include "app/engine_panel.h"

class QPushButton;

namespace trelvino::app {

class SpritverbrauchPage : public QWidget {
    Q_OBJECT
public:
    SpritverbrauchPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters);

    void BerechnenVerbrauch1() { gbMotor1->Berechnen(); }
    void BerechnenVerbrauch2() { gbMotor2->Berechnen(); }
    // Engine 1's displacement at 6.5 in the general form.
    void applyBuiltInDefaults();
    // Both engines' part of the saved state, engine 1 first.
    void captureState(settings::WindowState& state) const;
    void applyState(const settings::WindowState& state);

    EnginePanel* gbMotor1;
    EnginePanel* gbMotor2;
    QPushButton* btnHilfeSpritverbrauch;
};

} // namespace trelvino::app
