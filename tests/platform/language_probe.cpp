// What the program's start chooses in the environment it runs in, on one
// line: the language, the decimal separator, one of the program's texts and
// one of the toolkit's ("Gleitkommaüberlauf" and "Einf&ügen" in German).
#include <QCoreApplication>
#include <cstdio>

#include "numbers/separator.h"
#include "numbers/translation.h"
#include "platform/language.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    trelvino::platform::useUserLanguage();
    std::printf("%s %c %s | %s\n", trelvino::platform::currentLanguage().toUtf8().constData(),
                trelvino::numbers::userDecimalSeparator(),
                trelvino::text::translate("Zahlen", "Gleitkommaüberlauf").c_str(),
                QCoreApplication::translate("QLineEdit", "&Paste").toUtf8().constData());
    return 0;
}
