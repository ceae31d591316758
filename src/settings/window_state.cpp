// The settings file's sections and keys in their order.
#include "settings/window_state.h"

#include <exception>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "settings/ini_values.h"

namespace trelvino::settings {

namespace {

using numbers::Extended;

constexpr char optionen[] = "Optionen", fenster[] = "Fenster", tools[] = "Tools",
               motorzug[] = "Motorzug", spritmix[] = "Spritmix", verbrauch[] = "Verbrauch";

// A number key as its field shows it.
struct NumberReader {
    const IniDocument& file;
    char separator;
    std::string general(const char* section, const char* key, Extended fallback) const {
        return numbers::formatGeneral(readNumber(file, section, key, fallback, separator),
                                      separator);
    }
    std::string price(const char* section, const char* key) const {
        return numbers::formatPattern(readNumber(file, section, key, 0, separator),
                                      numbers::Pattern::TwoFixed, separator);
    }
};

// A number key from its field's text: read, held in double, written in the
// general form. A field that gives no number leaves its key as the file has
// it; the first such field's error is kept for the end of the save.
struct NumberWriter {
    IniDocument& file;
    char separator;
    std::exception_ptr& firstError;
    void operator()(const char* section, const char* key, const std::string& text) const {
        try {
            const auto value = static_cast<double>(numbers::readNumber(text, separator));
            writeNumber(file, section, key, value, separator);
        } catch (const numbers::Error&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
};

} // namespace

WindowState readWindowState(const IniDocument& file, char separator, int defaultLeft,
                            int defaultTop) {
    WindowState s;
    const NumberReader number{file, separator};
    s.tooltips = readFlag(file, optionen, "Tooltips", false);
    s.onTop = readFlag(file, optionen, "OnTop", true);
    s.savePosition = readFlag(file, fenster, "Speichern", false);
    s.left = readInteger(file, fenster, "X-Position", defaultLeft);
    s.top = readInteger(file, fenster, "Y-Position", defaultTop);
    s.saveActiveTool = readFlag(file, tools, "Speichern", false);
    s.activeTool = readInteger(file, tools, "AktivesTool", 0);

    s.saveMotorzug = readFlag(file, motorzug, "Speichern", false);
    s.rumpfbreite = number.general(motorzug, "Rumpfbreite", 50);
    s.spantwinkel = number.general(motorzug, "Spantwinkel", 3);
    s.einbaulaenge = number.general(motorzug, "Einbaulaenge", 100);

    s.saveSpritmix = readFlag(file, spritmix, "Speichern", false);
    s.methanol = readIsMethanol(file, spritmix, "Kraftstoff");
    s.mengeMethanol = number.general(spritmix, "MengeMethanol", 5);
    s.prozentOel = number.general(spritmix, "ProzentOel", 0);
    s.prozentNitro = number.general(spritmix, "ProzentNitro", 0);
    s.prozentZusatz = number.general(spritmix, "ProzentZusatz", 0);
    s.preisMethanol = number.price(spritmix, "PreisMethanol");
    s.preisOel = number.price(spritmix, "PreisOelMethanol");
    s.preisNitro = number.price(spritmix, "PreisNitro");
    s.preisZusatz = number.price(spritmix, "PreisZusatz");
    s.zusatz = readText(file, spritmix, "Zusatz", "Zusatz");
    s.mengeBenzin = number.general(spritmix, "MengeBenzin", 5);
    s.mischung = number.general(spritmix, "Mischung", 50);
    s.preisBenzin = number.price(spritmix, "PreisBenzin");
    s.preisOelBenzin = number.price(spritmix, "PreisOelBenzin");

    s.saveVerbrauch = readFlag(file, verbrauch, "Speichern", false);
    const Extended hubraum[] = {6.5L, 15}, drehzahl[] = {10000, 8000};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        EngineState& e = s.engines[static_cast<std::size_t>(i)];
        e.methanol = readIsMethanol(file, verbrauch, "Kraftstoff" + n);
        e.twoStroke = readInteger(file, verbrauch, "Prinzip" + n, 2) == 2;
        e.hubraum = number.general(verbrauch, ("Hubraum" + n).c_str(), hubraum[i]);
        e.drehzahl = number.general(verbrauch, ("Drehzahl" + n).c_str(), drehzahl[i]);
    }
    return s;
}

void writeWindowState(IniDocument& file, const WindowState& s, bool withOptions, char separator) {
    std::exception_ptr firstError;
    const NumberWriter number{file, separator, firstError};
    if (withOptions) {
        writeFlag(file, optionen, "Tooltips", s.tooltips);
        writeFlag(file, optionen, "OnTop", s.onTop);
    }
    writeFlag(file, fenster, "Speichern", s.savePosition);
    if (s.savePosition) {
        writeInteger(file, fenster, "X-Position", s.left);
        writeInteger(file, fenster, "Y-Position", s.top);
    }
    writeFlag(file, tools, "Speichern", s.saveActiveTool);
    if (s.saveActiveTool)
        writeInteger(file, tools, "AktivesTool", s.activeTool);

    writeFlag(file, motorzug, "Speichern", s.saveMotorzug);
    if (s.saveMotorzug) {
        number(motorzug, "Rumpfbreite", s.rumpfbreite);
        number(motorzug, "Spantwinkel", s.spantwinkel);
        number(motorzug, "Einbaulaenge", s.einbaulaenge);
    }

    writeFlag(file, spritmix, "Speichern", s.saveSpritmix);
    if (s.saveSpritmix) {
        writeFuelWord(file, spritmix, "Kraftstoff", s.methanol);
        number(spritmix, "MengeMethanol", s.mengeMethanol);
        number(spritmix, "ProzentOel", s.prozentOel);
        number(spritmix, "ProzentNitro", s.prozentNitro);
        number(spritmix, "ProzentZusatz", s.prozentZusatz);
        number(spritmix, "PreisMethanol", s.preisMethanol);
        number(spritmix, "PreisOelMethanol", s.preisOel);
        number(spritmix, "PreisNitro", s.preisNitro);
        number(spritmix, "PreisZusatz", s.preisZusatz);
        writeText(file, spritmix, "Zusatz", s.zusatz);
        number(spritmix, "MengeBenzin", s.mengeBenzin);
        number(spritmix, "Mischung", s.mischung);
        number(spritmix, "PreisBenzin", s.preisBenzin);
        number(spritmix, "PreisOelBenzin", s.preisOelBenzin);
    }

    writeFlag(file, verbrauch, "Speichern", s.saveVerbrauch);
    if (s.saveVerbrauch) {
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            const EngineState& e = s.engines[static_cast<std::size_t>(i)];
            writeFuelWord(file, verbrauch, "Kraftstoff" + n, e.methanol);
            writeInteger(file, verbrauch, "Prinzip" + n, e.twoStroke ? 2 : 4);
            number(verbrauch, ("Hubraum" + n).c_str(), e.hubraum);
            number(verbrauch, ("Drehzahl" + n).c_str(), e.drehzahl);
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace trelvino::settings
