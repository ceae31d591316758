// Checks a printed PDF page against the trace of what the layout asked for:
// text positions from pdftotext's word boxes, lines and fills from a
// 254 dpi grey rasterisation (one pixel per tenth of a millimetre).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "traced_print.h"

namespace trelvino::test {

// A word box in millimetres from the top-left corner of the page.
struct Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// The text in single quotes for the shell, and a command's standard output
// (nothing when it cannot run or fails).
std::string shellQuoted(const std::string& s);
std::optional<std::string> commandOutput(const std::string& command);

// The words of the first page; nothing when pdftotext is missing or fails.
std::optional<std::vector<Word>> readWords(const std::string& pdf);

// 0 is black, 255 white.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    int at(int x, int y) const;
};

// The first page at 254 dpi; nothing when pdftoppm is missing or fails.
std::optional<GreyImage> rasterise(const std::string& pdf);

struct CheckResult {
    int passed = 0;
    int failed = 0;
    std::vector<std::string> failures;
    double largestDxMm = 0; // text positions, signed values of largest size
    double largestDyMm = 0;
    void expect(bool ok, const std::string& what);
};

// Every placed text whose first word can be found: its left edge within
// xTolMm, its cell top within yTolMm of the layout's anchor.
CheckResult checkTexts(const PrintReport& report, const std::vector<Word>& words, double xTolMm,
                       double yTolMm);

// Every edge of every shape is inked along its middle, as thick as its pen
// (thick frames no thicker), centred within one pixel; filled cells are
// light grey inside, the paper next to the table white.
CheckResult checkShapes(const PrintReport& report, const GreyImage& image);

// The report as text lines and back, for handing it between programs.
void writeReport(const PrintReport& report, const std::string& path);
std::optional<PrintReport> readReport(const std::string& path);

} // namespace trelvino::test
