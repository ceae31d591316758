// The settings file's encoding, decided once for the whole file: UTF-16
// with a byte-order mark; UTF-8 with its byte-order mark (trusted also where
// a stray byte is not UTF-8); UTF-16 without a mark where the characters
// every settings file has ("[", "]", "=", CR, LF, ASCII letters) stand as
// 16-bit units in one byte order; else UTF-8 when every byte sequence is
// valid UTF-8; else, with NUL among the first 512 bytes, UTF-8 with stray
// bytes; else Windows-1252. The document works on UTF-8 text; the file is
// written back in the encoding it came in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelvino::settings {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// A file's bytes as text. Decoding loses nothing: encodeFile gives the same
// bytes back for the same text. A lone UTF-16 surrogate is kept in the
// text as its three-byte UTF-8 form; an odd last byte of a UTF-16 file is
// kept apart.
struct DecodedFile {
    Encoding encoding = Encoding::Utf8;
    std::string preamble; // the byte-order mark, written back as found
    std::string text;     // UTF-8; with strayBytes, the file's own bytes
    std::string tail;     // the odd last byte of a UTF-16 file
    // A UTF-8 file (one with the UTF-8 byte-order mark, or one with NUL
    // among its first 512 bytes that is no UTF-16) holding bytes that are
    // not UTF-8: the text keeps the file's bytes as they are, every line
    // the same bytes whatever is set; a reader takes them by
    // decodeMixedText, and lines set are UTF-8.
    bool strayBytes = false;
};

// Takes the bytes over (their memory is reused for UTF-8 text).
DecodedFile decodeFile(std::string&& bytes);

// The bytes of the text in the file's encoding. A text that Windows-1252
// cannot hold (or whose Windows-1252 bytes would read back as UTF-8) is
// written as UTF-8, the whole file, never one line of it. Bytes that would
// no longer be read in the encoding they were written in (a UTF-16 file
// whose lines no longer tell its byte order, a file with stray bytes whose
// NUL has gone) get the encoding's byte-order mark, so that every line
// reads back as written.
std::string encodeFile(DecodedFile file);

// The Unicode character of a Windows-1252 byte (the five bytes that code
// page leaves unassigned stand for the control characters of the same
// number).
char32_t fromWindows1252(unsigned char byte);

// Appends the character in UTF-8 (surrogates too, in their three-byte form).
void appendUtf8(std::string& out, char32_t character);

} // namespace trelvino::settings
