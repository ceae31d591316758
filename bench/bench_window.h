// The benchmarks' window: the real main window started as the program
// starts, up to its first activation, and the inputs the recompute
// benchmarks change between two passes so that every pass writes new
// results.
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "app/spritmix_page.h"
#include "platform/controls.h"

namespace trelvino::bench {

// The window runs offscreen unless QT_QPA_PLATFORM says otherwise; called
// before the application object is made.
inline void offscreenUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program's windows started, and their first activation done (it
// fills in the initial values); run by hand when none comes within 5 s.
inline app::TfrmMain& startedMainWindow(app::Application& program) {
    program.start();
    app::TfrmMain& main = *program.windows().frmMain;
    QElapsedTimer waited;
    waited.start();
    while (!main.initialValuesApplied() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!main.initialValuesApplied())
        main.FormActivate();
    return main;
}

// Every price and the oil share filled in, so that the fuel mix writes all
// its quantities and prices.
inline void priceTheMix(app::SpritmixPage& mix) {
    for (platform::Edit* price :
         {mix.edtPreisMethanol, mix.edtPreisOel, mix.edtPreisNitro, mix.edtPreisZusatz,
          mix.edtPreisLiterBenzin, mix.edtPreisLiterOel})
        price->setTextUtf8("2,50");
    mix.edtProzentOel->setTextUtf8("18");
}

// A field's text changed with its change handler held back, so that only
// the recompute called afterwards runs.
inline void setQuietly(platform::Edit* field, const char* text) {
    const bool was = field->blockSignals(true);
    field->setTextUtf8(text);
    field->blockSignals(was);
}

// Two inputs taken in turns: every pass computes and writes new results.
inline const char* widthFor(int run) {
    return run % 2 == 0 ? "60" : "50";
}
inline const char* mixTotalFor(int run) {
    return run % 2 == 0 ? "5" : "4";
}
inline const char* speedFor(int run) {
    return run % 2 == 0 ? "12000" : "10000";
}

} // namespace trelvino::bench
