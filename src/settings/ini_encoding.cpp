// Deciding a file's encoding, decoding it to UTF-8 and encoding it back.
#include "settings/ini_encoding.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "settings/ini_text.h"

namespace trelvino::settings {
namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LEMark = "\xFF\xFE";
constexpr std::string_view utf16BEMark = "\xFE\xFF";

// Unicode code points of Windows-1252 bytes 0x80 to 0x9F.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t noCharacter = 0xFFFFFFFF;

// The first bytes of a file that is not UTF-8 in which a NUL tells that it
// holds stray bytes, not Windows-1252.
constexpr std::size_t nulSampleBytes = 512;

// The character of the UTF-8 (or three-byte surrogate) sequence at text[i],
// moving i past it. The document's text is well-formed; a stray byte gives
// noCharacter.
char32_t nextCharacter(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++i;
        return noCharacter;
    }
    if (i + length > text.size()) {
        ++i;
        return noCharacter;
    }
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

std::optional<char> toWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (windows1252High[k] == c)
            return static_cast<char>(0x80 + k);
    return std::nullopt;
}

std::string decodeUtf16(std::string_view body, bool littleEndian, std::string& tail) {
    if (body.size() % 2 != 0) {
        tail = std::string(body.substr(body.size() - 1));
        body.remove_suffix(1);
    }
    const auto unit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<std::uint8_t>(body[2 * k]);
        const auto b = static_cast<std::uint8_t>(body[2 * k + 1]);
        return littleEndian ? a | (b << 8) : (a << 8) | b;
    };
    const std::size_t units = body.size() / 2;
    std::string text;
    text.reserve(units);
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char32_t low = unit(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        appendUtf8(text, u); // a lone surrogate stays as it was
    }
    return text;
}

std::string encodeUtf16(const DecodedFile& file, bool littleEndian) {
    std::string out = file.preamble;
    out.reserve(out.size() + file.text.size() * 2 + file.tail.size());
    const auto put = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += littleEndian ? low : high;
        out += littleEndian ? high : low;
    };
    for (std::size_t i = 0; i < file.text.size();) {
        char32_t c = nextCharacter(file.text, i);
        if (c == noCharacter)
            c = 0xFFFD;
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    out += file.tail;
    return out;
}

// Windows-1252 bytes of the text, or nothing when it holds a character that
// code page has not.
std::optional<std::string> encodeWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char> byte = toWindows1252(nextCharacter(text, i));
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

// The characters of a settings file's own lines: section brackets, the
// equals sign, line ends and the letters of the names.
bool isStructure(std::uint8_t c) {
    return c == '[' || c == ']' || c == '=' || c == '\r' || c == '\n' || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

// UTF-16 without a byte-order mark: among the byte pairs of the file, those
// that are a structure character with a NUL high byte in one byte order
// outnumber those of the other order together with the pairs of two
// structure characters (the mark of 8-bit text: "[S", "\r\n", "t="). Any
// characters of values leave the verdict to the names and line ends.
std::optional<Encoding> unmarkedUtf16(std::string_view bytes) {
    if (bytes.find('\0') == std::string_view::npos)
        return std::nullopt;
    std::size_t little = 0, big = 0, eightBit = 0;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        const auto first = static_cast<std::uint8_t>(bytes[k]);
        const auto second = static_cast<std::uint8_t>(bytes[k + 1]);
        if (second == 0 && isStructure(first))
            ++little;
        else if (first == 0 && isStructure(second))
            ++big;
        else if (isStructure(first) && isStructure(second))
            ++eightBit;
    }
    if (little > big + eightBit)
        return Encoding::Utf16LE;
    if (big > little + eightBit)
        return Encoding::Utf16BE;
    return std::nullopt;
}

// How the bytes are read: their encoding, the length of the byte-order
// mark they start with, and whether they hold stray bytes.
struct Verdict {
    Encoding encoding = Encoding::Utf8;
    std::size_t mark = 0;
    bool strayBytes = false;
};

Verdict decide(std::string_view bytes) {
    if (bytes.starts_with(utf16LEMark))
        return {Encoding::Utf16LE, utf16LEMark.size()};
    if (bytes.starts_with(utf16BEMark))
        return {Encoding::Utf16BE, utf16BEMark.size()};
    if (bytes.starts_with(utf8Mark))
        return {Encoding::Utf8, utf8Mark.size(), !isValidUtf8(bytes.substr(utf8Mark.size()))};
    if (const std::optional<Encoding> unmarked = unmarkedUtf16(bytes))
        return {*unmarked};
    if (isValidUtf8(bytes))
        return {Encoding::Utf8};
    // No text file holds NUL: these bytes may come from a program that
    // wrote text of its own into them; each line keeps its bytes.
    if (bytes.substr(0, nulSampleBytes).find('\0') != std::string_view::npos)
        return {Encoding::Utf8, 0, true};
    return {Encoding::Windows1252};
}

} // namespace

char32_t fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : byte;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

DecodedFile decodeFile(std::string&& bytes) {
    const Verdict verdict = decide(bytes);
    DecodedFile file;
    file.encoding = verdict.encoding;
    file.preamble = bytes.substr(0, verdict.mark);
    file.strayBytes = verdict.strayBytes;
    const std::string_view body = std::string_view(bytes).substr(verdict.mark);
    switch (verdict.encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        file.text = decodeUtf16(body, verdict.encoding == Encoding::Utf16LE, file.tail);
        break;
    case Encoding::Utf8:
        bytes.erase(0, verdict.mark);
        file.text = std::move(bytes);
        break;
    case Encoding::Windows1252: {
        std::string text;
        text.reserve(body.size() + body.size() / 8);
        for (const char c : body)
            appendUtf8(text, fromWindows1252(static_cast<unsigned char>(c)));
        file.text = std::move(text);
        break;
    }
    }
    return file;
}

std::string encodeFile(DecodedFile file) {
    switch (file.encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool littleEndian = file.encoding == Encoding::Utf16LE;
        std::string out = encodeUtf16(file, littleEndian);
        if (file.preamble.empty() && decide(out).encoding != file.encoding)
            out.insert(0, littleEndian ? utf16LEMark : utf16BEMark);
        return out;
    }
    case Encoding::Windows1252:
        // Bytes that read as UTF-8 would come back as other characters:
        // then the whole file goes to UTF-8.
        // (Plain ASCII comes out the same either way.)
        if (std::optional<std::string> bytes = encodeWindows1252(file.text))
            if (decide(*bytes).encoding == Encoding::Windows1252)
                return std::move(*bytes);
        break;
    case Encoding::Utf8:
        break;
    }
    file.text.insert(0, file.preamble);
    // Without its NUL a file of stray bytes would read as Windows-1252, and
    // NUL bytes may pair with letters as in UTF-16: the mark keeps the
    // reading.
    if (decide(file.text).encoding != Encoding::Utf8)
        file.text.insert(0, utf8Mark);
    return std::move(file.text);
}

} // namespace trelvino::settings
