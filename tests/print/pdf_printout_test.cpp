// The Qt printer back end writing the mix table into PDF files: texts and
// lines where the layout puts them, the character cells as high as asked,
// the error paths. The PDFs are read back with poppler's tools; checks that
// need them are skipped where they are missing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "numbers/errors.h"
#include "offline_main.h"
#include "page_check.h"
#include "print/mix_table_printer.h"
#include "print/printer_error.h"
#include "sample_texts.h"

namespace trelvino::print {
namespace {

using test::CheckResult;
using test::PlacedShape;
using test::printMixTableToPdf;
using test::PrintReport;
using test::Word;

MixTableTexts methanolFiveRows() {
    MixTableTexts t = test::methanolTexts("10", "2");
    t.edtZusatz = "Rizinus";
    return t;
}

// Too long for its column in the table's type: two lines of smaller type.
MixTableTexts methanolLongAdditive() {
    MixTableTexts t = test::methanolTexts("10", "2");
    t.edtZusatz = "Aerosynth 3 Rizinusöl-Spezialmischung";
    return t;
}

MixTableTexts gasoline() {
    return test::gasolineTexts();
}

std::string failures(const CheckResult& r) {
    std::string all;
    for (const std::string& f : r.failures)
        all += f + "\n";
    return all;
}

class PdfPrintout : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const char* name) { return dir.filePath(name).toStdString(); }
};

struct VariantCase {
    const char* name;
    MixTableTexts texts;
    std::size_t textCount;
};

void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfPrintoutVariants : public PdfPrintout,
                            public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PdfPrintoutVariants, PutsTextsAndLinesWhereTheLayoutSays) {
    const std::string pdf = path("page.pdf");
    PrintReport report;
    printMixTableToPdf(GetParam().texts, ',', pdf, &report);
    EXPECT_DOUBLE_EQ(report.originXMm, 10.0);
    EXPECT_DOUBLE_EQ(report.originYMm, 10.0);
    ASSERT_EQ(report.trace.texts.size(), GetParam().textCount);

    const auto words = test::readWords(pdf);
    if (!words)
        GTEST_SKIP() << "pdftotext is not available";
    // Written straight to the file the font keeps its metrics, so the word
    // boxes' tops are the character cells' tops.
    const CheckResult texts = test::checkTexts(report, *words, 0.1, 0.1);
    EXPECT_EQ(texts.failed, 0) << failures(texts);
    EXPECT_GE(texts.passed, int(GetParam().textCount) - 1);
    std::printf("largest text offset: %.3f mm across, %.3f mm down\n", texts.largestDxMm,
                texts.largestDyMm);

    const auto image = test::rasterise(pdf);
    ASSERT_TRUE(image) << "pdftoppm failed";
    const CheckResult shapes = test::checkShapes(report, *image);
    EXPECT_EQ(shapes.failed, 0) << failures(shapes);
    EXPECT_EQ(std::size_t(shapes.passed), [&] {
        std::size_t edges = 2; // the two paper checks
        for (const PlacedShape& s : report.trace.shapes)
            edges += 4 + (s.filled ? 1 : 0);
        return edges;
    }());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, PdfPrintoutVariants,
    ::testing::Values(VariantCase{"methanol_five_rows", methanolFiveRows(), 23},
                      VariantCase{"methanol_long_additive_name", methanolLongAdditive(), 24},
                      VariantCase{"gasoline", gasoline(), 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The character cell, ascent plus descent, is the font height: word boxes
// (which poppler draws from the embedded font's ascent and descent) are 6
// and 4 mm high, and their tops lie on the layout's y.
TEST_F(PdfPrintout, CharacterCellsAreSixAndFourMillimetresHigh) {
    const std::string pdf = path("cells.pdf");
    printMixTableToPdf(gasoline(), ',', pdf);
    const auto words = test::readWords(pdf);
    if (!words)
        GTEST_SKIP() << "pdftotext is not available";
    int checked = 0;
    for (const Word& w : *words) {
        const double expected =
            w.text == "Trelvino" || w.text == "v" + test::programVersion() ? 6.0 : 4.0;
        EXPECT_NEAR(w.yMax - w.yMin, expected, 0.05) << w.text;
        ++checked;
    }
    EXPECT_GT(checked, 15);
}

TEST_F(PdfPrintout, ArialIsResolvedToAMetricCompatibleFace) {
    const QFontInfo info(QFont("Arial"));
    EXPECT_TRUE(info.family() == "Arial" || info.family() == "Liberation Sans")
        << info.family().toStdString();
}

TEST_F(PdfPrintout, BadShareEndsTheDocumentWithTheTitleAlone) {
    const std::string pdf = path("title.pdf");
    MixTableTexts t = methanolFiveRows();
    t.edtProzentZusatz = "2x";
    try {
        printMixTableToPdf(t, ',', pdf);
        FAIL() << "no error";
    } catch (const numbers::ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'2x' ist kein gültiger Gleitkommawert");
    }
    const auto words = test::readWords(pdf);
    if (!words)
        GTEST_SKIP() << "pdftotext is not available";
    // A complete, readable file: the document was ended before the throw.
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[0].text, "Trelvino");
    EXPECT_EQ((*words)[1].text, "v" + test::programVersion());
}

TEST_F(PdfPrintout, UnwritableFileIsAPrinterError) {
    try {
        printMixTableToPdf(gasoline(), ',', "/nonexistent-folder/page.pdf");
        FAIL() << "no error";
    } catch (const PrinterError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die PDF-Datei „/nonexistent-folder/page.pdf“ konnte den Ausdruck nicht "
                  "beginnen");
    }
}

// main() points the CUPS client at a server that does not exist: that is
// the print service missing, named, not a missing default printer.
TEST_F(PdfPrintout, AMissingPrintServiceIsNamed) {
    try {
        printMixTable(gasoline(), ',');
        FAIL() << "no error";
    } catch (const PrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Der Druckdienst „" +
                                             qgetenv("CUPS_SERVER").toStdString() +
                                             "“ ist nicht erreichbar: " + std::strerror(ENOENT));
    }
}

} // namespace
} // namespace trelvino::print

int main(int argc, char** argv) {
    return trelvino::test::runOffline(argc, argv);
}
