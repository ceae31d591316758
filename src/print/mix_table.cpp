// The printed fuel mix table: title, grid and texts in tenths of a
// millimetre. Column A holds the shares (or the parts of the gasoline
// ratio), B the quantities, C the prices.
#include "print/mix_table.h"

#include <initializer_list>
#include <string_view>

#include "numbers/number_text.h"
#include "numbers/translation.h"
#include "print/canvas_extent.h"
#include "print/raster.h"

namespace trelvino::print {

namespace {

constexpr int titleCentre = 1030;
constexpr int titleTop = -150;
constexpr int titleHeight = 60;
constexpr int tableHeight = 40;

// The grid: the label column, then the columns A, B and C, each a header
// cell above the rows' cells.
constexpr int gridLeft = 530;
constexpr int labelColumnWidth = 300;
constexpr int valuesLeft = gridLeft + labelColumnWidth;
constexpr int valueColumns = 3;
constexpr int valueColumnWidth = 230;
constexpr int valuesWidth = valueColumns * valueColumnWidth;
constexpr int rowPitch = 60; // every cell's height
constexpr int headerCellTop = -350;
constexpr int firstCellTop = headerCellTop - rowPitch;

// A text stands this far below the top line of its cell.
constexpr int textDrop = 10;
constexpr int headerTop = headerCellTop - textDrop;
constexpr int firstRowTop = firstCellTop - textDrop;

constexpr int labelX = gridLeft + 20;
// A label ends this far inside its column's right line.
constexpr int labelRight = valuesLeft - 10;
constexpr int columnCentre(int column) {
    return valuesLeft + column * valueColumnWidth + valueColumnWidth / 2;
}
constexpr int columnACentre = columnCentre(0);
constexpr int columnBCentre = columnCentre(1);
constexpr int columnCCentre = columnCentre(2);
// The numbers' right ends, short of the columns' right lines.
constexpr int columnARight = 990;
constexpr int columnBRight = 1240;
constexpr int columnCRight = 1450;

constexpr int rowTop(int row) {
    return firstRowTop - rowPitch * row;
}

enum class Placement { Left, Right, Centred };

struct TextCell {
    std::string text;
    int x;
    int y;
    Placement placement;
    int widest = 0; // when above 0, a wider text is cut to this width
};

void drawPlaced(Canvas& canvas, const TextCell& cell) {
    const std::string text = cell.widest > 0 ? elided(canvas, cell.text, cell.widest) : cell.text;
    int left = cell.x;
    switch (cell.placement) {
    case Placement::Left:
        break;
    case Placement::Right:
        left -= canvas.textWidth(text);
        break;
    case Placement::Centred:
        left -= canvas.textWidth(text) / 2; // half width towards zero
        break;
    }
    canvas.drawText({left, cell.y}, text);
}

void drawCells(Canvas& canvas, bool italic, std::initializer_list<TextCell> cells) {
    canvas.setFontItalic(italic);
    for (const TextCell& cell : cells)
        drawPlaced(canvas, cell);
}

void drawTitle(Canvas& canvas, const std::string& title) {
    canvas.setFontName("Arial");
    canvas.setBrushColour(white);
    canvas.setFontItalic(true);
    canvas.setFontHeight(titleHeight);
    canvas.setFontColour(black);
    canvas.setTextBackgroundOpaque(true);
    drawPlaced(canvas, {title, titleCentre, titleTop, Placement::Centred});
}

void drawGrid(Canvas& canvas, int rows) {
    const auto n = static_cast<std::uint8_t>(rows);
    const auto height = static_cast<std::uint16_t>(rowPitch * rows);
    canvas.setBrushColour(lightGrey);
    canvas.setPenWidth(1);
    ZeichnenRaster(canvas, gridLeft, firstCellTop, 1, n, labelColumnWidth, rowPitch, true);
    ZeichnenRaster(canvas, valuesLeft, headerCellTop, valueColumns, 1, valueColumnWidth, rowPitch,
                   true);
    ZeichnenRaster(canvas, valuesLeft, firstCellTop, valueColumns, n, valueColumnWidth, rowPitch,
                   false);
    // The thick outlines of the label column, the header row and the values.
    canvas.setPenWidth(3);
    ZeichnenRaster(canvas, gridLeft, firstCellTop, 1, 1, labelColumnWidth, height, false);
    ZeichnenRaster(canvas, valuesLeft, headerCellTop, 1, 1, valuesWidth, rowPitch, false);
    ZeichnenRaster(canvas, valuesLeft, firstCellTop, 1, 1, valuesWidth, height, false);
}

// Labels of rows 0 to 2 and the header texts, italic.
void drawLabelsAndHeader(Canvas& canvas, const std::string& component, const std::string& columnA) {
    drawCells(
        canvas, true,
        {{text::translate("Mischtabelle", "Gesamtmenge"), labelX, rowTop(0), Placement::Left},
         {component, labelX, rowTop(1), Placement::Left},
         {text::translate("Mischtabelle", "Öl"), labelX, rowTop(2), Placement::Left},
         {columnA, columnACentre, headerTop, Placement::Centred},
         {text::translate("Mischtabelle", "Menge"), columnBCentre, headerTop, Placement::Centred},
         {text::translate("Mischtabelle", "Preis"), columnCCentre, headerTop, Placement::Centred}});
}

std::string percent(const std::string& share) {
    return text::substitute(text::translate("Mischtabelle", "%1 %"), {share});
}
std::string litres(const std::string& quantity) {
    return text::substitute(text::translate("Mischtabelle", "%1 Liter"), {quantity});
}

// An optional methanol row: nitromethane or the additive. A label wider
// than its column (the additive's name is the user's) is cut with "…".
void drawComponentRow(Canvas& canvas, int top, const std::string& label, const std::string& share,
                      const std::string& quantity, const std::string& price) {
    drawCells(canvas, true, {{label, labelX, top, Placement::Left, labelRight - labelX}});
    drawCells(canvas, false,
              {{percent(share), columnARight, top, Placement::Right},
               {litres(quantity), columnBRight, top, Placement::Right},
               {price, columnCRight, top, Placement::Right}});
}

void drawMethanol(Canvas& canvas, const MixTableTexts& t, char separator) {
    // The rows drawn follow the same two readings as the grid's row count.
    const bool nitro = numbers::readNumber(t.edtProzentNitro, separator) > 0;
    const bool additive = numbers::readNumber(t.edtProzentZusatz, separator) > 0;
    drawGrid(canvas, 3 + int{nitro} + int{additive});

    canvas.setBrushColour(white);
    canvas.setTextBackgroundOpaque(false);
    drawLabelsAndHeader(canvas, text::translate("Mischtabelle", "Methanol"),
                        text::translate("Mischtabelle", "Anteil"));
    drawCells(canvas, false,
              {{percent(t.edtProzentMethanol), columnARight, rowTop(1), Placement::Right},
               {percent(t.edtProzentOel), columnARight, rowTop(2), Placement::Right},
               {litres(t.edtMengeGesamtMethanol), columnBRight, rowTop(0), Placement::Right},
               {litres(t.edtMengeMethanol), columnBRight, rowTop(1), Placement::Right},
               {litres(t.edtMengeOel), columnBRight, rowTop(2), Placement::Right},
               {totalPriceText(t.lblGesamtpreis), columnCRight, rowTop(0), Placement::Right},
               {t.edtPreisMengeMethanol, columnCRight, rowTop(1), Placement::Right},
               {t.edtPreisMengeOel, columnCRight, rowTop(2), Placement::Right}});
    if (nitro)
        drawComponentRow(canvas, rowTop(3), text::translate("Mischtabelle", "Nitromethan"),
                         t.edtProzentNitro, t.edtMengeNitro, t.edtPreisMengeNitro);
    if (additive)
        drawComponentRow(canvas, rowTop(nitro ? 4 : 3), t.edtZusatz, t.edtProzentZusatz,
                         t.edtMengeZusatz, t.edtPreisMengeZusatz);
}

void drawGasoline(Canvas& canvas, const MixTableTexts& t) {
    drawGrid(canvas, 3);

    canvas.setBrushColour(white);
    canvas.setTextBackgroundOpaque(false);
    drawLabelsAndHeader(canvas, text::translate("Mischtabelle", "Benzin"),
                        text::translate("Mischtabelle", "Teile"));
    drawCells(canvas, false,
              {{t.edtMischung, columnACentre, rowTop(1), Placement::Centred},
               {"1", columnACentre, rowTop(2), Placement::Centred},
               {litres(t.edtMengeGesamtBenzin), columnBRight, rowTop(0), Placement::Right},
               {litres(t.edtMengeBenzin), columnBRight, rowTop(1), Placement::Right},
               {litres(t.edtMengeOelBenzin), columnBRight, rowTop(2), Placement::Right},
               {totalPriceText(t.lblGesamtpreis), columnCRight, rowTop(0), Placement::Right},
               {t.edtPreisBenzin, columnCRight, rowTop(1), Placement::Right},
               {t.edtPreisOelBenzin, columnCRight, rowTop(2), Placement::Right}});
}

} // namespace

std::string totalPriceText(const std::string& caption) {
    // The label was written in the language in use: its words before and
    // after the total are those of the caption now.
    const std::string pattern = engine::totalPriceCaption();
    const std::size_t place = pattern.find("%1");
    std::string text = caption;
    if (place == std::string::npos)
        return text;
    const std::string_view before = std::string_view(pattern).substr(0, place);
    const std::string_view after = std::string_view(pattern).substr(place + 2);
    if (const auto at = text.find(before); !before.empty() && at != std::string::npos)
        text.erase(at, before.size());
    if (!after.empty() && text.size() >= after.size() &&
        text.compare(text.size() - after.size(), after.size(), after) == 0)
        text.erase(text.size() - after.size());
    return text;
}

void drawMixTable(Canvas& canvas, const MixTableTexts& texts, char separator) {
    drawTitle(canvas, texts.title);
    canvas.setFontHeight(tableHeight);
    if (texts.fuel == engine::Fuel::Methanol)
        drawMethanol(canvas, texts, separator);
    else
        drawGasoline(canvas, texts);
}

} // namespace trelvino::print
