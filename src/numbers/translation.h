// The user's language for the layers without Qt: they mark each German text
// with translate(context, text) and get it back in the user's language. The
// program installs the lookup at start; without one (tests of these layers,
// a German user) every text stays the German it is written in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace trelvino::text {

// Looks a German text up in the user's catalogue and returns it as UTF-8.
using Translator = std::string (*)(const char* context, const char* source);

// The lookup translate() uses from now on; nullptr for German again. Safe to
// call while other threads translate.
void setTranslator(Translator translator);

// The text in the user's language (the source itself when there is none).
// Both arguments are string literals, so that the catalogue's tools find them.
std::string translate(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the values, in one pass: a value that
// itself holds "%2" stays as it is, and a translation may put the
// placeholders in any order. A '%' followed by anything else stays.
std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace trelvino::text
