// The fuel consumption page.
#include "app/spritverbrauch_page.h"

#include <QPushButton>

#include "app/page_builder.h"
#include "numbers/number_text.h"

namespace trelvino::app {

SpritverbrauchPage::SpritverbrauchPage(QWidget* parent, const NumberContext& numbers,
                                       KeyFilters& filters)
    : QWidget(parent), numbers_(numbers) {
    setObjectName(QStringLiteral("tabSpritverbrauch"));
    gbMotor1 = new EnginePanel(this, 1, numbers, filters);
    gbMotor2 = new EnginePanel(this, 2, numbers, filters);
    // Creation order is the tab order: engine 1, then engine 2; within each
    // engine fuel, principle, displacement, speed.
    btnHilfeSpritverbrauch =
        placeButton(this, "btnHilfeSpritverbrauch", QStringLiteral("Hilfe"), 328, 208, 73, 25,
                    QStringLiteral("Hilfe zu Spriverbrauch"));
}

void SpritverbrauchPage::applyBuiltInDefaults() {
    gbMotor1->edtHubraum->setTextUtf8(numbers::formatGeneral(6.5L, numbers_.separator));
}

} // namespace trelvino::app
