// The file's encoding, decided once for the whole file and kept when the
// program sets a key: Windows-1252, UTF-8 with and without its byte-order
// mark (trusted where a byte is stray), UTF-16 in either byte order with
// its mark or, told by its lines' structure, without one; a text
// Windows-1252 cannot hold turns the whole file to UTF-8; in a file with
// NUL that is no UTF-16, typed text is stored in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "document_bytes.h"
#include "settings/ini_document.h"

namespace trelvino::settings {
namespace {

using namespace std::string_literals;

// The UTF-16 bytes (with the byte-order mark) of a text.
std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += littleEndian ? low : high;
        out += littleEndian ? high : low;
    }
    return out;
}

std::string le(std::u16string_view text) {
    return utf16(text, true);
}
std::string be(std::u16string_view text) {
    return utf16(text, false);
}
// The same without the byte-order mark.
std::string unmarked(const std::string& bytes) {
    return bytes.substr(2);
}

// A comment of Chinese characters longer than the first 512 bytes.
std::u16string longCommentOf(int times) {
    std::u16string comment = u"; ";
    for (int i = 0; i < times; ++i)
        comment += u"\u71C3\u6599\u6DF7\u5408";
    return comment;
}
const std::u16string longComment = longCommentOf(100);

struct EncodingCase {
    const char* name;
    std::string before;
    const char* key;    // set in section Spritmix
    std::string value;  // UTF-8
    std::string after;  // the file's bytes
    std::string zusatz; // Zusatz read back from them, UTF-8
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class IniEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(IniEncoding, IsKeptForTheWholeFile) {
    const EncodingCase& c = GetParam();
    IniDocument document = IniDocument::parse(c.before);
    document.set("Spritmix", c.key, c.value);
    const std::string bytes = test::bytesOf(document);
    EXPECT_EQ(bytes, c.after);
    EXPECT_EQ(IniDocument::parse(bytes).value("Spritmix", "Zusatz"), c.zusatz);
    EXPECT_EQ(IniDocument::parse(bytes).value("Spritmix", c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniEncoding,
    ::testing::Values(
        EncodingCase{"Windows-1252 stays Windows-1252",
                     "[Spritmix]\r\nZusatz=Rizinus\xF6l\r\nPreisZusatz=1\r\n", "PreisZusatz", "2,5",
                     "[Spritmix]\r\nZusatz=Rizinus\xF6l\r\nPreisZusatz=2,5\r\n",
                     "Rizinus\xC3\xB6l"},
        EncodingCase{"a Windows-1252 text written in Windows-1252",
                     "[Spritmix]\r\nZusatz=\xD6l\r\n; \xE4\r\n", "Zusatz", "N\xC3\xBC\xE2\x82\xAC",
                     "[Spritmix]\r\nZusatz=N\xFC\x80\r\n; \xE4\r\n", "N\xC3\xBC\xE2\x82\xAC"},
        EncodingCase{"a text Windows-1252 cannot hold turns the whole file to UTF-8",
                     "; \xE4\r\n[Spritmix]\r\nZusatz=\xD6l\r\n", "Zusatz", "\xCE\xA9-\xC3\x96l",
                     "; \xC3\xA4\r\n[Spritmix]\r\nZusatz=\xCE\xA9-\xC3\x96l\r\n",
                     "\xCE\xA9-\xC3\x96l"},
        EncodingCase{"Windows-1252 bytes that would read as UTF-8 are written as UTF-8",
                     "[Spritmix]\r\nZusatz=\xE4\r\n", "Zusatz", "\xC3\x83\xC2\xA4",
                     "[Spritmix]\r\nZusatz=\xC3\x83\xC2\xA4\r\n", "\xC3\x83\xC2\xA4"},
        EncodingCase{"UTF-8 without byte-order mark", "[Spritmix]\nZusatz=\xC3\x96l\n",
                     "PreisZusatz", "1", "[Spritmix]\nZusatz=\xC3\x96l\nPreisZusatz=1\n",
                     "\xC3\x96l"},
        EncodingCase{"UTF-8 with byte-order mark", "\xEF\xBB\xBF[Spritmix]\nZusatz=\xC3\x96l\n",
                     "Zusatz", "\xE2\x82\xAC", "\xEF\xBB\xBF[Spritmix]\nZusatz=\xE2\x82\xAC\n",
                     "\xE2\x82\xAC"},
        EncodingCase{"UTF-16 LE", le(u"[Spritmix]\r\nZusatz=\u00D6l \U0001F6E9\r\n"), "PreisZusatz",
                     "3", le(u"[Spritmix]\r\nZusatz=\u00D6l \U0001F6E9\r\nPreisZusatz=3\r\n"),
                     "\xC3\x96l \xF0\x9F\x9B\xA9"},
        EncodingCase{"UTF-16 BE, new section", be(u"[Optionen]\r\nOnTop=1"), "Zusatz", "\xCE\xA9",
                     be(u"[Optionen]\r\nOnTop=1\r\n[Spritmix]\r\nZusatz=\u03A9\r\n"), "\xCE\xA9"},
        EncodingCase{"UTF-16 LE without mark",
                     unmarked(le(u"; \u00C4nderungen \u20AC\r\n[Spritmix]\r\nZusatz=\u00D6l\r\n")),
                     "PreisZusatz", "3",
                     unmarked(le(u"; \u00C4nderungen \u20AC\r\n[Spritmix]\r\nZusatz=\u00D6l\r\n"
                                 u"PreisZusatz=3\r\n")),
                     "\xC3\x96l"},
        EncodingCase{"UTF-16 BE without mark", unmarked(be(u"[Spritmix]\nZusatz=\u00D6l")),
                     "Zusatz", "\xCE\xA9", unmarked(be(u"[Spritmix]\nZusatz=\u03A9")), "\xCE\xA9"},
        EncodingCase{"new file is UTF-8", "", "Zusatz", "\xC3\x96l",
                     "[Spritmix]\r\nZusatz=\xC3\x96l\r\n", "\xC3\x96l"},
        // Characters whose low byte is NUL do not hide the byte order.
        EncodingCase{"UTF-16 LE without mark, Chinese text",
                     unmarked(le(u"[Spritmix]\r\nZusatz=\u71C3\u6599\u3000\u6DF7\u5408\r\n")),
                     "PreisZusatz", "3",
                     unmarked(le(u"[Spritmix]\r\nZusatz=\u71C3\u6599\u3000\u6DF7\u5408\r\n"
                                 u"PreisZusatz=3\r\n")),
                     "\xE7\x87\x83\xE6\x96\x99\xE3\x80\x80\xE6\xB7\xB7\xE5\x90\x88"},
        EncodingCase{"UTF-16 BE without mark, characters ending in NUL",
                     unmarked(be(u"[Spritmix]\nZusatz=\u4E00\uAC00\u0100\u0400\u4E00\u4E00")),
                     "Zusatz", "\xE4\xB8\x80\xC3\x96l",
                     unmarked(be(u"[Spritmix]\nZusatz=\u4E00\u00D6l")), "\xE4\xB8\x80\xC3\x96l"},
        EncodingCase{"UTF-16 LE without mark, a long comment of such characters first",
                     unmarked(le(longComment + u"\r\n[Spritmix]\r\nZusatz=x\r\n")), "Zusatz", "y",
                     unmarked(le(longComment + u"\r\n[Spritmix]\r\nZusatz=y\r\n")), "y"},
        // A UTF-8 mark is trusted: a stray byte reads as its Windows-1252
        // character, every other line as UTF-8, and keeps its bytes.
        EncodingCase{"UTF-8 with mark and a stray byte",
                     "\xEF\xBB\xBF; \xE4\r\n[Spritmix]\r\nZusatz=\xC3\x96l\r\n", "PreisZusatz", "2",
                     "\xEF\xBB\xBF; \xE4\r\n[Spritmix]\r\nZusatz=\xC3\x96l\r\nPreisZusatz=2\r\n",
                     "\xC3\x96l"},
        EncodingCase{"UTF-8 with mark, a stray byte in the value read",
                     "\xEF\xBB\xBF[Spritmix]\r\nZusatz=\xC3\x96l \x80 \xD6\r\n", "PreisZusatz", "2",
                     "\xEF\xBB\xBF[Spritmix]\r\nZusatz=\xC3\x96l \x80 \xD6\r\nPreisZusatz=2\r\n",
                     "\xC3\x96l \xE2\x82\xAC \xC3\x96"},
        // NUL among the first bytes and not UTF-8: the file's own lines keep
        // their bytes, and the text typed is stored in UTF-8, never as "?".
        EncodingCase{"NUL and Windows-1252: typed text in UTF-8",
                     "; \0\xE4\r\n[Spritmix]\r\nZusatz=\xD6l\r\n"s, "Zusatz",
                     "\xE6\xA8\xA1\xE5\x9E\x8B \xC3\x96l",
                     "; \0\xE4\r\n[Spritmix]\r\nZusatz="s +
                         "\xE6\xA8\xA1\xE5\x9E\x8B \xC3\x96l\r\n",
                     "\xE6\xA8\xA1\xE5\x9E\x8B \xC3\x96l"},
        EncodingCase{"NUL and Windows-1252: other keys keep their bytes and reading",
                     "; \0\xE4\r\n[Spritmix]\r\nZusatz=\xD6l\r\n"s, "PreisZusatz", "1",
                     "; \0\xE4\r\n[Spritmix]\r\nZusatz=\xD6l\r\nPreisZusatz=1\r\n"s, "\xC3\x96l"}),
    trelvino::test::CaseName());

// Bytes with NUL that are not UTF-16 (a NUL beside letters is no
// structure of a UTF-16 file): read and written as 8-bit text.
TEST(IniEncoding, AStrayNulMakesNoUtf16) {
    for (const std::string& file :
         {"[Spritmix]\r\nZusatz=ab\0cd\r\n"s, "[Spritmix]\r\nZusatz=a\0cd\r\n"s,
          "\0\0\0\xE4 \x01\0\r\n[Spritmix]\r\nZusatz=\xD6l\r\n"s}) {
        IniDocument document = IniDocument::parse(file);
        EXPECT_EQ(document.value("Spritmix", "Zusatz").value_or("").substr(0, 1),
                  file.find("\xD6") != std::string::npos ? "\xC3" : "a");
        document.set("Spritmix", "Neu", "1");
        EXPECT_EQ(test::bytesOf(document), file + "Neu=1\r\n");
    }
}

// A file that is read and written without a change of its own gives back
// every byte, also what no decoding can show.
TEST(IniEncoding, OddBytesSurviveASave) {
    const std::string files[] = {
        le(u"[A]\r\nx=\xD800 lone\r\n") + "\x01",            // lone surrogate, odd last byte
        be(u"[A]\r\nx=\xDC00\xD800\r\n"),                    // surrogates the wrong way round
        "\xEF\xBB\xBF[A]\r\nx=\xE4\x81\x8D\x8F\x90\x9D\r\n", // UTF-8 mark before Windows-1252
        "\xFF\xFE",                                          // only a mark
    };
    for (const std::string& file : files) {
        EXPECT_EQ(test::bytesOf(IniDocument::parse(file)), file);
        IniDocument document = IniDocument::parse(file);
        document.set("A", "y", "1");
        IniDocument again = IniDocument::parse(test::bytesOf(document));
        EXPECT_EQ(again.value("A", "y"), "1");
        EXPECT_EQ(again.value("A", "x"), IniDocument::parse(file).value("A", "x"));
    }
}

} // namespace
} // namespace trelvino::settings
