// Capturing and applying the saved state, and the save itself.
#include "app/settings_binding.h"

#include <QTabWidget>
#include <filesystem>

#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "settings/ini_file.h"

namespace trelvino::app {

namespace {

void applyEngine(EnginePanel* panel, const settings::EngineState& e) {
    panel->rgKraftstoffart->setItemIndex(e.methanol ? 0 : 1);
    panel->rgArbeitsprinzip->setItemIndex(e.twoStroke ? 0 : 1);
    panel->edtHubraum->setTextUtf8(e.hubraum);
    panel->edtDrehzahl->setTextUtf8(e.drehzahl);
}

settings::EngineState captureEngine(const EnginePanel* panel) {
    return {panel->rgKraftstoffart->itemIndex() == 0, panel->rgArbeitsprinzip->itemIndex() == 0,
            panel->edtHubraum->textUtf8(), panel->edtDrehzahl->textUtf8()};
}

} // namespace

settings::WindowState captureWindowState(const Windows& windows) {
    const TfrmMain* main = windows.frmMain;
    const dialogs::TfrmOptionen* options = windows.frmOptionen;
    settings::WindowState s;
    s.tooltips = options->cbTooltips->isChecked();
    s.onTop = options->cbOnTop->isChecked();
    s.savePosition = options->cbFensterposition->isChecked();
    s.saveActiveTool = options->cbAktivesTool->isChecked();
    s.saveMotorzug = options->cbMotorzug->isChecked();
    s.saveSpritmix = options->cbSpritmix->isChecked();
    s.saveVerbrauch = options->cbSpritverbrauch->isChecked();
    s.left = main->frameGeometry().x();
    s.top = main->frameGeometry().y();
    s.activeTool = main->activePageIndex();

    const MotorzugPage* m = main->tabMotorzug;
    s.rumpfbreite = m->edtRumpfbreite->textUtf8();
    s.spantwinkel = m->edtSpantwinkel->textUtf8();
    s.einbaulaenge = m->edtEinbaulaenge->textUtf8();

    const SpritmixPage* x = main->tabSpritmix;
    s.methanol = x->rbMethanol->isChecked();
    s.mengeMethanol = x->edtMengeGesamtMethanol->textUtf8();
    s.prozentOel = x->edtProzentOel->textUtf8();
    s.prozentNitro = x->edtProzentNitro->textUtf8();
    s.prozentZusatz = x->edtProzentZusatz->textUtf8();
    s.preisMethanol = x->edtPreisMethanol->textUtf8();
    s.preisOel = x->edtPreisOel->textUtf8();
    s.preisNitro = x->edtPreisNitro->textUtf8();
    s.preisZusatz = x->edtPreisZusatz->textUtf8();
    s.zusatz = x->edtZusatz->textUtf8();
    s.mengeBenzin = x->edtMengeGesamtBenzin->textUtf8();
    s.mischung = x->edtMischung->textUtf8();
    s.preisBenzin = x->edtPreisLiterBenzin->textUtf8();
    s.preisOelBenzin = x->edtPreisLiterOel->textUtf8();

    s.engines[0] = captureEngine(main->tabSpritverbrauch->gbMotor1);
    s.engines[1] = captureEngine(main->tabSpritverbrauch->gbMotor2);
    return s;
}

void applyWindowState(Windows& windows, const settings::WindowState& s) {
    TfrmMain* main = windows.frmMain;
    dialogs::TfrmOptionen* options = windows.frmOptionen;
    options->cbTooltips->setChecked(s.tooltips);
    options->cbTooltipsClick(); // the hint switches follow, clicked or not
    options->cbOnTop->setChecked(s.onTop);
    main->Timer1Timer();
    options->cbFensterposition->setChecked(s.savePosition);
    main->move(s.left, s.top);
    options->cbAktivesTool->setChecked(s.saveActiveTool);
    main->setActivePageIndex(s.activeTool);

    options->cbMotorzug->setChecked(s.saveMotorzug);
    MotorzugPage* m = main->tabMotorzug;
    m->edtRumpfbreite->setTextUtf8(s.rumpfbreite);
    m->edtSpantwinkel->setTextUtf8(s.spantwinkel);
    m->edtEinbaulaenge->setTextUtf8(s.einbaulaenge);

    options->cbSpritmix->setChecked(s.saveSpritmix);
    SpritmixPage* x = main->tabSpritmix;
    (s.methanol ? x->rbMethanol : x->rbBenzin)->setChecked(true);
    x->edtMengeGesamtMethanol->setTextUtf8(s.mengeMethanol);
    x->edtProzentOel->setTextUtf8(s.prozentOel);
    x->edtProzentNitro->setTextUtf8(s.prozentNitro);
    x->edtProzentZusatz->setTextUtf8(s.prozentZusatz);
    x->edtPreisMethanol->setTextUtf8(s.preisMethanol);
    x->edtPreisOel->setTextUtf8(s.preisOel);
    x->edtPreisNitro->setTextUtf8(s.preisNitro);
    x->edtPreisZusatz->setTextUtf8(s.preisZusatz);
    x->edtZusatz->setTextUtf8(s.zusatz);
    x->edtMengeGesamtBenzin->setTextUtf8(s.mengeBenzin);
    x->edtMischung->setTextUtf8(s.mischung);
    x->edtPreisLiterBenzin->setTextUtf8(s.preisBenzin);
    x->edtPreisLiterOel->setTextUtf8(s.preisOelBenzin);

    options->cbSpritverbrauch->setChecked(s.saveVerbrauch);
    applyEngine(main->tabSpritverbrauch->gbMotor1, s.engines[0]);
    applyEngine(main->tabSpritverbrauch->gbMotor2, s.engines[1]);
}

void applyInitialValues(Windows& windows) {
    const std::filesystem::path path = settings::settingsPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        windows.frmMain->applyBuiltInDefaults();
        return;
    }
    // The default place: centred on a screen of the primary screen's size.
    const QPoint centred = platform::centredIn(QRect({0, 0}, platform::primaryScreen().size()),
                                               windows.frmMain->frameGeometry().size());
    applyWindowState(windows,
                     settings::readWindowState(settings::IniDocument::load(path),
                                               windows.frmMain->numbers().separator,
                                               centred.x(), centred.y()));
}

void saveSettings(const Windows& windows, bool withOptions) {
    const settings::WindowState state = captureWindowState(windows);
    const char separator = windows.frmMain->numbers().separator;
    settings::updateIniFile(settings::settingsPath(), [&](settings::IniDocument& file) {
        settings::writeWindowState(file, state, withOptions, separator);
    });
}

} // namespace trelvino::app
