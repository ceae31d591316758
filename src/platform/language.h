// The program's language: German, its own, or the first language of the
// user's list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them)
// that it has a catalogue for. The catalogues are part of the program (its
// resources), so that it speaks the language from any folder; the toolkit's
// texts follow the same choice. The decimal separator is not touched: it
// follows the numeric locale on its own.
#pragma once

#include <QString>
#include <QStringList>

namespace trelvino::platform {

// The program's own language, which needs no catalogue.
inline constexpr char ownLanguage[] = "de";

// The languages the program has a catalogue for, besides German.
QStringList catalogueLanguages();

// The first of the user's languages ("fr", "en-US", "C") found among the
// available ones or German, else German.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// The language the user's environment chooses.
QString userLanguage();

// Installs the catalogues of the language, the program's and the
// toolkit's, in place of those of an earlier call, and sends the texts of
// the layers without Qt through them. The environment variable
// TRELVINO_CATALOGUE names a catalogue file that tests load in place of the
// program's own. Windows made afterwards show the language.
void useLanguage(const QString& language);

// The user's language, unless a language is in use already (a test chose one).
void useUserLanguage();

// The language in use; empty before the first choice.
QString currentLanguage();

// Whether the windows show the program's own German texts: no catalogue of
// the program is in use (a test's catalogue counts as one).
bool showsOwnTexts();

} // namespace trelvino::platform
