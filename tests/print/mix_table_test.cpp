// The printed mix table on a recording canvas: what is drawn where, in which
// font and order, for both mixes and every row count, and how a bad share
// ends the page. Fake widths: a character is 20 units wide at height 40
// (30 at height 60), an italic text 1 unit more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "numbers/errors.h"
#include "numbers/translation.h"
#include "print/mix_table.h"
#include "program_title.h"
#include "recording_canvas.h"
#include "sample_texts.h"

namespace trelvino::print {
namespace {

using test::RecordingCanvas;

constexpr bool italic = true;
constexpr bool regular = false;

// One expected table text. The y values are negative and fall down the page, so -480 lies below
// -420.
struct Text {
    int x;
    int y;
    std::string text;
    bool italic;
};

// Must match the recorder's line character by character, since the tests compare whole strings.
// Height 40, black and transparent are fixed here because the table texts share them; the title
// differs and has its own constant.
std::string drawn(const Text& t) {
    return "text " + std::to_string(t.x) + "," + std::to_string(t.y) + " \"" + t.text +
           "\" Arial 40 " + (t.italic ? "italic" : "regular") + " 000000 transparent";
}

// The title is centred on 1030: N characters are N x 30 + 1 wide (15 of
// them 451, drawn from 1030 - 225 = 805).
const std::string titleDrawn =
    "text " + std::to_string(1030 - (30 * static_cast<int>(test::programTitle().size()) + 1) / 2) +
    ",-150 \"" + test::programTitle() + "\" Arial 60 italic 000000 opaque FFFFFF";

// The example mixes with the other panel's texts filled in too: they must
// not show.
MixTableTexts methanolTexts(const std::string& nitro, const std::string& additive) {
    // The namespace qualifier matters: without it the call would find this function itself and
    // recurse without end.
    MixTableTexts t = test::methanolTexts(nitro, additive);
    t.edtMischung = "50";
    t.edtMengeBenzin = "4,9";
    return t;
}

MixTableTexts gasolineTexts() {
    MixTableTexts t = test::gasolineTexts();
    // Not numbers, but the gasoline mix never reads them.
    t.edtProzentNitro = "kaputt";
    // An empty share raises a ConversionError just as letters do (see the bad-share cases), so
    // reading either one in a gasoline print would end the test.
    t.edtProzentZusatz = "";
    t.edtMengeMethanol = "3,5";
    return t;
}

// Keeps the drawing order, so a comparison with the result checks the sequence of the texts as
// well as their content.
std::vector<std::string> textsOf(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const std::string& op : canvas.draws)
        if (op.starts_with("text "))
            texts.push_back(op);
    return texts;
}

// Takes whatever is not a text, so an unexpected kind of drawing shows up as a mismatch in the
// grid test instead of vanishing.
std::vector<std::string> shapesOf(const RecordingCanvas& canvas) {
    std::vector<std::string> shapes;
    for (const std::string& op : canvas.draws)
        if (!op.starts_with("text "))
            shapes.push_back(op);
    return shapes;
}

std::vector<std::string> expectedTexts(std::vector<Text> table) {
    std::vector<std::string> out{titleDrawn};
    for (const Text& t : table)
        out.push_back(drawn(t));
    return out;
}

// Labels, header and the three fixed rows of the methanol table above.
const std::vector<Text> methanolFixedRows{
    {550, -420, "Gesamtmenge", italic}, {550, -480, "Methanol", italic},
    {550, -540, "Öl", italic},          {885, -360, "Anteil", italic},
    {1125, -360, "Menge", italic},      {1355, -360, "Preis", italic},
    {910, -480, "70 %", regular},       {910, -540, "18 %", regular},
    {1100, -420, "5 Liter", regular},   {1060, -480, "3,5 Liter", regular},
    {1060, -540, "0,9 Liter", regular}, {1350, -420, "41,55", regular},
    {1370, -480, "8,75", regular},      {1350, -540, "10,80", regular},
};

// Values end at a fixed right edge: 990 for shares, 1240 for amounts, 1450 for prices. "10 %" is 4
// characters or 80 units wide, so it starts at 910; "0,5 Liter" is 180 wide and starts at 1060. An
// optional row is drawn whole, label first, whereas the fixed rows come as labels, header and then
// column by column.
const std::vector<Text> nitroRow{
    {550, -600, "Nitromethan", italic},
    {910, -600, "10 %", regular},
    {1060, -600, "0,5 Liter", regular},
    {1350, -600, "20,00", regular},
};

// The row has no place of its own: y is -600 when it follows the fixed rows directly and -660 when
// the nitromethane row comes between.
std::vector<Text> additiveRow(int y) {
    return {{550, y, "Zusatz", italic},
            {930, y, "2 %", regular},
            {1060, y, "0,1 Liter", regular},
            {1370, y, "2,00", regular}};
}

// The first list is taken by value, so appending leaves the shared row constants unchanged for the
// other cases.
std::vector<Text> joined(std::vector<Text> a, const std::vector<Text>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores, and it must be unique within the suite.
struct RowsCase {
    const char* name;
    std::string nitro;
    std::string additive;
    std::vector<Text> texts; // after the title
};

// gtest finds this through the argument's namespace, so it has to stay beside the struct. Without
// it a failure would show the parameter as raw bytes.
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class MethanolRows : public ::testing::TestWithParam<RowsCase> {};

// Compares the full list, so a missing row, a surplus row and a changed order all fail.
TEST_P(MethanolRows, DrawsTheRowsOfThePositiveShares) {
    const RowsCase& c = GetParam();
    RecordingCanvas canvas;
    drawMixTable(canvas, methanolTexts(c.nitro, c.additive), ',');
    EXPECT_EQ(textsOf(canvas), expectedTexts(c.texts));
}

// A row appears when its share is above zero, however small. Amount and price are printed as
// displayed, not worked out from the share: with 0,001 % the row still says 0,5 Liter and 20,00.
// That share text is 7 characters or 140 units wide, so it starts at 990 - 140 = 850.
INSTANTIATE_TEST_SUITE_P(
    Table, MethanolRows,
    ::testing::Values(RowsCase{"three_rows", "0", "0", methanolFixedRows},
                      RowsCase{"nitromethane_only", "10", "0", joined(methanolFixedRows, nitroRow)},
                      RowsCase{"additive_moves_up_without_nitromethane", "0", "2",
                               joined(methanolFixedRows, additiveRow(-600))},
                      RowsCase{"five_rows", "10", "2",
                               joined(joined(methanolFixedRows, nitroRow), additiveRow(-660))},
                      RowsCase{"decimals_amounting_to_zero_count_as_zero", "0,0", "0,000",
                               methanolFixedRows},
                      RowsCase{"lone_separator_counts_as_zero", ",", ",", methanolFixedRows},
                      RowsCase{"negative_share_is_not_above_zero", "-3", "0", methanolFixedRows},
                      RowsCase{"small_positive_share_counts", "0,001", "0",
                               joined(methanolFixedRows, {{550, -600, "Nitromethan", italic},
                                                          {850, -600, "0,001 %", regular},
                                                          {1060, -600, "0,5 Liter", regular},
                                                          {1350, -600, "20,00", regular}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the expected outline of a rectangle as the recorder writes it.
std::string cell(const char* kind, int left, int top, int right, int bottom, const char* pen) {
    // Every point ends in a blank, so the pen text can follow the last one directly.
    auto pt = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y) + " "; };
    std::string s = std::string(kind) + " " + pt(left, top) + pt(right, top) + pt(right, bottom) +
                    pt(left, bottom);
    // A polyline is closed only by repeating its first point; a polygon closes itself and is
    // recorded with its four corners.
    if (std::string(kind) == "polyline")
        s += pt(left, top);
    return s + pen;
}

TEST(MixTableGrid, ThreeRowsAreSixBlocksWithThinAndThickPens) {
    RecordingCanvas canvas;
    drawMixTable(canvas, methanolTexts("0", "0"), ',');
    const char* grey = "pen 1 brush F0F0F0";
    // Order counts here: grey cells first, then the thin value cells, then the thick frames. Rows
    // are 60 high from -410 down to -590, and the label column has no header cell above it. That
    // makes 3 + 3 + 9 + 3 = 18 shapes.
    const std::vector<std::string> expected{
        // label column, grey
        cell("polygon", 530, -410, 830, -470, grey),
        cell("polygon", 530, -470, 830, -530, grey),
        cell("polygon", 530, -530, 830, -590, grey),
        // header cells, grey
        cell("polygon", 830, -350, 1060, -410, grey),
        cell("polygon", 1060, -350, 1290, -410, grey),
        cell("polygon", 1290, -350, 1520, -410, grey),
        // value cells, thin
        cell("polyline", 830, -410, 1060, -470, "pen 1"),
        cell("polyline", 1060, -410, 1290, -470, "pen 1"),
        cell("polyline", 1290, -410, 1520, -470, "pen 1"),
        cell("polyline", 830, -470, 1060, -530, "pen 1"),
        cell("polyline", 1060, -470, 1290, -530, "pen 1"),
        cell("polyline", 1290, -470, 1520, -530, "pen 1"),
        cell("polyline", 830, -530, 1060, -590, "pen 1"),
        cell("polyline", 1060, -530, 1290, -590, "pen 1"),
        cell("polyline", 1290, -530, 1520, -590, "pen 1"),
        // thick frames
        cell("polyline", 530, -410, 830, -590, "pen 3"),
        cell("polyline", 830, -350, 1520, -410, "pen 3"),
        cell("polyline", 830, -410, 1520, -590, "pen 3"),
    };
    EXPECT_EQ(shapesOf(canvas), expected);
}

// The expected bottom also fixes the number of rows, as it equals -410 less 60 for each row.
struct GridCase {
    const char* name;
    std::string nitro;
    std::string additive;
    int bottom; // lowest edge of the table
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class MixTableGridRows : public ::testing::TestWithParam<GridCase> {};

TEST_P(MixTableGridRows, GrowsBySixtyPerRow) {
    const GridCase& c = GetParam();
    RecordingCanvas canvas;
    drawMixTable(canvas, methanolTexts(c.nitro, c.additive), ',');
    const std::vector<std::string> shapes = shapesOf(canvas);
    // For a bottom of -650 this gives (-410 + 650) / 60 = 4 rows.
    const std::size_t rows = static_cast<std::size_t>((-410 - c.bottom) / 60);
    // Label cells, header cells, three value cells per row and three frames: 4 + 3 + 12 + 3 = 22
    // for four rows. It is an ASSERT because the indexes below rely on this size.
    ASSERT_EQ(shapes.size(), rows + 3 + 3 * rows + 3);
    // The label cells come first, so index rows - 1 is the label cell of the bottom row.
    EXPECT_EQ(shapes[rows - 1],
              cell("polygon", 530, c.bottom + 60, 830, c.bottom, "pen 1 brush F0F0F0"));
    // The last shape ahead of the three frames is the price cell of the bottom row.
    EXPECT_EQ(shapes[shapes.size() - 4],
              cell("polyline", 1290, c.bottom + 60, 1520, c.bottom, "pen 1"));
    // The label frame and the value frame stretch to the bottom. The header frame between them
    // does not depend on the row count and is checked in the three-row test.
    EXPECT_EQ(shapes[shapes.size() - 3], cell("polyline", 530, -410, 830, c.bottom, "pen 3"));
    EXPECT_EQ(shapes[shapes.size() - 1], cell("polyline", 830, -410, 1520, c.bottom, "pen 3"));
}

INSTANTIATE_TEST_SUITE_P(Table, MixTableGridRows,
                         ::testing::Values(GridCase{"three_rows", "0", "0", -590},
                                           GridCase{"four_rows_additive", "0", "5", -650},
                                           GridCase{"four_rows_nitromethane", "10", "0", -650},
                                           GridCase{"five_rows", "10", "2", -710}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixTableOrder, SetsEveryAttributeBeforeUsingIt) {
    RecordingCanvas canvas;
    drawMixTable(canvas, methanolTexts("10", "2"), ',');
    // The recorder's calls also hold drawings and text measurements; leaving those out keeps the
    // attribute changes in order.
    std::vector<std::string> settings;
    for (const std::string& op : canvas.calls)
        if (!op.starts_with("text ") && !op.starts_with("poly") && !op.starts_with("measure "))
            settings.push_back(op);
    // The list runs through three phases: the title up to the opaque background, the grid up to
    // the thick pen, then the table texts from the white brush on. Repeated settings are listed
    // too, such as the second italic with no regular before it, so dropping a redundant call
    // changes the result. Each optional row switches to italic for its label and back to regular
    // for its values.
    const std::vector<std::string> expected{
        "font Arial",
        "brush FFFFFF",
        "italic",
        "height 60",
        "font colour 000000",
        "background opaque",
        "height 40",
        "brush F0F0F0",
        "pen 1",
        "pen 3",
        "brush FFFFFF",
        "background transparent",
        "italic",
        "regular",
        "italic",
        "regular", // nitromethane row
        "italic",
        "regular", // additive row
    };
    EXPECT_EQ(settings, expected);
    // The title is drawn before the shares are read, the grid before any
    // table text.
    EXPECT_EQ(canvas.draws.front(), titleDrawn);
    // Index 0 is the title, so index 1 must be the first label cell.
    EXPECT_TRUE(canvas.draws[1].starts_with("polygon 530,-410 "));
}

// Parts are centred in their column, not set against its right edge like the shares. The column
// from 830 to 1060 has its middle at 945, so "50", 40 units wide, starts at 925 and "1", 20 wide,
// at 935.
TEST(MixTableGasoline, ShowsTheRatioPartsCentredAndNeverReadsTheShares) {
    RecordingCanvas canvas;
    drawMixTable(canvas, gasolineTexts(), ',');
    EXPECT_EQ(textsOf(canvas), expectedTexts({
                                   {550, -420, "Gesamtmenge", italic},
                                   {550, -480, "Benzin", italic},
                                   {550, -540, "Öl", italic},
                                   {895, -360, "Teile", italic},
                                   {1125, -360, "Menge", italic},
                                   {1355, -360, "Preis", italic},
                                   {925, -480, "50", regular},
                                   {935, -540, "1", regular},
                                   {1100, -420, "5 Liter", regular},
                                   {1060, -480, "4,9 Liter", regular},
                                   {1060, -540, "0,1 Liter", regular},
                                   {1370, -420, "8,35", regular},
                                   {1370, -480, "7,35", regular},
                                   {1370, -540, "1,00", regular},
                               }));
    EXPECT_EQ(shapesOf(canvas).size(), 18u) << "always three rows";
}

TEST(MixTableTexts, PrintsEmptyAndStaleTextsAsDisplayed) {
    MixTableTexts t = methanolTexts("0", "5");
    // This is the label of the additive row, not its share. The row is still drawn because the
    // share is 5.
    t.edtZusatz = "";
    t.edtProzentMethanol = "";
    t.edtMengeGesamtMethanol = "";
    t.edtPreisMengeMethanol = "";
    t.lblGesamtpreis = "Gesamtpreis:"; // the caption before the first computation
    RecordingCanvas canvas;
    drawMixTable(canvas, t, ',');
    const std::vector<std::string> texts = textsOf(canvas);
    // Looks for the complete recorded line, position included, but does not check the order.
    auto has = [&](const Text& x) {
        return std::find(texts.begin(), texts.end(), drawn(x)) != texts.end();
    };
    // Units are added even to an empty value, and the right edges still hold: " %" is 40 wide and
    // starts at 990 - 40 = 950, while an empty price is drawn at 1450 itself.
    EXPECT_TRUE(has({950, -480, " %", regular}));
    EXPECT_TRUE(has({1120, -420, " Liter", regular}));
    EXPECT_TRUE(has({1210, -420, "Gesamtpreis:", regular}));
    EXPECT_TRUE(has({1450, -480, "", regular}));
    EXPECT_TRUE(has({550, -600, "", italic})) << "the additive row keeps an empty label";
    EXPECT_TRUE(has({930, -600, "5 %", regular}));
}

struct TotalCase {
    const char* caption;
    const char* printed;
};

// The prefix includes the blank after the colon and is matched with its case. It is cut at its
// first occurrence, even in the middle of a caption, and a caption without it is printed whole.
TEST(MixTableTotal, RemovesTheFirstPrefixOnly) {
    const TotalCase cases[] = {
        {"Gesamtpreis: 41,55", "41,55"},
        {"Gesamtpreis: -1,00", "-1,00"},
        {"Gesamtpreis:", "Gesamtpreis:"},
        {"gesamtpreis: 1,00", "gesamtpreis: 1,00"},
        {"", ""},
        {"Summe Gesamtpreis: 2,00", "Summe 2,00"},
        {"Gesamtpreis: Gesamtpreis: 3,00", "Gesamtpreis: 3,00"},
    };
    for (const TotalCase& c : cases)
        EXPECT_EQ(totalPriceText(c.caption), c.printed) << "caption \"" << c.caption << "\"";
}

// The page in another language: the lookup the program installs gives the
// words; the total is read back from a label written in that language.
std::string totalCaption = "Gesamtpreis: %1"; // what the lookup gives for it

// A plain function, as its address is handed to the translator hook, so the caption of the current
// case reaches it through the global string. The total's caption is looked up under a different
// context from the table's own words. Texts without an entry come back unchanged.
std::string anotherLanguage(const char* context, const char* source) {
    const std::string key = std::string(context) + "|" + source;
    if (key == "Sprit mixen|Gesamtpreis: %1")
        return totalCaption;
    if (key == "Mischtabelle|%1 Liter")
        return "%1 liters";
    if (key == "Mischtabelle|Menge")
        return "Quantity";
    if (key == "Mischtabelle|Benzin")
        return "Gasoline";
    return source;
}

// One label as shown on screen, the caption pattern it is read with, and the text expected in
// print.
struct LanguageTotalCase {
    const char* name;
    const char* caption; // the lookup's words around %1
    const char* label;
    const char* printed;
};

class MixTableLanguage : public ::testing::TestWithParam<LanguageTotalCase> {
protected:
    void SetUp() override {
        totalCaption = GetParam().caption;
        text::setTranslator(&anotherLanguage);
    }
    // The translator is shared by the whole program, so it is removed after each case; otherwise
    // later tests would get the translated words. gtest runs this after a failed assertion too.
    void TearDown() override { text::setTranslator(nullptr); }
};

TEST_P(MixTableLanguage, ReadsTheTotalBackInTheLabelsLanguage) {
    const LanguageTotalCase& c = GetParam();
    EXPECT_EQ(totalPriceText(c.label), c.printed);
    MixTableTexts t = gasolineTexts();
    t.lblGesamtpreis = c.label;
    RecordingCanvas canvas;
    drawMixTable(canvas, t, ',');
    const std::vector<std::string> texts = textsOf(canvas);
    const std::vector<std::string> words{"Quantity", "Gasoline", "4,9 liters", c.printed};
    for (const std::string& word : words)
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&](const std::string& line) {
                                   // The quotes make the word match a complete text, not a part of
                                   // a longer one. Positions are left out, because translated
                                   // words have other widths.
                                   return line.find("\"" + word + "\"") != std::string::npos;
                               }),
                  texts.end())
            << word;
}

// What stands before and after %1 is cut from the label, so "Sum: 8,35 in all" leaves 8,35. A
// label that does not fit the pattern is printed whole, as the last two cases show.
INSTANTIATE_TEST_SUITE_P(
    Captions, MixTableLanguage,
    ::testing::Values(
        LanguageTotalCase{"words before the total", "Total price: %1", "Total price: 8,35", "8,35"},
        LanguageTotalCase{"words after the total", "%1 in all", "8,35 in all", "8,35"},
        LanguageTotalCase{"words around the total", "Sum: %1 in all", "Sum: 8,35 in all", "8,35"},
        LanguageTotalCase{"caption before the first computation", "Total price: %1",
                          "Total price:", "Total price:"},
        LanguageTotalCase{"German words under another language stay", "Total price: %1",
                          "Gesamtpreis: 8,35", "Gesamtpreis: 8,35"}),
    trelvino::test::CaseName());

struct BadShareCase {
    const char* name;
    std::string nitro;
    std::string additive;
    char separator;
    std::string message;
};

void PrintTo(const BadShareCase& c, std::ostream* os) {
    *os << c.name;
}

class MixTableBadShare : public ::testing::TestWithParam<BadShareCase> {};

TEST_P(MixTableBadShare, EndsThePageAfterTheTitle) {
    const BadShareCase& c = GetParam();
    // Declared outside the try block so that its recording can still be examined after the
    // exception.
    RecordingCanvas canvas;
    try {
        drawMixTable(canvas, methanolTexts(c.nitro, c.additive), c.separator);
        // FAIL leaves the test at once, so the check of the drawings below runs only after an
        // error was caught.
        FAIL() << "no error";
    } catch (const numbers::ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The title alone shows that both shares are read after it and before the first grid cell: a
    // bad additive share also leaves no grid behind.
    EXPECT_EQ(canvas.draws, std::vector<std::string>{titleDrawn});
}

// With both shares bad the message names 'x', so nitromethane is read first. An empty text is an
// error, although a lone separator counts as zero. With '.' as separator, "0,5" cannot be read.
INSTANTIATE_TEST_SUITE_P(Table, MixTableBadShare,
                         ::testing::Values(BadShareCase{"letters_in_nitromethane", "abc", "0", ',',
                                                        "'abc' ist kein gültiger Gleitkommawert"},
                                           BadShareCase{"empty_additive", "0", "", ',',
                                                        "'' ist kein gültiger Gleitkommawert"},
                                           BadShareCase{"nitromethane_read_first", "x", "y", ',',
                                                        "'x' ist kein gültiger Gleitkommawert"},
                                           BadShareCase{"other_separator", "0", "0,5", '.',
                                                        "'0,5' ist kein gültiger Gleitkommawert"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MixTableSeparator, ReadsTheSharesWithTheGivenSeparator) {
    RecordingCanvas canvas;
    drawMixTable(canvas, methanolTexts("0.5", "0.0"), '.');
    const std::vector<std::string> texts = textsOf(canvas);
    // 0.5 adds the nitromethane row and 0.0 adds nothing: 1 title + 14 fixed texts + 4 = 19. Only
    // the count and the last text are compared, because the share reads "0.5 %" here and not "10
    // %".
    EXPECT_EQ(texts.size(), 1u + methanolFixedRows.size() + nitroRow.size());
    EXPECT_EQ(texts.back(), drawn({1350, -600, "20,00", regular}));
}

} // namespace
} // namespace trelvino::print
