// Parsing, looking up and setting keys of an INI document, and reading it
// from its file.
#include "settings/ini_document.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/ini_replace.h"
#include "settings/ini_text.h"
#include "settings/write_error.h"

namespace trelvino::settings {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

enum class ReadResult { Read, Missing, Unreadable };

ReadResult readFile(const std::filesystem::path& file, std::string& bytes) {
    // Non-blocking, so that a pipe in place of the file cannot hang the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat info {};
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::Unreadable;
    }
    char buffer[16384];
    while (result == ReadResult::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            result = ReadResult::Unreadable;
        }
    }
    ::close(fd);
    return result;
}

bool hasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void checkName(std::string_view name, std::string_view what, bool valid) {
    if (!valid || name.empty() || trimBlanks(name) != name || hasLineBreakOrNul(name)) {
        throw std::invalid_argument(std::string(what) + " name cannot be stored: \"" +
                                    std::string(name) + "\"");
    }
}

} // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
    IniDocument document;
    if (bytes.starts_with(kByteOrderMark)) {
        document.byteOrderMark_ = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool endChosen = false;
    while (!bytes.empty()) {
        const std::size_t stop = bytes.find_first_of("\r\n");
        Line line;
        line.raw = std::string(bytes.substr(0, stop));
        if (stop != std::string_view::npos) {
            const bool crlf = bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n';
            line.end = std::string(bytes.substr(stop, crlf ? 2 : 1));
            bytes.remove_prefix(stop + line.end.size());
            if (!endChosen) {
                document.lineEnd_ = line.end;
                endChosen = true;
            }
        } else {
            bytes = {};
        }
        line.text = decodeText(line.raw);
        document.lines_.push_back(std::move(line));
    }
    return document;
}

IniDocument IniDocument::load(const std::filesystem::path& file) {
    std::string bytes;
    return readFile(file, bytes) == ReadResult::Read ? parse(bytes) : IniDocument();
}

IniDocument IniDocument::loadForUpdate(const std::filesystem::path& file) {
    std::string bytes;
    switch (readFile(file, bytes)) {
    case ReadResult::Read:
        return parse(bytes);
    case ReadResult::Missing:
        return IniDocument();
    case ReadResult::Unreadable:
        break;
    }
    throw SettingsWriteError(file);
}

IniDocument::Parsed IniDocument::parseLine(std::string_view text) {
    Parsed parsed;
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.starts_with(';')) {
        return parsed;
    }
    if (trimmed.starts_with('[')) {
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = Kind::Section;
            parsed.name = trimBlanks(trimmed.substr(1, close - 1));
        }
        return parsed;
    }
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        parsed.kind = Kind::Key;
        parsed.name = trimBlanks(text.substr(0, equals));
        parsed.valueStart = equals + 1;
    }
    return parsed;
}

std::size_t IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Parsed parsed = parseLine(lines_[i].text);
        if (parsed.kind == Kind::Section && equalsIgnoringCase(parsed.name, section)) {
            return i;
        }
    }
    return kNone;
}

std::size_t IniDocument::sectionEnd(std::size_t heading) const {
    std::size_t i = heading + 1;
    while (i < lines_.size() && parseLine(lines_[i].text).kind != Kind::Section) {
        ++i;
    }
    return i;
}

std::size_t IniDocument::findKey(std::size_t heading, std::string_view key) const {
    const std::size_t end = sectionEnd(heading);
    for (std::size_t i = heading + 1; i < end; ++i) {
        const Parsed parsed = parseLine(lines_[i].text);
        if (parsed.kind == Kind::Key && equalsIgnoringCase(parsed.name, key)) {
            return i;
        }
    }
    return kNone;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const std::size_t heading = findSection(section);
    if (heading == kNone) {
        return std::nullopt;
    }
    const std::size_t at = findKey(heading, key);
    if (at == kNone) {
        return std::nullopt;
    }
    const std::string_view text = lines_[at].text;
    return std::string(readValueText(text.substr(parseLine(text).valueStart)));
}

void IniDocument::insertLine(std::size_t position, std::string text) {
    if (position > 0 && lines_[position - 1].end.empty()) {
        lines_[position - 1].end = lineEnd_; // the old last line had no line end
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position),
                  Line{text, text, lineEnd_});
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = decodeText(section);
    const std::string keyName = decodeText(key);
    checkName(sectionName, "section", sectionName.find(']') == std::string::npos);
    checkName(keyName, "key",
              keyName.find('=') == std::string::npos && !keyName.starts_with(';') &&
                  !keyName.starts_with('['));
    const std::string encoded = encodeValue(withoutLineBreaks(decodeText(value)));
    hasWrites_ = true;

    const std::size_t heading = findSection(sectionName);
    if (heading == kNone) {
        insertLine(lines_.size(), "[" + sectionName + "]");
        insertLine(lines_.size(), keyName + "=" + encoded);
        return;
    }
    const std::size_t at = findKey(heading, keyName);
    if (at != kNone) {
        // The key keeps its spelling and the spacing around its "=".
        Line& line = lines_[at];
        std::size_t valueStart = parseLine(line.text).valueStart;
        while (valueStart < line.text.size() &&
               (line.text[valueStart] == ' ' || line.text[valueStart] == '\t')) {
            ++valueStart;
        }
        line.text = line.text.substr(0, valueStart) + encoded;
        line.raw = line.text;
        return;
    }
    std::size_t position = heading + 1;
    const std::size_t end = sectionEnd(heading);
    for (std::size_t i = heading + 1; i < end; ++i) {
        if (parseLine(lines_[i].text).kind == Kind::Key) {
            position = i + 1;
        }
    }
    insertLine(position, keyName + "=" + encoded);
}

std::string IniDocument::bytes() const {
    std::string out = byteOrderMark_ ? std::string(kByteOrderMark) : std::string();
    for (const Line& line : lines_) {
        out += line.raw;
        out += line.end;
    }
    return out;
}

void IniDocument::save(const std::filesystem::path& file) const {
    replaceFile(file, bytes());
}

} // namespace trelvino::settings
