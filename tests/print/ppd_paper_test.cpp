// The default paper read out of a printer description: a named size with
// its printable area, a custom size with the hardware margins, and
// descriptions that state too little.
#include <gtest/gtest.h>

#include <string>

#include "print/ppd_paper.h"

namespace trelvino::print {
namespace {

// A factor from points to millimetres: 421 * mm is about 148.5.
constexpr double mm = 25.4 / 72; // one point

// The parts of a cups-pdf description that matter, as the server hands
// it out (CR LF line ends).
const std::string description = "*PPD-Adobe: \"4.3\"\r\n"
                                "*HWMargins: 18 36 18 36\r\n"
                                "*OpenUI *PageSize/Page Size: PickOne\r\n"
                                "*DefaultPageSize: A5\r\n"
                                "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\r\n"
                                "*PageSize A5/A5: \"<</PageSize[421 595]>>setpagedevice\"\r\n"
                                "*ImageableArea A4/A4: \"18 36 577 806\"\r\n"
                                "*ImageableArea A5/A5: \"10 20 411 585\"\r\n"
                                "*PaperDimension A4/A4: \"595 842\"\r\n"
                                "*PaperDimension A5/A5: \"421 595\"\r\n";

std::string withDefault(const std::string& size) {
    std::string text = description;
    // 20 is the length of the searched text, so the line's CR LF stays. If the description no
    // longer held that text, replace would throw out_of_range.
    text.replace(text.find("*DefaultPageSize: A5"), 20, "*DefaultPageSize: " + size);
    return text;
}

// A4 is listed before A5, so taking the first size instead of the default one fails here.
TEST(PpdPaper, TheDefaultSizeWithItsPrintableArea) {
    const auto media = ppdDefaultMedia(description);
    ASSERT_TRUE(media);
    EXPECT_DOUBLE_EQ(media->widthMm, 421 * mm);
    EXPECT_DOUBLE_EQ(media->lengthMm, 595 * mm);
    EXPECT_DOUBLE_EQ(media->leftMm, 10 * mm);
    EXPECT_DOUBLE_EQ(media->bottomMm, 20 * mm);
    // The printable area is given by two corners measured from the lower left, so the right and
    // top edges are differences: 421 - 411 = 10 and 595 - 585 = 10 points. The hardware margins of
    // 18 and 36 would show up as wrong values.
    EXPECT_DOUBLE_EQ(media->rightMm, 10 * mm);
    EXPECT_DOUBLE_EQ(media->topMm, 10 * mm);
}

// The description has no dimensions for these names, so the size has to come from the name itself.
// In "10.5x21cm" only the first dot after "Custom" is a separator; the second belongs to the
// width.
TEST(PpdPaper, ACustomSizeInItsUnitWithTheHardwareMargins) {
    const struct {
        const char* name;
        double width;
        double length;
    } cases[] = {
        {"Custom.100x150mm", 100, 150},
        {"Custom.4x6in", 101.6, 152.4},
        {"Custom.10.5x21cm", 105, 210},
        {"Custom.288x432", 288 * mm, 432 * mm}, // points without a unit
    };
    for (const auto& c : cases) {
        const auto media = ppdDefaultMedia(withDefault(c.name));
        ASSERT_TRUE(media) << c.name;
        // Converting units may round differently from the literals here, hence the small
        // tolerance.
        EXPECT_NEAR(media->widthMm, c.width, 1e-9) << c.name;
        EXPECT_NEAR(media->lengthMm, c.length, 1e-9) << c.name;
        // The margins are in points whatever unit the size has.
        EXPECT_DOUBLE_EQ(media->leftMm, 18 * mm) << c.name;
        EXPECT_DOUBLE_EQ(media->bottomMm, 36 * mm) << c.name;
        EXPECT_DOUBLE_EQ(media->topMm, 36 * mm) << c.name;
    }
}

// Each case must give an empty result, not a guess: "Letter" must not fall back to the listed A4
// or A5, an unknown unit must not be read as points, and "x15mm" lacks its width.
TEST(PpdPaper, NothingWhereTheDescriptionStatesTooLittle) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no default size", "*PaperDimension A4/A4: \"595 842\"\n"},
        {"a default without dimensions", withDefault("Letter")},
        {"a custom size in an unknown unit", withDefault("Custom.10x15furlong")},
        {"a custom size that is not one", withDefault("Custom.x15mm")},
        {"an empty text", ""},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ppdDefaultMedia(c.text)) << c.what;
}

} // namespace
} // namespace trelvino::print
