// Capturing and applying the saved state, and the save itself.
#include "app/settings_binding.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string_view>

#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "calc/tool.h"
#include "dialogs/options_dialog.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "settings/ini_file.h"
#include "settings/ini_replace.h"
#include "settings/write_error.h"

namespace trelvino::app {

namespace {

// The main window's keys: its place and the active tool.
constexpr std::string_view fenster = "Fenster", placeX = "X-Position", placeY = "Y-Position";
constexpr std::string_view tools = "Tools", activeTool = "AktivesTool";
static_assert(settings::hasKey(fenster, placeX) && settings::hasKey(fenster, placeY) &&
              settings::hasKey(tools, activeTool));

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
    settings::WindowState s;
    windows.frmOptionen->captureState(s);
    const QRect frame = platform::outerFrame(main);
    s.set(fenster, placeX, frame.x());
    s.set(fenster, placeY, frame.y());
    s.set(tools, activeTool, calc::toolIndex(main->activeTool()));
    main->tabMotorzug->captureState(s);
    main->tabSpritmix->captureState(s);
    main->tabSpritverbrauch->captureState(s);
    return s;
}

void applyWindowState(Windows& windows, const settings::WindowState& s) {
    TfrmMain* main = windows.frmMain;
    windows.frmOptionen->applyState(s);
    main->Timer1Timer(); // always on top, or not, at once
    main->placeAt({s.get<int>(fenster, placeX), s.get<int>(fenster, placeY)});
    main->setActiveTool(calc::toolAt(s.get<int>(tools, activeTool)));
    main->tabMotorzug->applyState(s);
    main->tabSpritmix->applyState(s);
    main->tabSpritverbrauch->applyState(s);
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
