// The program's language: the first of the user's languages it has a
// catalogue for, else German, with the decimal separator left to the
// numeric locale; chosen from the environment by a fresh process each
// (the toolkit reads the environment once per process).
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include "case_name.h"
#include "platform/language.h"

namespace trelvino::platform {
namespace {

// Two table-driven suites check the choice of language from opposite ends. LanguageChoice hands
// chooseLanguage a ready list of languages and a fixed list of catalogues, all within this
// process. StartLanguage runs the probe program in an environment built for the case and compares
// the one line it prints, so variables, locale and catalogues are exercised together. A plain test
// between them ties the fixed list to what catalogueLanguages reports.
struct ChoiceCase {
    const char* name;
    QStringList uiLanguages;
    const char* chosen;
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, TakesTheFirstLanguageItHas) {
    // English is the one catalogue on offer, so "de" comes about in two ways: nothing in the list
    // matches, as with "fr" alone, or German stands before English, as in "de-CH", "de", "en", and
    // ends the search although no German catalogue is listed.
    EXPECT_EQ(chooseLanguage(GetParam().uiLanguages, {QStringLiteral("en")}),
              QString::fromLatin1(GetParam().chosen));
}

// The region does not count, nor do the separator and the case of letters: "en-US", "en_US" and
// "EN-us" all give "en". The match has to end with the language part, so "eng" and "ena-x" fall
// back to "de".
INSTANTIATE_TEST_SUITE_P(
    Lists, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"French then English", {"fr", "fr-Latn-FR", "fr-FR", "en", "en-US"}, "en"},
        ChoiceCase{"French alone", {"fr", "fr-Latn-FR", "fr-FR"}, "de"},
        ChoiceCase{"C locale", {"C"}, "de"}, ChoiceCase{"no list", {}, "de"},
        ChoiceCase{"US English", {"en-US", "en-Latn-US", "en"}, "en"},
        ChoiceCase{"British English before German", {"en-GB", "de", "de-DE"}, "en"},
        ChoiceCase{"German before English", {"de-CH", "de", "en"}, "de"},
        ChoiceCase{"underscore spelling", {"en_US"}, "en"},
        ChoiceCase{"capital letters", {"EN-us"}, "en"},
        ChoiceCase{"a language that only starts alike", {"eng", "ena-x"}, "de"}),
    trelvino::test::CaseName());

TEST(LanguageChoice, HasTheEnglishCatalogueInItsResources) {
    EXPECT_EQ(catalogueLanguages(), QStringList{QStringLiteral("en")});
}

struct EnvironmentCase {
    const char* name;
    QStringList environment;
    const char* shown; // language, separator, a program text | a toolkit text
};

class StartLanguage : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(StartLanguage, FollowsTheEnvironmentLikeALinuxProgram) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited, but these variables go first; otherwise the
    // settings of whoever runs the tests would leak into cases that do not set them.
    for (const char* name :
         {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "TRELVINO_CATALOGUE"})
        environment.remove(QString::fromLatin1(name));
    // Splits at the first equals sign and keeps later ones in the value: "LANGUAGE=fr:en" becomes
    // the name "LANGUAGE" and the value "fr:en".
    for (const QString& assignment : GetParam().environment)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0),
                           assignment.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TRELVINO_LANGUAGE_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toStdString(),
              GetParam().shown);
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    // Only the case with the unloadable path must complain on the error stream; for the others
    // that stream is not checked.
    if (GetParam().environment.join(QLatin1Char(' ')).contains(QLatin1String("/nowhere"))) {
        EXPECT_TRUE(
            errors.contains(QStringLiteral("Der Katalog /nowhere/x.qm lässt sich nicht laden")))
            << errors.toStdString();
    }
}

// The separator shows that numbers and texts are chosen apart: "LANGUAGE=fr" with
// "LANG=en_US.UTF-8" gives German texts but a decimal point. With TRELVINO_CATALOGUE only the
// program's text turns English; the language shown and the toolkit's text stay German.
INSTANTIATE_TEST_SUITE_P(
    Environments, StartLanguage,
    ::testing::Values(
        EnvironmentCase{"LANGUAGE fr en gives English",
                        {"LANGUAGE=fr:en", "LANG=de_DE.UTF-8"},
                        "en , Floating point overflow | &Paste"},
        EnvironmentCase{"LANGUAGE fr alone gives German",
                        {"LANGUAGE=fr", "LANG=en_US.UTF-8"},
                        "de . Gleitkommaüberlauf | Einf&ügen"},
        EnvironmentCase{"C gives German", {"LANG=C"}, "de . Gleitkommaüberlauf | Einf&ügen"},
        EnvironmentCase{
            "POSIX gives German", {"LC_ALL=POSIX"}, "de . Gleitkommaüberlauf | Einf&ügen"},
        EnvironmentCase{"French locale alone gives German",
                        {"LANG=fr_FR.UTF-8"},
                        "de . Gleitkommaüberlauf | Einf&ügen"},
        EnvironmentCase{"English texts with a decimal comma",
                        {"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"},
                        "en , Floating point overflow | &Paste"},
        EnvironmentCase{"LC_MESSAGES before LANG",
                        {"LANG=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"},
                        "en , Floating point overflow | &Paste"},
        EnvironmentCase{"LC_ALL before LANG",
                        {"LC_ALL=de_DE.UTF-8", "LANG=en_US.UTF-8"},
                        "de , Gleitkommaüberlauf | Einf&ügen"},
        EnvironmentCase{"a test's catalogue in place of the language's",
                        {"LANG=de_DE.UTF-8", "TRELVINO_CATALOGUE=" TRELVINO_ENGLISH_CATALOGUE},
                        "de , Floating point overflow | Einf&ügen"},
        EnvironmentCase{"a catalogue that does not load leaves German",
                        {"LANG=de_DE.UTF-8", "TRELVINO_CATALOGUE=/nowhere/x.qm"},
                        "de , Gleitkommaüberlauf | Einf&ügen"}),
    trelvino::test::CaseName());

} // namespace
} // namespace trelvino::platform
