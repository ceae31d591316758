// Capturing and applying the saved state, and the save itself.
#include "app/settings_binding.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/session_end.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "calc/tool.h"
#include "dialogs/options_dialog.h"
#include "platform/busy_wait.h"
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

// The keys whose stored text a save leaves as it is (a number no separator
// reads, a text the file holds otherwise than the field can show), with
// the text their field showed once the values were applied. A save leaves
// such a key as the file has it while its field still shows that text: the
// user has not given the field a value of their own, and the file keeps
// theirs.
struct KeptText {
    std::size_t row;
    std::string shown;
};
std::vector<KeptText> keptTexts;

void rememberKeptTexts(const settings::WindowState& read, const settings::WindowState& shown) {
    for (std::size_t row = 0; row < std::size(settings::windowKeys); ++row)
        if (read.keepsStoredText(row))
            keptTexts.push_back({row, std::get<std::string>(shown.value(row))});
}

void keepUnchangedTexts(settings::WindowState& state) {
    for (const KeptText& kept : keptTexts)
        if (std::get<std::string>(state.value(kept.row)) == kept.shown)
            state.setKeepsStoredText(kept.row, true);
}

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
    keptTexts.clear();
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
    rememberKeptTexts(*state, captureWindowState(windows));
}

void saveSettings(const Windows& windows, bool withOptions) {
    // A save that the events handled during another's wait start (the
    // session manager's request) has nothing to add: input waits, so the
    // fields are those the waiting save captured.
    static bool saving = false;
    if (saving)
        return;
    const struct Saving {
        Saving() { saving = true; }
        ~Saving() { saving = false; }
    } underWay;
    settings::WindowState state = captureWindowState(windows);
    keepUnchangedTexts(state);
    const char separator = windows.frmMain->numbers().separator;
    const settings::SettingsPlace place = settings::settingsPlace();
    if (unreadableAtStart == place.write)
        throw settings::SettingsWriteError(place.write);
    // The window stays on screen and answers while another program's save
    // holds the lock; a termination signal ends the wait soon.
    platform::BusyWait busy(windows.frmMain);
    settings::updateIniFile(
        place,
        [&](settings::IniDocument& file) {
            settings::writeWindowState(file, state, withOptions, separator);
        },
        [&busy] {
            if (signalEndsWaits())
                return false;
            busy.pass();
            return !signalEndsWaits();
        });
}

} // namespace trelvino::app
