// The program prints through the printer module beside it: a missing or
// foreign module is the program's error, and the printer's own errors
// reach the caller through the module unchanged.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "print/default_printer.h"
#include "print/printer_error.h"
#include "offline_main.h"

namespace trelvino::print {
namespace {

std::string printError(const std::string& module) {
    MixTableTexts texts;
    texts.title = "Trelvino v1.3.6";
    texts.methanol = false;
    try {
        printOnDefaultPrinter(texts, ',', module);
    } catch (const PrinterError& e) {
        return e.what();
    }
    return "no error";
}

TEST(PrinterModule, AMissingOrForeignModuleIsAPrinterErrorNamingIt) {
    QTemporaryDir folder;
    const std::string missing = folder.filePath("trelvino-printer.so").toStdString();
    EXPECT_EQ(printError(missing),
              "Das Druckmodul " + missing + " fehlt oder gehört nicht zu diesem Programm");

    const QString foreign = folder.filePath("other/trelvino-printer.so");
    ASSERT_TRUE(QDir(folder.path()).mkdir("other"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object\n");
    file.close();
    EXPECT_EQ(printError(foreign.toStdString()),
              "Das Druckmodul " + foreign.toStdString() +
                  " fehlt oder gehört nicht zu diesem Programm");
}

// main() points the CUPS client at a server that does not exist.
TEST(PrinterModule, ThePrintersErrorsComeThroughTheModule) {
    EXPECT_EQ(printError(TRELVINO_PRINTER_MODULE), "Zur Zeit ist kein Standard-Drucker gewählt");
}

} // namespace
} // namespace trelvino::print

int main(int argc, char** argv) { return trelvino::print::test::runOffline(argc, argv); }
