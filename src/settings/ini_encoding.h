// The settings file's encoding, decided once for the whole file: UTF-16 with
// a byte-order mark; UTF-16 without one where its first bytes say so plainly
// (NUL in the high byte of at least half of the characters of the first
// 512 bytes and in no low byte); else UTF-8 when every byte sequence is
// valid UTF-8 (with or without its byte-order mark), else Windows-1252. The document
// works on UTF-8 text; the file is written back in the encoding it came in.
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
    std::string text;     // UTF-8
    std::string tail;     // the odd last byte of a UTF-16 file
    // NUL among the first bytes, yet no plain UTF-16: the file's lines keep
    // their bytes whatever is set, and a character that the encoding
    // lacks is written as "?" instead of turning the whole file to UTF-8.
    bool undecided = false;
};

// Takes the bytes over (their memory is reused for UTF-8 text).
DecodedFile decodeFile(std::string&& bytes);

// The bytes of the text in the file's encoding. A text that Windows-1252
// cannot hold (or whose Windows-1252 bytes would read back as UTF-8) is
// written as UTF-8, the whole file, never one line of it; an undecided
// file only where its bytes would otherwise read as UTF-8.
std::string encodeFile(DecodedFile file);

// The Unicode character of a Windows-1252 byte (the five bytes that code
// page leaves unassigned stand for the control characters of the same
// number).
char32_t fromWindows1252(unsigned char byte);

// Appends the character in UTF-8 (surrogates too, in their three-byte form).
void appendUtf8(std::string& out, char32_t character);

} // namespace trelvino::settings
