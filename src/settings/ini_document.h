// An INI document as the settings file holds it: every line of the file is
// kept as it was (comments, blank lines, unknown sections and keys, their
// order and line ends); setting a key changes or adds one line only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvino::settings {

// How the file is read:
// - a line breaks at CR LF, LF or CR; each line is decoded on its own, as
//   UTF-8 when it is valid UTF-8, otherwise as Windows-1252; a leading UTF-8
//   byte-order mark is skipped;
// - a line whose first non-blank character is ";" is a comment;
// - a line "[name]" opens the section "name" (blanks around the name and
//   anything after "]" are ignored);
// - a line with "=" holds a key: the blank-trimmed text before the first
//   "=" is its name; its value is the rest, trimmed of blanks and tabs, with
//   one pair of matching surrounding quotes (double or single) removed;
// - section and key names match without regard to the case of ASCII
//   letters; the first matching section is the one read and written, and
//   within it the first matching key; keys before any section belong to no
//   section and are kept but never matched; other lines are kept as well.
class IniDocument {
public:
    IniDocument() = default;

    // The document of the file's bytes.
    static IniDocument parse(std::string_view bytes);

    // The file's document; an empty one when the file is missing or cannot
    // be read (then every key reads its default).
    static IniDocument load(const std::filesystem::path& file);

    // As load, for a document about to be saved over the file: a file that
    // exists but cannot be read raises SettingsWriteError, so that a save
    // never replaces lines it could not read.
    static IniDocument loadForUpdate(const std::filesystem::path& file);

    // The value of the key, or nothing when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Sets the key to the value: replaces the value of the first matching key
    // of the first matching section; or adds the key after the last key of
    // that section (directly after its heading when it has none); or adds the
    // section with the key at the end of the file. New lines take the line
    // end of the file (CR LF for a new file). The value is written so that it
    // reads back unchanged (in double quotes when it needs them); a line
    // break or NUL in it cannot be stored and becomes a blank; bytes that are
    // not UTF-8 are taken as Windows-1252, as a reader would.
    // std::invalid_argument when the section or key name cannot be written
    // as one (empty, blanks at either end, a line break or NUL, "]" in a
    // section name, "=" in a key, a key starting with ";" or "[").
    void set(std::string_view section, std::string_view key, std::string_view value);

    // True once set has been called.
    bool hasWrites() const { return hasWrites_; }

    // The file's bytes.
    std::string bytes() const;

    // Replaces the file with this document in one step (see replaceFile).
    void save(const std::filesystem::path& file) const;

private:
    struct Line {
        std::string raw;  // the bytes as found in the file, without line end
        std::string text; // the same, decoded to UTF-8
        std::string end;  // "\r\n", "\n", "\r" or, on the last line, ""
    };
    enum class Kind { Other, Section, Key };
    struct Parsed {
        Kind kind = Kind::Other;
        std::string_view name;
        std::size_t valueStart = 0; // offset in text after the "=" of a key
    };

    static Parsed parseLine(std::string_view text);
    std::size_t findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t heading) const;
    std::size_t findKey(std::size_t heading, std::string_view key) const;
    void insertLine(std::size_t position, std::string text);

    std::vector<Line> lines_;
    bool byteOrderMark_ = false;
    std::string lineEnd_ = "\r\n";
    bool hasWrites_ = false;
};

} // namespace trelvino::settings
