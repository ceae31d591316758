// The mix table saved as a PDF file: the printout's own page on the
// locale's paper (no printer can be reached here), its words as text, its
// title and creator, and a save that either replaces the file whole or
// leaves it as it was. Read back with poppler's tools; checks that need
// them are skipped where they are missing.
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>

#include <QDir>
#include <QTemporaryDir>

#include "case_name.h"
#include "numbers/errors.h"
#include "offline_main.h"
#include "page_check.h"
#include "print/mix_table_pdf.h"
#include "print/pdf_paper.h"
#include "print/printer_error.h"
#include "sample_texts.h"

namespace trelvino::print {
namespace {

using test::CheckResult;
using test::PrintReport;

// One failure to a line, for the message of a failed expectation; empty when nothing failed.
std::string failures(const CheckResult& r) {
    std::string all;
    for (const std::string& f : r.failures)
        all += f + "\n";
    return all;
}

// pdftotext hands back single words, so a text can only be compared with them once its own blanks
// are gone. The copy keeps the caller's text as it is.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A file that cannot be opened gives an empty text, which also differs from the old file's
// content, so a save that deleted the document is noticed.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The process's LC_PAPER for one test.
class PaperLocale {
public:
    // The old name is copied into a string because the next setlocale call may overwrite what the
    // returned pointer refers to. It has to be read before the body changes the locale.
    explicit PaperLocale(const char* name) : previous_(std::setlocale(LC_PAPER, nullptr)) {
        // An unknown locale gives null and leaves LC_PAPER unchanged, so putting the old name back
        // later does no harm.
        ok_ = std::setlocale(LC_PAPER, name) != nullptr;
    }
    ~PaperLocale() { std::setlocale(LC_PAPER, previous_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

struct SheetCase {
    const char* name;
    const char* locale;
    double widthMm;
    double heightMm;
    const char* pageSize; // as pdfinfo names it
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

// gtest builds a new fixture for each test, so each gets its own folder, removed with its contents
// at the end. Fixed file names therefore never meet.
class PdfFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const char* name) { return dir.filePath(name).toStdString(); }
};

class PdfFileSheets : public PdfFile, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(PdfFileSheets, IsThePrintedPageOnTheLocalesPaper) {
    const SheetCase& c = GetParam();
    // Has to be a named object: the locale is set for the whole process and must last until the
    // save is done. The destructor restores it on the early returns of GTEST_SKIP too.
    const PaperLocale paper(c.locale);
    if (!paper.ok())
        GTEST_SKIP() << c.locale << " is not installed";
    const std::string pdf = path("Spritmix.pdf");
    MixTableTexts texts = test::methanolTexts("10", "2");
    texts.edtZusatz = "Aerosynth 3 Rizinusöl-Spezialmischung";
    PrintReport report;
    PrintControl control;
    test::saveMixTablePdf(texts, ',', pdf, report, control);
    EXPECT_DOUBLE_EQ(report.paperWidthMm, c.widthMm);
    EXPECT_DOUBLE_EQ(report.paperHeightMm, c.heightMm);
    // The sheet has no unprintable edge, so the origin is the paper's corner, not the 10 mm of the
    // printer tests.
    EXPECT_DOUBLE_EQ(report.originXMm, 0);
    EXPECT_DOUBLE_EQ(report.originYMm, 0);
    // With nitro and additive the table is 152.15 mm wide and 71.15 mm high, which fits both
    // papers, and a page is never enlarged.
    EXPECT_DOUBLE_EQ(report.scale, 1);

    const auto info = test::commandOutput("pdfinfo " + test::shellQuoted(pdf));
    const auto words = test::readWords(pdf);
    const auto image = test::rasterise(pdf);
    // The report's checks above have run by now and count even when the rest is skipped.
    if (!info || !words || !image)
        GTEST_SKIP() << "poppler's tools are not available";
    // pdfinfo pads its labels to a common column, so the blanks belong to the searched text. The
    // line end makes sure that nothing follows the title.
    EXPECT_NE(info->find("Title:           " + texts.title + " – Sprit mixen\n"), std::string::npos)
        << *info;
    EXPECT_NE(info->find("Creator:         " + test::programTitle() + "\n"), std::string::npos)
        << *info;
    // pdfinfo counts in points: Letter's 215.9 mm / 25.4 * 72 are 612.
    EXPECT_NE(info->find(c.pageSize), std::string::npos) << *info;
    // Every text of the page is text in the file, as the window shows it.
    std::string plain;
    // Joined without separators, so that a text of several words is one run: "Aerosynth 3" is
    // looked for as "Aerosynth3".
    for (const test::Word& word : *words)
        plain += word.text;
    for (const test::PlacedText& placed : report.trace.texts)
        EXPECT_NE(plain.find(withoutBlanks(placed.text)), std::string::npos) << placed.text;
    // The additive's long name whole, on its two lines.
    EXPECT_NE(plain.find(withoutBlanks(texts.edtZusatz)), std::string::npos) << plain;
    // Where the printout puts them, to a tenth of a millimetre.
    const CheckResult placedTexts = test::checkTexts(report, *words, 0.1, 0.1);
    // checkTexts passes over a text whose first word it cannot find; the search above is what
    // catches a missing one.
    EXPECT_EQ(placedTexts.failed, 0) << failures(placedTexts);
    const CheckResult shapes = test::checkShapes(report, *image);
    EXPECT_EQ(shapes.failed, 0) << failures(shapes);
    // No failures would also be the result if no shape had been compared.
    EXPECT_GT(shapes.passed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdfFileSheets,
    ::testing::Values(SheetCase{"A4 where the locale's paper is A4", "de_DE.UTF-8", 210, 297,
                                "595 x 842 pts (A4)"},
                      SheetCase{"A4 in the C locale", "C", 210, 297, "595 x 842 pts (A4)"},
                      SheetCase{"Letter where the locale's paper is Letter", "en_US.UTF-8", 215.9,
                                279.4, "612 x 792 pts (letter)"}),
    test::CaseName());

// Sizes go in as whole millimetres, so this needs no installed locale. 216 x 279 becomes the exact
// 215.9 x 279.4; the same sheet turned, or no size at all, falls back to A4.
TEST(PdfSheet, TheLocalesPaperIsLetterOrA4) {
    const struct {
        int width;
        int height;
        double widthMm;
        double heightMm;
    } cases[] = {
        {216, 279, 215.9, 279.4}, {210, 297, 210, 297}, {279, 216, 210, 297}, {0, 0, 210, 297}};
    for (const auto& c : cases) {
        const PageSetup sheet = localeSheet(c.width, c.height);
        EXPECT_DOUBLE_EQ(sheet.widthMm, c.widthMm) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(sheet.heightMm, c.heightMm) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(sheet.printableWidthMm, c.widthMm);
        EXPECT_DOUBLE_EQ(sheet.printableHeightMm, c.heightMm);
        EXPECT_FALSE(sheet.landscape);
    }
}

// A failed save leaves the file as it was: the old document, or none.
struct FailedSaveCase {
    const char* name;
    bool badShare;
    bool cancelled;
    bool folderIsAFile;
    std::string message; // "" for a cancelled save
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfFileFailures : public PdfFile, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(PdfFileFailures, LeaveTheOldFileAsItWas) {
    const FailedSaveCase& c = GetParam();
    std::string pdf = path("Spritmix.pdf");
    if (c.folderIsAFile) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the save starts. A path below a plain file cannot be opened by any user, whatever the
        // permissions.
        std::ofstream(path("Dokumente")) << "a file, not a folder";
        pdf = path("Dokumente") + "/Spritmix.pdf";
    } else {
        std::ofstream(pdf) << "the old file";
    }
    MixTableTexts texts = test::methanolTexts("10", c.badShare ? "2x" : "2");
    PrintControl control;
    // Set before the save starts, so no timing is involved.
    control.cancelled = c.cancelled;
    std::string message;
    try {
        saveMixTablePdf(texts, ',', pdf, nullptr, &control);
        // Reached only when nothing was thrown; it matches none of the expected messages.
        message = "no error";
    } catch (const PrintCancelled&) {
    } catch (const numbers::Error& e) {
        message = e.what();
    }
    // "PATH" stands for the message that names the file, since the temporary folder is not known
    // when the cases are listed. A cancelled save leaves the message empty.
    EXPECT_EQ(message,
              c.message == "PATH" ? "nach " + pdf + " kann nicht geschrieben werden" : c.message);
    if (!c.folderIsAFile) {
        EXPECT_EQ(contents(pdf), "the old file");
    }
    // One file is expected in every case: the old PDF, or the file in the folder's place. Hidden
    // files count too, as a temporary file may have a name with a leading dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdfFileFailures,
    ::testing::Values(FailedSaveCase{"a folder that is a file", false, false, true, "PATH"},
                      FailedSaveCase{"a share that is not a number", true, false, false,
                                     "'2x' ist kein gültiger Gleitkommawert"},
                      FailedSaveCase{"cancelled", false, true, false, ""}),
    test::CaseName());

} // namespace
} // namespace trelvino::print

// The tests start through runOffline instead of gtest's own main, and its result is the exit
// status.
int main(int argc, char** argv) {
    return trelvino::test::runOffline(argc, argv);
}
