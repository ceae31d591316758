// The program prints through the printer module beside it: a module that
// does not load, with the loader's reason, or one that is not the
// program's is the program's error, and the printer's own errors reach the
// caller through the module unchanged.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QTemporaryDir>

#include "offline_main.h"
#include "print/default_printer.h"
#include "print/printer_error.h"
#include "program_title.h"

namespace trelvino::print {
namespace {

std::string printError(const std::string& module) {
    MixTableTexts texts;
    texts.title = test::programTitle();
    texts.fuel = engine::Fuel::Benzin;
    PrintControl control;
    try {
        loadPrinterModule(module)(texts, ',', control);
    } catch (const PrinterError& e) {
        return e.what();
    }
    return "no error";
}

// The box names the module and gives the loader's own reason (in the
// user's language), which is what tells a user, or whoever installed the
// program, what to mend. The reason is the one the system's loader gives
// for the same file.
TEST(PrinterModule, AModuleThatDoesNotLoadIsAPrinterErrorWithTheLoadersReason) {
    QTemporaryDir folder;
    const QString foreign = folder.filePath("trelvino-printer.so");
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object\n");
    file.close();
    const struct {
        const char* what;
        std::string module;
        const char* reason; // a part of the loader's reason
    } cases[] = {
        {"not a shared object", foreign.toStdString(), "trelvino-printer.so: "},
        {"a library it needs is missing", TRELVINO_NEEDS_ABSENT_MODULE, "libtrelvino-absent.so: "},
        {"a wrong build", TRELVINO_UNBOUND_MODULE, "trelvinoTestFunctionFromLibrary"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(dlopen(c.module.c_str(), RTLD_NOW), nullptr) << c.what;
        const std::string reason = dlerror();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(printError(c.module),
                  "Das Druckmodul " + c.module + " lässt sich nicht laden: " + reason)
            << c.what;
    }
}

TEST(PrinterModule, AMissingModuleIsNamed) {
    QTemporaryDir folder;
    const std::string missing = folder.filePath("trelvino-printer.so").toStdString();
    EXPECT_EQ(printError(missing), "Das Druckmodul " + missing + " fehlt");
}

TEST(PrinterModule, ALoadableModuleWithoutTheEntryIsNotTheProgramsOwn) {
    // The library the broken module needs loads well and has no entry.
    const std::string module = TRELVINO_ABSENT_LIBRARY;
    EXPECT_EQ(printError(module), "Das Druckmodul " + module + " gehört nicht zu diesem Programm");
}

// main() points the CUPS client at a server that does not exist: the box
// names the print service, not a missing default printer.
TEST(PrinterModule, ThePrintersErrorsComeThroughTheModule) {
    const std::string server = qgetenv("CUPS_SERVER").toStdString();
    EXPECT_EQ(printError(TRELVINO_PRINTER_MODULE),
              "Der Druckdienst „" + server + "“ ist nicht erreichbar: " + std::strerror(ENOENT));
}

} // namespace
} // namespace trelvino::print

int main(int argc, char** argv) {
    return trelvino::test::runOffline(argc, argv);
}
