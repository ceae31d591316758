// Between the windows and the settings file: the state the file keeps is
// taken from the windows for a save and given back to them at the first
// activation.
#pragma once

#include "app/windows.h"
#include "settings/window_state.h"

namespace trelvino::app {

settings::WindowState captureWindowState(const Windows& windows);

// Applies a state read from the file, in the file's order: the options (the
// hint switches follow cbTooltips; OnTop is applied at once), the window's
// place checked against the screens, the active tool, then the tools.
void applyWindowState(Windows& windows, const settings::WindowState& state);

// The first activation's step: the file when it exists, else the built-in
// defaults. A file that exists but cannot be read gets the built-in
// defaults too, and its read error in the error box; nothing is thrown, so
// the step runs once. Temporary files that killed saves left are removed.
void applyInitialValues(Windows& windows);

// The options dialog's save: every section, or all but the options when
// `withOptions` is false. Every key that can be written is; the first field
// that gives no number raises its error after the file is saved. A number
// key whose stored text could not be read at the first activation, and a
// text the field could not show as the file holds it, keep their text in
// the file while the field still shows what it was given.
void saveSettings(const Windows& windows, bool withOptions);

} // namespace trelvino::app
