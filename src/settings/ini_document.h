// An INI document as the settings file holds it: every line of the file is
// kept as it was (comments, blank lines, unknown sections and keys, their
// order and line ends); setting a key changes or adds one line only.
// Reading and saving cost time and memory in proportion to the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_encoding.h"

namespace trelvino::settings {

// How the file is read:
// - the encoding is decided once for the whole file (see ini_encoding.h)
//   and the file is written back in it;
// - a line breaks at CR LF, LF or CR;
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

    // Files beyond this size are not read (they count as unreadable).
    static constexpr std::size_t maxFileBytes = std::size_t{1} << 30;

    // The document of the file's bytes. std::length_error beyond
    // maxFileBytes; std::bad_alloc when memory runs out.
    static IniDocument parse(std::string_view bytes);

    enum class FileState { Read, Missing, Unreadable };
    struct Loaded;
    // Reads the file. Unreadable: it exists but cannot be read (no read
    // permission, not a regular file, an I/O error, too large, out of
    // memory).
    static Loaded read(const std::filesystem::path& file);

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

    // The file's bytes, in the file's encoding, leaving the document empty:
    // its index and old text are freed as the new text is built and
    // encoded, so that a save needs little more than the old and the new
    // text.
    std::string takeBytes();

private:
    // A section heading or key line: where it starts in the text, and a
    // hash of its name folded to lower case, so that a look-up compares
    // names only where the hashes agree. Eight bytes a line keep the index
    // within a small multiple of the file for any length of line.
    struct Entry {
        std::uint32_t offset;
        std::uint32_t hash;
    };
    struct Heading {
        Entry entry;
        std::uint32_t firstKey; // its keys are keys_[firstKey, next heading's firstKey)
    };
    // A key line added by set, kept apart from the file's text.
    struct AddedKey {
        std::string name;
        std::string line;
    };
    struct AddedSection {
        std::string name;
        std::vector<AddedKey> keys;
    };

    // A set key's change to the text: added keys inserted at `at`, or the
    // line at `at` replaced.
    struct Change {
        std::size_t at;
        const std::vector<AddedKey>* added;
        const std::string* line;
    };

    void index();
    std::vector<Change> changes() const;
    std::string merged(const std::vector<Change>& changes) const;
    std::size_t findSection(std::string_view name, std::uint32_t hash) const;
    std::size_t findKey(std::size_t section, std::string_view name, std::uint32_t hash) const;
    std::size_t keysEnd(std::size_t section) const;
    std::string_view lineAt(std::size_t offset) const;
    // A name or value of the file's text as the text it reads as (stray
    // bytes decoded).
    std::string nameText(std::string_view name) const;
    std::uint32_t nameHashOf(std::string_view name) const;
    std::optional<std::string> valueOfLine(std::string_view line) const;
    std::string_view keyLine(std::size_t key) const;
    std::size_t afterLine(std::size_t offset) const;

    DecodedFile file_;
    std::vector<Heading> sections_;
    std::vector<Entry> keys_;
    std::string lineEnd_ = "\r\n";
    std::map<std::size_t, std::string> replaced_;            // key index -> new line
    std::map<std::size_t, std::vector<AddedKey>> addedKeys_; // section index -> its new keys
    std::vector<AddedSection> addedSections_;                // at the end, in order
    bool hasWrites_ = false;
};

struct IniDocument::Loaded {
    FileState state = FileState::Missing;
    IniDocument document; // empty unless read
};

} // namespace trelvino::settings
