// The page as the reader holds it, from the printer's paper and its
// orientation: a sheet with four different unprintable edges shows which
// edge becomes the page's left and top.
#include <gtest/gtest.h>

#include "case_name.h"
#include "print/page_setup.h"

namespace trelvino::print {
namespace {

// Letter, with edges of 1, 2, 3 and 4 mm on the left, top, right and bottom
// of the paper as it is fed.
constexpr Media letter{215.9, 279.4, 1, 2, 3, 4};

struct TurnCase {
    const char* name;
    bool landscape;
    PageSetup expected;
};

class OrientedPage : public ::testing::TestWithParam<TurnCase> {};

TEST_P(OrientedPage, PutsThePrintableCornerAtThePagesTopLeft) {
    const PageSetup page =
        orientedPage(letter, GetParam().landscape, 300, GetParam().expected.upsideDown);
    const PageSetup& want = GetParam().expected;
    EXPECT_DOUBLE_EQ(page.widthMm, want.widthMm);
    EXPECT_DOUBLE_EQ(page.heightMm, want.heightMm);
    EXPECT_DOUBLE_EQ(page.leftMm, want.leftMm);
    EXPECT_DOUBLE_EQ(page.topMm, want.topMm);
    EXPECT_EQ(page.landscape, want.landscape);
    EXPECT_EQ(page.resolution, 300);
    EXPECT_DOUBLE_EQ(page.printableWidthMm, want.printableWidthMm);
    EXPECT_DOUBLE_EQ(page.printableHeightMm, want.printableHeightMm);
    EXPECT_EQ(page.upsideDown, want.upsideDown);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, OrientedPage,
    ::testing::Values(
        TurnCase{"portrait", false, {215.9, 279.4, 1, 2, false, 300, 211.9, 273.4}},
        // a quarter anticlockwise: the paper's bottom edge is the page's left
        TurnCase{"landscape", true, {279.4, 215.9, 4, 1, true, 300, 273.4, 211.9}},
        // half round: the paper's right and bottom edges lead
        TurnCase{"reverse_portrait", false, {215.9, 279.4, 3, 4, false, 300, 211.9, 273.4, true}},
        // a quarter clockwise: the paper's top edge is the page's left
        TurnCase{"reverse_landscape", true, {279.4, 215.9, 2, 3, true, 300, 273.4, 211.9, true}}),
    trelvino::test::CaseName());

} // namespace
} // namespace trelvino::print
