// What the settings file keeps of the windows, and in which order it is
// read and written: the options, the main window's place and active tool,
// and the three tools' values. The windows fill and apply this state; the
// file side needs no window toolkit.
#pragma once

#include <array>
#include <string>

#include "settings/ini_document.h"

namespace trelvino::settings {

struct EngineState {
    bool methanol = true;  // fuel group on "Methanol", else "Benzin"
    bool twoStroke = true; // principle group on "2-Takt", else "4-Takt"
    std::string hubraum;
    std::string drehzahl;
};

// Field values are the texts the fields show.
struct WindowState {
    // options dialog
    bool tooltips = true;
    bool onTop = false;
    bool savePosition = false;
    bool saveActiveTool = false;
    bool saveMotorzug = false;
    bool saveSpritmix = false;
    bool saveVerbrauch = false;
    // main window
    int left = 0;
    int top = 0;
    int activeTool = 0; // -1 when no page is active
    // thrust-line tool
    std::string rumpfbreite, spantwinkel, einbaulaenge;
    // fuel mix tool
    bool methanol = true;
    std::string mengeMethanol, prozentOel, prozentNitro, prozentZusatz;
    std::string preisMethanol, preisOel, preisNitro, preisZusatz;
    std::string zusatz;
    std::string mengeBenzin, mischung, preisBenzin, preisOelBenzin;
    // fuel consumption tool
    std::array<EngineState, 2> engines;
};

// Reads every key, in the file's order, with each key's reading default
// (the position defaults centre the window: half the screen minus half the
// window, truncated). Numbers come back as the fields show them: prices in
// "0.00", every other number in the general form.
WindowState readWindowState(const IniDocument& file, char separator, int defaultLeft,
                            int defaultTop);

// Sets the keys in the order of a save. The options section is skipped when
// `withOptions` is false ("save now"). A section whose save box is off gets
// only its flag. Every key is set, in this order, except that of a field
// whose text is not a number or whose value is beyond the double range:
// that key keeps the value the file has, and once every other key is set
// the first such field's error is raised (the conversion error, or the
// overflow error), so that the user sees one box for it.
void writeWindowState(IniDocument& file, const WindowState& state, bool withOptions,
                      char separator);

} // namespace trelvino::settings
