// Choosing the language and installing its catalogues.
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "numbers/translation.h"
#include "platform/toolkit_texts.h"

namespace trelvino::platform {

namespace {

// The program's catalogues in its resources: trelvino_<language>.qm.
constexpr char catalogueFolder[] = ":/i18n";

// What the last useLanguage call left in place. A null pointer means that no such catalogue is
// loaded, and a null program is what showsOwnTexts goes by.
struct Installed {
    QString language;
    QTranslator* program = nullptr;
    QTranslator* toolkit = nullptr;
};

Installed& installed() {
    static Installed state;
    return state;
}

std::string translateThroughCatalogue(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// A translator owned by the application object, installed when the file
// loads (the resource's catalogue is used in place, not copied).
QTranslator* loadCatalogue(const QString& file) {
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(file)) {
        delete catalogue;
        return nullptr;
    }
    QCoreApplication::installTranslator(catalogue);
    return catalogue;
}

// Takes the pointer by reference to null it, so the state never keeps a deleted translator.
void removeCatalogue(QTranslator*& catalogue) {
    if (!catalogue)
        return;
    QCoreApplication::removeTranslator(catalogue);
    delete catalogue;
    catalogue = nullptr;
}

// The environment variable is asked first, so it takes effect for German too. An empty result
// means there is nothing to load.
QString programCatalogueFile(const QString& language) {
    const QString chosen = qEnvironmentVariable("TRELVINO_CATALOGUE");
    if (!chosen.isEmpty())
        return chosen;
    if (language == QLatin1String(ownLanguage))
        return {};
    return QStringLiteral("%1/trelvino_%2.qm").arg(QLatin1String(catalogueFolder), language);
}

} // namespace

QStringList catalogueLanguages() {
    QStringList languages;
    const QStringList files = QDir(QLatin1String(catalogueFolder))
                                  .entryList({QStringLiteral("trelvino_*.qm")}, QDir::Files);
    // Cuts off the 9 characters of "trelvino_" and the 3 of ".qm": "trelvino_fr.qm" has 14, so
    // mid(9, 2) leaves "fr".
    for (const QString& file : files)
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& entry : uiLanguages) {
        // Region and script are dropped: "en-US" and "en_US" both become "en".
        const QString language =
            entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // German is tested by itself, as it needs no catalogue to be listed: from "de", "en" the
        // choice is German even when English is available.
        if (language == QLatin1String(ownLanguage) || available.contains(language))
            return language;
    }
    return QString::fromLatin1(ownLanguage);
}

QString userLanguage() {
    return chooseLanguage(QLocale::system().uiLanguages(), catalogueLanguages());
}

void useLanguage(const QString& language) {
    Installed& state = installed();
    removeCatalogue(state.program);
    removeCatalogue(state.toolkit);
    state.language = language;
    // Qt's own source texts are English already. The toolkit's catalogue goes in before the
    // program's because Qt searches the last installed translator first.
    if (language != QLatin1String("en"))
        state.toolkit = loadCatalogue(toolkitTextsFile(language));
    const QString file = programCatalogueFile(language);
    if (!file.isEmpty()) {
        state.program = loadCatalogue(file);
        // A failed load is not fatal: the own texts are shown, though currentLanguage still
        // returns the language asked for.
        if (!state.program)
            std::fprintf(stderr, "%s\n",
                         text::substitute(
                             text::translate("Sprache", "Der Katalog %1 lässt sich nicht laden"),
                             {file.toStdString()})
                             .c_str());
    }
    // Null also unhooks the function that an earlier call with a catalogue had set.
    text::setTranslator(state.program ? &translateThroughCatalogue : nullptr);
}

void useUserLanguage() {
    if (installed().language.isEmpty())
        useLanguage(userLanguage());
}

QString currentLanguage() {
    return installed().language;
}

bool showsOwnTexts() {
    return !installed().program;
}

} // namespace trelvino::platform
