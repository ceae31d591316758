// Fuzz target: the settings file reader and writer. The input up to the
// first four NUL bytes is a file's bytes (the whole input when there are
// none); it parses and an unchanged document gives its bytes back. Then
// keys are set, their names drawn from the file's own sections and keys or
// made up, their values from the input (the rest after the NULs, or the
// whole input): every value set reads back from the reparsed bytes as
// stored (line breaks and NULs as blanks, non-UTF-8 as Windows-1252) in
// whatever encoding the file has (a text a file cannot hold is never
// replaced), and every other key keeps its value.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_check.h"
#include "settings/ini_document.h"
#include "settings/ini_encoding.h"
#include "settings/ini_text.h"

namespace trelvino::fuzz {
namespace {

using settings::IniDocument;

// The bytes a save writes, the document left as it is.
std::string bytesOf(IniDocument document) {
    return document.takeBytes();
}

constexpr std::string_view setsMarker{"\0\0\0\0", 4};
constexpr std::size_t maxNames = 24; // of each kind, to keep the checks quick
constexpr int maxSets = 8;

std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

void addName(std::vector<std::string>& names, std::string_view name) {
    if (!name.empty() && names.size() < maxNames) {
        names.emplace_back(name);
    }
}

// Names to look at: what looks like a section or key name in the file
// (lines read as a file with stray bytes reads them),
// plus a few made up. Only a choice of names to ask for; a wrong guess
// just reads as missing before and after.
struct Names {
    std::vector<std::string> sections{"Main", "main"};
    std::vector<std::string> keys{"Key", "KEY"};
};

Names namesIn(std::string_view bytes) {
    Names names;
    while (!bytes.empty()) {
        const std::size_t stop = bytes.find_first_of("\r\n");
        const std::string text = settings::decodeMixedText(bytes.substr(0, stop));
        bytes.remove_prefix(stop == std::string_view::npos ? bytes.size() : stop + 1);
        const std::string_view trimmed = settings::trimBlanks(text);
        if (trimmed.starts_with('[') && trimmed.find(']') != std::string_view::npos) {
            addName(names.sections, settings::trimBlanks(trimmed.substr(1, trimmed.find(']') - 1)));
        } else if (const std::size_t equals = trimmed.find('='); equals != std::string_view::npos) {
            addName(names.keys, settings::trimBlanks(trimmed.substr(0, equals)));
        }
    }
    return names;
}

// What a value reads back as once stored: a line break (CR LF as one) and a
// NUL become a blank; bytes that are not UTF-8 are Windows-1252.
std::string storedValue(std::string_view value) {
    const std::string text = settings::decodeText(value);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += (text[i] == '\r' || text[i] == '\n' || text[i] == '\0') ? ' ' : text[i];
    }
    return out;
}

std::string pick(FuzzedDataProvider& input, const std::vector<std::string>& names) {
    if (input.ConsumeBool()) {
        return input.ConsumeRandomLengthString(16);
    }
    return names[input.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
}

using Key = std::pair<std::string, std::string>; // folded section and key names

// Appended piece by piece: GCC 12 at -O3 sees an overlap that is not there
// in "[" + escaped(...) (-Wrestrict).
std::string describe(const Key& key, const std::optional<std::string>& value) {
    std::string out = "[";
    out += escaped(key.first);
    out += "] ";
    out += escaped(key.second);
    out += " = ";
    if (value) {
        out += '"';
        out += escaped(*value);
        out += '"';
    } else {
        out += "(missing)";
    }
    return out;
}

void checkSets(std::string_view file, FuzzedDataProvider& input) {
    const IniDocument original = IniDocument::parse(file);
    IniDocument document = original;
    const Names names = namesIn(file);

    // The last value set, as it reads back.
    std::map<Key, std::string> written;
    const int sets = input.ConsumeIntegralInRange(0, maxSets);
    for (int i = 0; i < sets; ++i) {
        const std::string section = pick(input, names.sections);
        const std::string key = pick(input, names.keys);
        const std::string value = input.ConsumeRandomLengthString(64);
        if (!settings::isValidUtf8(section) || !settings::isValidUtf8(key)) {
            continue; // names are given as UTF-8 text
        }
        try {
            document.set(section, key, value);
        } catch (const std::invalid_argument&) {
            continue;
        }
        written[{folded(section), folded(key)}] = storedValue(value);
    }

    const std::string bytes = bytesOf(document);
    const IniDocument reparsed = IniDocument::parse(bytes);
    const auto context = [&] {
        return "file: " + escaped(file) + "\nafter the sets: " + escaped(bytes);
    };
    require(bytesOf(reparsed) == bytes, "the written bytes parse back to themselves", context);
    for (const auto& entry : written) {
        const Key& key = entry.first;
        const std::optional<std::string> value = entry.second;
        const std::optional<std::string> read = reparsed.value(key.first, key.second);
        require(read == value, "a value set reads back as stored", [&] {
            return context() + "\nset: " + describe(key, value) + "\nread: " + describe(key, read);
        });
    }
    for (const std::string& section : names.sections) {
        for (const std::string& key : names.keys) {
            if (written.contains({folded(section), folded(key)})) {
                continue;
            }
            const std::optional<std::string> before = original.value(section, key);
            const std::optional<std::string> after = reparsed.value(section, key);
            require(before == after, "a key not set keeps its value", [&] {
                return context() + "\nbefore: " + describe({section, key}, before) +
                       "\nafter: " + describe({section, key}, after);
            });
        }
    }
}

// A file of the program's own shape in UTF-16 without a byte-order mark is
// told by its lines, whatever characters its value holds (up to 64 bytes of
// UTF-8, fewer characters than the lines have structure): it is written
// without a mark and reads back.
void checkUnmarkedUtf16(std::string_view input) {
    const std::string value = storedValue(input.substr(0, 64));
    for (const settings::Encoding order :
         {settings::Encoding::Utf16LE, settings::Encoding::Utf16BE}) {
        settings::DecodedFile file;
        file.encoding = order;
        file.text = "[Spritmix]\r\nSpeichern=1\r\nZusatz=" + settings::encodeValue(value) + "\r\n";
        const std::string bytes = settings::encodeFile(file);
        const auto context = [&] {
            return "value: " + escaped(value) + "\nbytes: " + escaped(bytes);
        };
        require(!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF"),
                "a file of the program's shape needs no byte-order mark", context);
        require(IniDocument::parse(bytes).value("Spritmix", "Zusatz") == value,
                "its value reads back from UTF-16 without a mark", context);
    }
}

} // namespace
} // namespace trelvino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trelvino::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t marker = input.find(setsMarker);
    const std::string_view file = input.substr(0, marker);
    const std::string_view sets =
        marker == std::string_view::npos ? input : input.substr(marker + setsMarker.size());

    const IniDocument unchanged = IniDocument::parse(file);
    require(bytesOf(unchanged) == file, "an unchanged document gives its bytes back",
            [&] { return "file: " + escaped(file) + "\nbytes: " + escaped(bytesOf(unchanged)); });

    FuzzedDataProvider setsInput(reinterpret_cast<const std::uint8_t*>(sets.data()), sets.size());
    checkSets(file, setsInput);
    checkUnmarkedUtf16(input);
    return 0;
}
