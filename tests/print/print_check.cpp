// print_check: compares a printed PDF with the report print_demo wrote.
//
//   print_check REPORT PDF [X_TOLERANCE_MM Y_TOLERANCE_MM [texts]]
//
// With "texts", the lines and fills are not checked (a sheet the server
// fitted the page onto moves them by more than a pixel).
// Prints every failed check, the largest text offsets and a line
// "N passed, N failed"; exits 1 on any failure, 2 when it cannot check.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "page_check.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5 && !(argc == 6 && std::string(argv[5]) == "texts")) {
        std::fprintf(stderr, "usage: print_check REPORT PDF [X_TOL_MM Y_TOL_MM [texts]]\n");
        return 2;
    }
    using namespace trelvino::test;
    const double xTol = argc >= 5 ? std::atof(argv[3]) : 0.3;
    const double yTol = argc >= 5 ? std::atof(argv[4]) : 1.0;
    const bool textsOnly = argc == 6;
    const auto report = readReport(argv[1]);
    const auto words = readWords(argv[2]);
    const auto image = rasterise(argv[2]);
    if (!report || !words || !image) {
        std::fprintf(stderr, "print_check: cannot read %s\n",
                     !report  ? "the report"
                     : !words ? "the PDF's text"
                              : "the PDF's image");
        return 2;
    }
    CheckResult texts = checkTexts(*report, *words, xTol, yTol);
    CheckResult shapes = textsOnly ? CheckResult{} : checkShapes(*report, *image);
    for (const auto* r : {&texts, &shapes})
        for (const std::string& f : r->failures)
            std::printf("FAIL %s\n", f.c_str());
    std::printf("text offsets: largest %.2f mm across, %.2f mm down (%zu texts placed)\n",
                texts.largestDxMm, texts.largestDyMm, report->trace.texts.size());
    const int passed = texts.passed + shapes.passed;
    const int failed = texts.failed + shapes.failed;
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
