// The printed fuel mix table: title, grid and texts in tenths of a
// millimetre. Column A holds the shares (or the parts of the gasoline
// ratio), B the quantities, C the prices.
#include "print/mix_table.h"

#include <initializer_list>
#include <string_view>

#include "numbers/number_text.h"
#include "print/canvas_extent.h"
#include "print/raster.h"

namespace trelvino::print {

namespace {

constexpr int titleCentre = 1030;
constexpr int titleTop = -150;
constexpr int titleHeight = 60;
constexpr int tableHeight = 40;

constexpr int labelX = 550;
// A label ends this far inside its column's right line (at 830).
constexpr int labelRight = 820;
constexpr int columnACentre = 945;
constexpr int columnARight = 990;
constexpr int columnBCentre = 1175;
constexpr int columnBRight = 1240;
constexpr int columnCCentre = 1405;
constexpr int columnCRight = 1450;

constexpr int headerTop = -360;
constexpr int rowPitch = 60;
constexpr int firstRowTop = -420;

constexpr int rowTop(int row) {
    return firstRowTop - rowPitch * row;
}

enum class Placement { left, right, centred };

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
    case Placement::left:
        break;
    case Placement::right:
        left -= canvas.textWidth(text);
        break;
    case Placement::centred:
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
    drawPlaced(canvas, {title, titleCentre, titleTop, Placement::centred});
}

void drawGrid(Canvas& canvas, int rows) {
    const auto n = static_cast<std::uint8_t>(rows);
    const auto height = static_cast<std::uint16_t>(rowPitch * rows);
    canvas.setBrushColour(lightGrey);
    canvas.setPenWidth(1);
    ZeichnenRaster(canvas, 530, -410, 1, n, 300, 60, true);  // label column
    ZeichnenRaster(canvas, 830, -350, 3, 1, 230, 60, true);  // header cells
    ZeichnenRaster(canvas, 830, -410, 3, n, 230, 60, false); // value cells
    canvas.setPenWidth(3);
    ZeichnenRaster(canvas, 530, -410, 1, 1, 300, height, false);
    ZeichnenRaster(canvas, 830, -350, 1, 1, 690, 60, false);
    ZeichnenRaster(canvas, 830, -410, 1, 1, 690, height, false);
}

// Labels of rows 0 to 2 and the header texts, italic.
void drawLabelsAndHeader(Canvas& canvas, const char* component, const char* columnA) {
    drawCells(canvas, true,
              {{"Gesamtmenge", labelX, rowTop(0), Placement::left},
               {component, labelX, rowTop(1), Placement::left},
               {"Öl", labelX, rowTop(2), Placement::left},
               {columnA, columnACentre, headerTop, Placement::centred},
               {"Menge", columnBCentre, headerTop, Placement::centred},
               {"Preis", columnCCentre, headerTop, Placement::centred}});
}

std::string percent(const std::string& text) {
    return text + " %";
}
std::string litres(const std::string& text) {
    return text + " Liter";
}

// An optional methanol row: nitromethane or the additive. A label wider
// than its column (the additive's name is the user's) is cut with "…".
void drawComponentRow(Canvas& canvas, int top, const std::string& label, const std::string& share,
                      const std::string& quantity, const std::string& price) {
    drawCells(canvas, true, {{label, labelX, top, Placement::left, labelRight - labelX}});
    drawCells(canvas, false,
              {{percent(share), columnARight, top, Placement::right},
               {litres(quantity), columnBRight, top, Placement::right},
               {price, columnCRight, top, Placement::right}});
}

void drawMethanol(Canvas& canvas, const MixTableTexts& t, char separator) {
    // The rows drawn follow the same two readings as the grid's row count.
    const bool nitro = numbers::readNumber(t.edtProzentNitro, separator) > 0;
    const bool additive = numbers::readNumber(t.edtProzentZusatz, separator) > 0;
    drawGrid(canvas, 3 + int{nitro} + int{additive});

    canvas.setBrushColour(white);
    canvas.setTextBackgroundOpaque(false);
    drawLabelsAndHeader(canvas, "Methanol", "Anteil");
    drawCells(canvas, false,
              {{percent(t.edtProzentMethanol), columnARight, rowTop(1), Placement::right},
               {percent(t.edtProzentOel), columnARight, rowTop(2), Placement::right},
               {litres(t.edtMengeGesamtMethanol), columnBRight, rowTop(0), Placement::right},
               {litres(t.edtMengeMethanol), columnBRight, rowTop(1), Placement::right},
               {litres(t.edtMengeOel), columnBRight, rowTop(2), Placement::right},
               {totalPriceText(t.lblGesamtpreis), columnCRight, rowTop(0), Placement::right},
               {t.edtPreisMengeMethanol, columnCRight, rowTop(1), Placement::right},
               {t.edtPreisMengeOel, columnCRight, rowTop(2), Placement::right}});
    if (nitro)
        drawComponentRow(canvas, rowTop(3), "Nitromethan", t.edtProzentNitro, t.edtMengeNitro,
                         t.edtPreisMengeNitro);
    if (additive)
        drawComponentRow(canvas, rowTop(nitro ? 4 : 3), t.edtZusatz, t.edtProzentZusatz,
                         t.edtMengeZusatz, t.edtPreisMengeZusatz);
}

void drawGasoline(Canvas& canvas, const MixTableTexts& t) {
    drawGrid(canvas, 3);

    canvas.setBrushColour(white);
    canvas.setTextBackgroundOpaque(false);
    drawLabelsAndHeader(canvas, "Benzin", "Teile");
    drawCells(canvas, false,
              {{t.edtMischung, columnACentre, rowTop(1), Placement::centred},
               {"1", columnACentre, rowTop(2), Placement::centred},
               {litres(t.edtMengeGesamtBenzin), columnBRight, rowTop(0), Placement::right},
               {litres(t.edtMengeBenzin), columnBRight, rowTop(1), Placement::right},
               {litres(t.edtMengeOelBenzin), columnBRight, rowTop(2), Placement::right},
               {totalPriceText(t.lblGesamtpreis), columnCRight, rowTop(0), Placement::right},
               {t.edtPreisBenzin, columnCRight, rowTop(1), Placement::right},
               {t.edtPreisOelBenzin, columnCRight, rowTop(2), Placement::right}});
}

} // namespace

std::string totalPriceText(const std::string& caption) {
    constexpr std::string_view prefix = "Gesamtpreis: ";
    std::string text = caption;
    if (const auto at = text.find(prefix); at != std::string::npos)
        text.erase(at, prefix.size());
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
