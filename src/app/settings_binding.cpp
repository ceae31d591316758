// Capturing and applying the saved state, and the save itself.
#include "app/settings_binding.h"

#include <QTabWidget>
#include <array>
#include <filesystem>
#include <new>
#include <optional>
#include <utility>

#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "settings/ini_file.h"
#include "settings/ini_replace.h"
#include "settings/write_error.h"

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

// The text fields of a tool and the state's texts they show, in the file's
// order: one list for both directions, taking and giving back.
template <typename State> auto motorzugTexts(const MotorzugPage* m, State& s) {
    return std::to_array<std::pair<platform::Edit*, decltype(&s.rumpfbreite)>>({
        {m->edtRumpfbreite, &s.rumpfbreite},
        {m->edtSpantwinkel, &s.spantwinkel},
        {m->edtEinbaulaenge, &s.einbaulaenge},
    });
}

template <typename State> auto spritmixTexts(const SpritmixPage* x, State& s) {
    return std::to_array<std::pair<platform::Edit*, decltype(&s.mengeMethanol)>>({
        {x->edtMengeGesamtMethanol, &s.mengeMethanol},
        {x->edtProzentOel, &s.prozentOel},
        {x->edtProzentNitro, &s.prozentNitro},
        {x->edtProzentZusatz, &s.prozentZusatz},
        {x->edtPreisMethanol, &s.preisMethanol},
        {x->edtPreisOel, &s.preisOel},
        {x->edtPreisNitro, &s.preisNitro},
        {x->edtPreisZusatz, &s.preisZusatz},
        {x->edtZusatz, &s.zusatz},
        {x->edtMengeGesamtBenzin, &s.mengeBenzin},
        {x->edtMischung, &s.mischung},
        {x->edtPreisLiterBenzin, &s.preisBenzin},
        {x->edtPreisLiterOel, &s.preisOelBenzin},
    });
}

template <typename Fields> void takeTexts(const Fields& fields) {
    for (const auto& [field, text] : fields)
        *text = field->textUtf8();
}

template <typename Fields> void giveTexts(const Fields& fields) {
    for (const auto& [field, text] : fields)
        field->setTextUtf8(*text);
}

// The state the file gives, or nothing when it cannot be read (a file too
// large for the memory can also fail while its values are taken out).
std::optional<settings::WindowState> readState(const settings::IniDocument& file,
                                               const Windows& windows) {
    // The default place: centred on a screen of the primary screen's size.
    const QPoint centred = platform::centredIn(QRect({0, 0}, platform::primaryScreen().size()),
                                               platform::outerFrame(windows.frmMain).size());
    try {
        return settings::readWindowState(file, windows.frmMain->numbers().separator, centred.x(),
                                         centred.y());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// The settings file the first activation could not read. No save of this
// run replaces it, even once it can be read again: the windows show the
// built-in values, not the ones the file holds.
std::optional<std::filesystem::path> unreadableAtStart;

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
    const QRect frame = platform::outerFrame(main);
    s.left = frame.x();
    s.top = frame.y();
    s.activeTool = calc::toolIndex(main->activeTool());

    takeTexts(motorzugTexts(main->tabMotorzug, s));
    s.methanol = main->tabSpritmix->rbMethanol->isChecked();
    takeTexts(spritmixTexts(main->tabSpritmix, s));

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
    main->placeAt({s.left, s.top});
    options->cbAktivesTool->setChecked(s.saveActiveTool);
    main->setActiveTool(calc::toolAt(s.activeTool));

    options->cbMotorzug->setChecked(s.saveMotorzug);
    giveTexts(motorzugTexts(main->tabMotorzug, s));

    options->cbSpritmix->setChecked(s.saveSpritmix);
    SpritmixPage* x = main->tabSpritmix;
    (s.methanol ? x->rbMethanol : x->rbBenzin)->setChecked(true);
    giveTexts(spritmixTexts(x, s));

    options->cbSpritverbrauch->setChecked(s.saveVerbrauch);
    applyEngine(main->tabSpritverbrauch->gbMotor1, s.engines[0]);
    applyEngine(main->tabSpritverbrauch->gbMotor2, s.engines[1]);
}

void applyInitialValues(Windows& windows) {
    const settings::SettingsPlace place = settings::settingsPlace();
    const std::filesystem::path& path = place.read;
    unreadableAtStart.reset();
    settings::removeLeftoverTemporaries(place.write);
    const settings::IniDocument::Loaded file = settings::IniDocument::read(path);
    if (file.state == settings::IniDocument::FileState::Missing) {
        windows.frmMain->applyBuiltInDefaults();
        return;
    }
    const std::optional<settings::WindowState> state =
        file.state == settings::IniDocument::FileState::Read ? readState(file.document, windows)
                                                             : std::nullopt;
    if (!state) {
        // A file that cannot be read counts as missing, and the user is told
        // once; the save at exit then leaves it untouched.
        unreadableAtStart = path;
        windows.frmMain->applyBuiltInDefaults();
        platform::reportError(settings::SettingsReadError(path).what());
        return;
    }
    applyWindowState(windows, *state);
}

void saveSettings(const Windows& windows, bool withOptions) {
    const settings::WindowState state = captureWindowState(windows);
    const char separator = windows.frmMain->numbers().separator;
    const settings::SettingsPlace place = settings::settingsPlace();
    if (unreadableAtStart == place.write)
        throw settings::SettingsWriteError(place.write);
    settings::updateIniFile(place, [&](settings::IniDocument& file) {
        settings::writeWindowState(file, state, withOptions, separator);
    });
}

} // namespace trelvino::app
