// The thrust-line offset tool's tab page and its recompute BerechnenSturz.
#pragma once

#include <QWidget>

#include "app/control_texts.h"
#include "app/field_table.h"
#include "app/number_context.h"
#include "calc/thrust_line.h"

class QPushButton;

namespace trelvino::app {

class KeyFilters;

class MotorzugPage : public QWidget {
    Q_OBJECT
public:
    MotorzugPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters);

    // Reads the three inputs and writes VK, then VM.
    void BerechnenSturz();
    // The three inputs at their defaults (a first start without a file).
    void applyBuiltInDefaults();
    // The page's part of the saved state: its three inputs.
    void captureState(settings::WindowState& state) const;
    void applyState(const settings::WindowState& state);

    platform::Edit* edtRumpfbreite;
    platform::Edit* edtSpantwinkel;
    platform::Edit* edtEinbaulaenge;
    platform::Label* lblVersatzVK;
    platform::Label* lblVersatzVM;
    QPushButton* btnHilfeMotorzug;

private:
    const NumberContext& numbers_;
    FieldTable<MotorzugPage, calc::ThrustLineField> fields_;
    ControlTexts<calc::ThrustLineField> texts_;
};

} // namespace trelvino::app
