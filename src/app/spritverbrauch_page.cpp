// The fuel consumption page.
#include "app/spritverbrauch_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/page_builder.h"

namespace trelvino::app {

// Puts two engine panels on one page and passes page-wide requests on to both, engine 1 first. The
// page keeps no values itself: input, calculation and stored state belong to the panels, told
// apart by the number 1 or 2 they are built with. Both must exist before a request arrives.
SpritverbrauchPage::SpritverbrauchPage(QWidget* parent, const NumberContext& numbers,
                                       KeyFilters& filters)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tabSpritverbrauch"));
    gbMotor1 = new EnginePanel(this, 1, numbers, filters);
    gbMotor2 = new EnginePanel(this, 2, numbers, filters);
    // Creation order is the tab order: engine 1, then engine 2; within each
    // engine fuel, principle, displacement, speed.
    btnHilfeSpritverbrauch =
        placeButton(this, "btnHilfeSpritverbrauch",
                    QCoreApplication::translate("SpritverbrauchPage", "Hilfe"), 328, 208, 73, 25,
                    QCoreApplication::translate("SpritverbrauchPage", "Hilfe zu Spriverbrauch"));
}

void SpritverbrauchPage::applyBuiltInDefaults() {
    // Each panel decides by itself what its defaults are.
    for (EnginePanel* engine : {gbMotor1, gbMotor2})
        engine->applyBuiltInDefaults();
}

void SpritverbrauchPage::captureState(settings::WindowState& state) const {
    // The two panels write into the same state object, one after the other.
    for (const EnginePanel* engine : {gbMotor1, gbMotor2})
        engine->captureState(state);
}

void SpritverbrauchPage::applyState(const settings::WindowState& state) {
    for (EnginePanel* engine : {gbMotor1, gbMotor2})
        engine->applyState(state);
}

} // namespace trelvino::app
