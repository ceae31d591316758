// Parsing, looking up and setting keys of an INI document, and reading it
// from its file. The file's text is kept once, as one string; an index of
// its section headings and key lines finds a key without parsing the file
// again, and the lines set are kept apart until the bytes are written.
#include "settings/ini_document.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/ini_text.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

// Bytes are decoded to one text, and a single pass over it records the offset and name hash of
// each heading and key line. A look-up goes from section to key through those records and parses
// again only the lines whose hash agrees. Setting a key leaves the text alone: the new line goes
// into one of three stores, for replaced lines, keys added to a section of the file, and new
// sections, and look-ups consult these too. The stores refer to sections and keys by their index
// position, so the index must stay unchanged until taking the bytes merges everything into a new
// text.
constexpr std::size_t notFound = static_cast<std::size_t>(-1);

enum class LineKind { Other, Section, Key };
struct Parsed {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::size_t valueStart = 0; // offset in the line after the "=" of a key
};

// Classifies one line without its line end; the name is a view into the caller's text and lives
// only as long as that text. A line that starts with "[" but has no "]" is Other, even when it
// contains "=".
Parsed parseLine(std::string_view text) {
    Parsed parsed;
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.starts_with(';'))
        return parsed;
    if (trimmed.starts_with('[')) {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Section;
            parsed.name = trimBlanks(trimmed.substr(1, close - 1));
        }
        return parsed;
    }
    // Searched in the untrimmed line, so that valueStart counts from the line's true start: "  a =
    // 1" has its "=" at 4 and gives the name "a" and valueStart 5.
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        parsed.kind = LineKind::Key;
        parsed.name = trimBlanks(text.substr(0, equals));
        parsed.valueStart = equals + 1;
    }
    return parsed;
}

// FNV-1a of the name with ASCII letters in lower case.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash.
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return hash;
}

std::size_t lineLength(std::string_view text, std::size_t offset) {
    std::size_t i = offset;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n')
        ++i;
    return i - offset;
}

// The line end of the line at the offset: "\r\n", "\n", "\r" or, on the
// last line, "".
std::string_view lineEnd(std::string_view text, std::size_t offset) {
    const std::size_t end = offset + lineLength(text, offset);
    // Both characters must lie within the text, so a "\r" as the very last byte counts as a line
    // end of its own.
    const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    return text.substr(end, end < text.size() ? (crlf ? 2 : 1) : 0);
}

// The offset of the line after the one at the offset (the text's size after
// the last line).
std::size_t nextLine(std::string_view text, std::size_t offset) {
    return offset + lineLength(text, offset) + lineEnd(text, offset).size();
}

// Calls visit(offset, line) for every line of the text.
template <typename Visit> void forEachLine(std::string_view text, Visit visit) {
    // Ends on every input, since an empty line still has a line end of at least one character to
    // step over. A text that finishes with a line end yields no extra empty line after it.
    for (std::size_t offset = 0; offset < text.size(); offset = nextLine(text, offset))
        visit(offset, text.substr(offset, lineLength(text, offset)));
}

bool endsLine(const std::string& text) {
    return !text.empty() && (text.back() == '\r' || text.back() == '\n');
}

bool isAscii(std::string_view text) {
    return std::all_of(
        text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
}

// The added key of that name, or nullptr.
template <typename Keys> auto* findAdded(Keys& keys, std::string_view name) {
    // A linear search where the first match wins. The pointer leads into the vector and is good
    // only until an element is added.
    const auto found = std::find_if(
        keys.begin(), keys.end(), [&](const auto& k) { return equalsIgnoringCase(k.name, name); });
    return found == keys.end() ? nullptr : &*found;
}

bool hasLineBreakOrNul(std::string_view text) {
    // The length 3 is given because a view built from the bare literal would stop at the NUL and
    // search for line breaks only.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The caller passes in `valid` the checks special to a section or a key; the checks common to both
// are made here.
void checkName(std::string_view name, std::string_view what, bool valid) {
    if (!valid || name.empty() || trimBlanks(name) != name || hasLineBreakOrNul(name)) {
        throw std::invalid_argument(std::string(what) + " name cannot be stored: \"" +
                                    std::string(name) + "\"");
    }
}

enum class ReadResult { Read, Missing, Unreadable };

// Keeps a missing file apart from one that exists but fails, because loadForUpdate accepts the
// first and refuses the second. After Unreadable, `bytes` may hold part of the file and must not
// be used.
ReadResult readFile(const std::filesystem::path& file, std::string& bytes) {
    // Non-blocking, so that a pipe in place of the file cannot hang the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat info {};
    ReadResult result = ReadResult::Read;
    // Tested on the open descriptor, so the answer concerns the very file that is read.
    // Directories, pipes and devices are refused here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > IniDocument::maxFileBytes)
        result = ReadResult::Unreadable;
    else
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    // The size limit is tested again for each block, as the file may have grown since fstat. A
    // read interrupted by a signal (EINTR) leaves the result at Read and is simply tried again.
    while (result == ReadResult::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0 && bytes.size() + static_cast<std::size_t>(n) <= IniDocument::maxFileBytes)
            bytes.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (n > 0 || errno != EINTR)
            result = ReadResult::Unreadable; // grew beyond the limit, or failed
    }
    ::close(fd);
    return result;
}

} // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
    if (bytes.size() > maxFileBytes)
        throw std::length_error("settings file too large");
    IniDocument document;
    document.file_ = decodeFile(std::string(bytes));
    document.index();
    return document;
}

// Expects file_ to be filled and the index empty, as it appends to both vectors.
void IniDocument::index() {
    const std::string_view text = file_.text;
    // Offsets are stored in 32 bits; the decoded text can be longer than the file, as a
    // Windows-1252 byte can become up to three in UTF-8.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("settings file too large");
    // The first line's end serves for every line added later, even when the file mixes them. A
    // text with no line end at all keeps the default "\r\n".
    if (const std::string_view first = lineEnd(text, 0); !first.empty())
        lineEnd_ = std::string(first);
    // Counted first, so that the index takes no more memory than it needs.
    std::size_t headings = 0, keys = 0;
    forEachLine(text, [&](std::size_t, std::string_view line) {
        const LineKind kind = parseLine(line).kind;
        headings += kind == LineKind::Section;
        // Uses the heading count as it stands at this line, so keys before the first heading are
        // left out, just as in the second pass.
        keys += kind == LineKind::Key && headings > 0;
    });
    sections_.reserve(headings);
    keys_.reserve(keys);
    forEachLine(text, [&](std::size_t offset, std::string_view line) {
        const Parsed parsed = parseLine(line);
        const Entry entry{static_cast<std::uint32_t>(offset), nameHashOf(parsed.name)};
        // A heading notes how many keys came before it, which is where its own begin. In "[A] x=1
        // y=2 [B] z=3", one item a line, A gets firstKey 0 and B gets 2.
        if (parsed.kind == LineKind::Section)
            sections_.push_back({entry, static_cast<std::uint32_t>(keys_.size())});
        else if (parsed.kind == LineKind::Key && !sections_.empty())
            keys_.push_back(entry);
    });
}

IniDocument::Loaded IniDocument::read(const std::filesystem::path& file) {
    Loaded loaded;
    try {
        std::string bytes;
        switch (readFile(file, bytes)) {
        case ReadResult::Missing:
            return loaded;
        case ReadResult::Unreadable:
            loaded.state = FileState::Unreadable;
            return loaded;
        case ReadResult::Read:
            break;
        }
        loaded.document.file_ = decodeFile(std::move(bytes));
        loaded.document.index();
        loaded.state = FileState::Read;
    } catch (const std::bad_alloc&) {
        // A fresh document replaces the one that may be half filled, so the caller sees either the
        // whole file or an empty document.
        loaded = Loaded{FileState::Unreadable, IniDocument()};
    } catch (const std::length_error&) {
        loaded = Loaded{FileState::Unreadable, IniDocument()};
    }
    return loaded;
}

IniDocument IniDocument::load(const std::filesystem::path& file) {
    return read(file).document;
}

IniDocument IniDocument::loadForUpdate(const std::filesystem::path& file) {
    Loaded loaded = read(file);
    if (loaded.state == FileState::Unreadable)
        throw SettingsWriteError(file);
    // A member of a local variable is not moved on return by itself; without std::move the whole
    // text and index would be copied.
    return std::move(loaded.document);
}

// In a file with stray bytes the name is hashed as the text it reads as, so that it agrees with
// the hash of the name looked up. ASCII names skip the decoding.
std::uint32_t IniDocument::nameHashOf(std::string_view name) const {
    return file_.strayBytes && !isAscii(name) ? nameHash(decodeMixedText(name)) : nameHash(name);
}

std::string IniDocument::nameText(std::string_view name) const {
    return file_.strayBytes && !isAscii(name) ? decodeMixedText(name) : std::string(name);
}

std::optional<std::string> IniDocument::valueOfLine(std::string_view line) const {
    const std::string_view value = readValueText(line.substr(parseLine(line).valueStart));
    return file_.strayBytes ? decodeMixedText(value) : std::string(value);
}

std::string_view IniDocument::lineAt(std::size_t offset) const {
    return std::string_view(file_.text).substr(offset, lineLength(file_.text, offset));
}

std::size_t IniDocument::afterLine(std::size_t offset) const {
    return nextLine(file_.text, offset);
}

// The key's current line, as the latest set left it. The view leads into replaced_ or the file's
// text and ends when that string changes.
std::string_view IniDocument::keyLine(std::size_t key) const {
    const auto replaced = replaced_.find(key);
    return replaced != replaced_.end() ? std::string_view(replaced->second)
                                       : lineAt(keys_[key].offset);
}

// One past the section's last key. A result equal to the section's firstKey means that it has no
// keys.
std::size_t IniDocument::keysEnd(std::size_t section) const {
    return section + 1 < sections_.size() ? sections_[section + 1].firstKey : keys_.size();
}

std::size_t IniDocument::findSection(std::string_view name, std::uint32_t hash) const {
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Entry& entry = sections_[s].entry;
        // Different names can share a hash, so the names are compared as well; the cheap test
        // first spares parsing nearly all other lines.
        if (entry.hash == hash &&
            equalsIgnoringCase(nameText(parseLine(lineAt(entry.offset)).name), name))
            return s;
    }
    return notFound;
}

std::size_t IniDocument::findKey(std::size_t section, std::string_view name,
                                 std::uint32_t hash) const {
    const std::size_t end = keysEnd(section);
    // Names are taken from the file's own lines even for replaced keys, which works because set
    // keeps the name's spelling in the new line.
    for (std::size_t k = sections_[section].firstKey; k < end; ++k)
        if (keys_[k].hash == hash &&
            equalsIgnoringCase(nameText(parseLine(lineAt(keys_[k].offset)).name), name))
            return k;
    return notFound;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const std::size_t s = findSection(section, nameHash(section));
    // A section missing from the file may still have been added by set, so its keys are sought
    // among the added ones.
    if (s == notFound) {
        const AddedSection* added = findAdded(addedSections_, section);
        const AddedKey* addedKey = added ? findAdded(added->keys, key) : nullptr;
        return addedKey ? valueOfLine(addedKey->line) : std::nullopt;
    }
    const std::size_t k = findKey(s, key, nameHash(key));
    if (k != notFound)
        return valueOfLine(keyLine(k));
    const auto added = addedKeys_.find(s);
    const AddedKey* addedKey = added != addedKeys_.end() ? findAdded(added->second, key) : nullptr;
    return addedKey ? valueOfLine(addedKey->line) : std::nullopt;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = decodeText(section);
    const std::string keyName = decodeText(key);
    checkName(sectionName, "section", sectionName.find(']') == std::string::npos);
    checkName(keyName, "key",
              keyName.find('=') == std::string::npos && !keyName.starts_with(';') &&
                  !keyName.starts_with('['));
    const std::string encoded = encodeValue(withoutLineBreaks(decodeText(value)));
    const std::string newLine = keyName + "=" + encoded;
    // Reached only after both names have passed, so a rejected name leaves the document as it was.
    hasWrites_ = true;

    const auto setAdded = [&](std::vector<AddedKey>& keys) {
        // Setting an added key again rewrites its line and keeps the first spelling: "Size" set to
        // 5, then "size" set to 6, leaves the one line "Size=6".
        if (AddedKey* existing = findAdded(keys, keyName))
            existing->line = existing->name + "=" + encoded;
        else
            keys.push_back({keyName, newLine});
    };
    const std::size_t s = findSection(sectionName, nameHash(sectionName));
    if (s == notFound) {
        if (AddedSection* added = findAdded(addedSections_, sectionName))
            setAdded(added->keys);
        else
            addedSections_.push_back({sectionName, {{keyName, newLine}}});
        return;
    }
    const std::size_t k = findKey(s, keyName, nameHash(keyName));
    if (k == notFound) {
        setAdded(addedKeys_[s]);
        return;
    }
    // The key keeps its spelling and the spacing around its "=".
    const std::string_view line = keyLine(k);
    // For "Size = 5" valueStart is 6, the loop moves it past the blank to 7, and "Size = " is kept
    // before the new value.
    std::size_t valueStart = parseLine(line).valueStart;
    while (valueStart < line.size() && (line[valueStart] == ' ' || line[valueStart] == '\t'))
        ++valueStart;
    // `line` may view the very entry being overwritten; the new string is built in full before the
    // assignment, so the old text is still there to copy from.
    replaced_[k] = std::string(line.substr(0, valueStart)) + encoded;
}

// The changes point into replaced_ and addedKeys_, so neither may be altered while the list is in
// use.
std::vector<IniDocument::Change> IniDocument::changes() const {
    // Added keys go after the line of their section's last key (or its
    // heading); a replaced line stands in for the old one.
    std::vector<Change> changes;
    for (const auto& [key, line] : replaced_)
        changes.push_back({keys_[key].offset, nullptr, &line});
    for (const auto& [section, keys] : addedKeys_) {
        const std::size_t end = keysEnd(section);
        const std::size_t last = end > sections_[section].firstKey
                                     ? keys_[end - 1].offset
                                     : sections_[section].entry.offset;
        changes.push_back({afterLine(last), &keys, nullptr});
    }
    // merged walks the text forwards only and needs ascending offsets. At equal offsets the
    // insertion comes first, because a replacement moves the position past the start of its line.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.at < b.at || (a.at == b.at && a.added && !b.added);
    });
    return changes;
}

std::string IniDocument::merged(const std::vector<Change>& changes) const {
    const std::string& old = file_.text;
    std::string out;
    out.reserve(old.size() + 64 * (changes.size() + addedSections_.size()));
    // With "[A]\nx=1" and a new key y=2, the 7 old bytes are copied first, then the missing "\n"
    // is supplied, then "y=2\n" follows.
    const auto addLines = [&](const std::vector<AddedKey>& keys) {
        if (!out.empty() && !endsLine(out))
            out += lineEnd_; // the old last line had no line end
        for (const AddedKey& key : keys) {
            out += key.line;
            out += lineEnd_;
        }
    };
    std::size_t position = 0;
    for (const Change& change : changes) {
        out.append(old, position, change.at - position);
        position = change.at;
        if (change.added) {
            addLines(*change.added);
        } else {
            out += *change.line;
            // Skips the old line but not its line end, which the next append copies, so a replaced
            // line keeps its own.
            position += lineLength(old, change.at);
        }
    }
    out.append(old, position, std::string::npos);
    for (const AddedSection& section : addedSections_) {
        // The heading is passed as if it were a key line, to get the same care for a last line
        // without a line end.
        addLines({{section.name, "[" + section.name + "]"}});
        addLines(section.keys);
    }
    return out;
}

std::string IniDocument::takeBytes() {
    DecodedFile file;
    if (hasWrites_) {
        // Must come before the index is freed, since it looks up offsets there; merged then needs
        // only the list, the text and the added sections.
        const std::vector<Change> list = changes();
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        std::vector<Heading>().swap(sections_); // the index is done with
        std::vector<Entry>().swap(keys_);
        file =
            DecodedFile{file_.encoding, file_.preamble, merged(list), file_.tail, file_.strayBytes};
    } else {
        file = std::move(file_);
    }
    *this = IniDocument(); // the old text goes before the new is encoded
    return encodeFile(std::move(file));
}

} // namespace trelvino::settings
