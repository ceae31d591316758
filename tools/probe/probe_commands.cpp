// The probe's commands: number reading and writing, and the three tools run
// over in-memory texts.
#include "probe_commands.h"

#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <vector>

#include "calc/consumption.h"
#include "calc/fuel_mix.h"
#include "calc/thrust_line.h"
#include "ini_probe.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "text_array.h"

namespace trelvino::probe {
namespace {

using numbers::Extended;
using Args = std::vector<std::string>; // the fields after the command name

// A malformed command: answered with its message as it stands.
struct UsageError {
    std::string message;
};

// Sent as the text of an OK answer, so a tool that stopped early is not reported as an error.
constexpr std::string_view skipped = "SKIP";

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        // Empty fields count: "read" and a tab give "read" and "", and an empty line gives one
        // empty field, so the result is never empty. At the last field tab is npos, and substr
        // cuts the oversized length to what is left.
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// A value as strtold reads it in the C locale (hex floats, INF and NAN included).
Extended parseValue(const std::string& text) {
    const char* end = nullptr;
    const Extended value = numbers::readCNumber(text.c_str(), &end);
    // The number must take up the whole text: "1x" stops at the x and is refused. Empty text needs
    // its own test, because there the start is also the end.
    if (text.empty() || end != text.c_str() + text.size())
        throw UsageError{"not a value for strtold: '" + text + "'"};
    return value;
}

numbers::Pattern parsePattern(const std::string& name) {
    if (name == "0.#")
        return numbers::Pattern::OneOptional;
    if (name == "0.##")
        return numbers::Pattern::TwoOptional;
    if (name == "0.00")
        return numbers::Pattern::TwoFixed;
    throw UsageError{"unknown pattern '" + name + "' (0.#, 0.## or 0.00)"};
}

// Texts in memory that note whether the tool wrote anything: a tool that
// writes nothing and raises nothing stopped at its empty-field test.
template <typename Id> class ProbeTexts : public test::TextArray<Id> {
public:
    // Pairs the ids with the arguments by position, so the id list must follow the order of the
    // command's fields. There must be at least as many arguments as ids, since the iterator is not
    // checked; the counts in commandTable see to that. The base class's set is called by name so
    // that filling in the inputs does not count as writing.
    ProbeTexts(std::initializer_list<Id> inputs, const Args& args) {
        auto arg = args.begin();
        for (Id id : inputs)
            test::TextArray<Id>::set(id, *arg++);
    }
    // The tool's own writes arrive here. Even an empty text counts as one, so a tool that clears
    // its outputs is not taken for one that stopped.
    void set(Id id, const std::string& text) override {
        written_ = true;
        test::TextArray<Id>::set(id, text);
    }
    // The listed texts, or SKIP when nothing was written.
    std::string answer(std::initializer_list<Id> outputs) const {
        if (!written_)
            return std::string(skipped);
        std::string out;
        // Empty before the first text and a tab from then on, so two outputs give "a<TAB>b" with
        // no tab at either end.
        const char* tab = "";
        for (Id id : outputs) {
            out += tab;
            out += this->get(id);
            tab = "\t";
        }
        return out;
    }

private:
    bool written_ = false;
};

std::string runSep(ProbeState& state, const Args& args) {
    // Counts bytes, not characters: a separator that takes two bytes in UTF-8 is refused, as the
    // state holds a single char.
    if (args[0].size() != 1)
        throw UsageError{"sep takes exactly one character"};
    // Stays in force for the commands that follow, until the next sep.
    state.separator = args[0][0];
    return std::string(1, state.separator);
}

std::string runRead(ProbeState& state, const Args& args) {
    // Answers in hex form, so a check can compare the exact value without decimal rounding.
    return numbers::hexText(numbers::readNumber(args[0], state.separator));
}

std::string runPattern(ProbeState& state, const Args& args) {
    // The pattern is checked before the value, so when both are bad the error names the pattern.
    const numbers::Pattern pattern = parsePattern(args[0]);
    return numbers::formatPattern(parseValue(args[1]), pattern, state.separator);
}

std::string runGeneral(ProbeState& state, const Args& args) {
    return numbers::formatGeneral(parseValue(args[0]), state.separator);
}

std::string runSturz(ProbeState& state, const Args& args) {
    using F = calc::ThrustLineField;
    ProbeTexts<F> texts({F::Rumpfbreite, F::Spantwinkel, F::Einbaulaenge}, args);
    calc::computeThrustLine(texts, state.separator);
    return texts.answer({F::VersatzVK, F::VersatzVM});
}

std::string runMethanol(ProbeState& state, const Args& args) {
    using F = calc::FuelMixField;
    // Same order as in the table's usage text: total, three percentages, four prices. Two ids
    // swapped here would still run and give wrong amounts.
    ProbeTexts<F> texts({F::MengeGesamtMethanol, F::ProzentOel, F::ProzentNitro, F::ProzentZusatz,
                         F::PreisMethanol, F::PreisOel, F::PreisNitro, F::PreisZusatz},
                        args);
    calc::computeFuelMix(texts, engine::Fuel::Methanol, state.separator);
    return texts.answer({F::ProzentMethanol, F::MengeMethanol, F::MengeOel, F::MengeNitro,
                         F::MengeZusatz, F::PreisMengeMethanol, F::PreisMengeOel,
                         F::PreisMengeNitro, F::PreisMengeZusatz, F::Gesamtpreis});
}

std::string runBenzin(ProbeState& state, const Args& args) {
    using F = calc::FuelMixField;
    // Takes the total, the ratio and two prices. It calls the same function as runMethanol; the
    // fuel passed with them picks the calculation.
    ProbeTexts<F> texts({F::MengeGesamtBenzin, F::Mischung, F::PreisLiterBenzin, F::PreisLiterOel},
                        args);
    calc::computeFuelMix(texts, engine::Fuel::Benzin, state.separator);
    return texts.answer(
        {F::MengeBenzin, F::MengeOelBenzin, F::PreisBenzin, F::PreisOelBenzin, F::Gesamtpreis});
}

std::string runVerbrauch(ProbeState& state, const Args& args) {
    using F = calc::ConsumptionField;
    // Fuel and principle are choices, not texts, so they are turned into enum values here and any
    // other word is refused.
    engine::Fuel fuel{};
    if (args[0] == "Methanol")
        fuel = engine::Fuel::Methanol;
    else if (args[0] == "Benzin")
        fuel = engine::Fuel::Benzin;
    else
        throw UsageError{"unknown fuel '" + args[0] + "' (Methanol or Benzin)"};
    engine::Principle principle{};
    if (args[1] == "2")
        principle = engine::Principle::TwoStroke;
    else if (args[1] == "4")
        principle = engine::Principle::FourStroke;
    else
        throw UsageError{"unknown working principle '" + args[1] + "' (2 or 4)"};
    // The first two arguments are used up above; of the four, displacement and speed remain for
    // the two ids.
    ProbeTexts<F> texts({F::Hubraum, F::Drehzahl}, Args(args.begin() + 2, args.end()));
    calc::computeConsumption(texts, fuel, principle, state.separator);
    return texts.answer({F::Verbrauch});
}

struct Command {
    std::string_view name;
    // Without the command name. The run functions index their arguments unchecked and rely on this
    // count.
    std::size_t argumentCount;
    std::string (*run)(ProbeState&, const Args&);
    std::string_view usage;
};

// The command table of the number and tool commands; the settings-file
// commands answer from the settings layer.
constexpr Command commandTable[] = {
    {"sep", 1, runSep, "sep<TAB>C"},
    {"read", 1, runRead, "read<TAB>TEXT"},
    {"pattern", 2, runPattern, "pattern<TAB>FMT<TAB>VALUE"},
    {"general", 1, runGeneral, "general<TAB>VALUE"},
    {"sturz", 3, runSturz, "sturz<TAB>WIDTH<TAB>ANGLE<TAB>LENGTH"},
    {"methanol", 8, runMethanol,
     "methanol<TAB>TOTAL<TAB>OIL%<TAB>NITRO%<TAB>ADDITIVE%<TAB>P_METHANOL<TAB>P_OIL<TAB>P_NITRO"
     "<TAB>P_ADDITIVE"},
    {"benzin", 4, runBenzin, "benzin<TAB>TOTAL<TAB>RATIO<TAB>P_GASOLINE<TAB>P_OIL"},
    {"verbrauch", 4, runVerbrauch, "verbrauch<TAB>FUEL<TAB>PRINCIPLE<TAB>DISPLACEMENT<TAB>SPEED"},
};

std::string answer(std::string_view kind, std::string_view text) {
    std::string out(kind);
    out += '\t';
    out += text;
    return out;
}

} // namespace

std::string runProbeCommand(ProbeState& state, std::string_view line) {
    // The caller writes one answer line per command, so text with a line break in it is refused
    // before it is split.
    if (line.find('\n') != std::string_view::npos)
        return answer("ERROR", "a command is one line");
    std::vector<std::string> fields = splitFields(line);
    const std::string name = fields.front();
    const Args args(fields.begin() + 1, fields.end());
    for (const Command& command : commandTable) {
        if (command.name != name)
            continue;
        // Checked before the call, so a run function never sees too few arguments.
        if (args.size() != command.argumentCount) {
            return answer("ERROR",
                          "wrong number of fields, expected " + std::string(command.usage));
        }
        // Each failure becomes an answer, and the probe goes on with the next line. UsageError has
        // no base class, so the std::exception handler would not catch it. Messages of
        // numbers::Error pass through boxText first; the others go out as they are.
        try {
            return answer("OK", command.run(state, args));
        } catch (const numbers::Error& error) {
            return answer("ERROR", numbers::boxText(error.what()));
        } catch (const UsageError& error) {
            return answer("ERROR", error.message);
        } catch (const std::exception& error) {
            return answer("ERROR", std::string("internal error: ") + error.what());
        }
    }
    // Gets all fields, name included, as the settings commands do their own counting. An empty
    // result means that the name is not theirs either.
    if (std::optional<std::string> ini = settings::runIniProbeCommand(fields))
        return *ini;
    return answer("ERROR", "unknown command '" + name + "'");
}

} // namespace trelvino::probe
