// Checks of a printed PDF page: running poppler's tools, reading their
// output, comparing with the layout's trace.
#include "page_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace trelvino::test {

using namespace print;

namespace {

// An inch has 72 points and 25.4 mm. The word boxes come in points, the report in millimetres.
constexpr double mmPerPoint = 25.4 / 72.0;

// The ampersand has to come last. Replaced first, it would turn "&amp;lt;" into "&lt;", and the
// next step would make that "<".
std::string unescaped(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at; (at = s.find(from)) != std::string::npos;)
            s.replace(at, std::string_view(from).size(), to);
    return s;
}

// A text without a blank is returned whole, because find then gives npos. A text starting with a
// blank, such as " %", gives an empty word, which checkTexts skips.
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The PDF's word for a text: its first word, or (where the reader ran
// narrow blanks together, "2 %" read as "2%") a run of its words.
bool startsText(const std::string& word, const std::string& first, const std::string& text) {
    // For "2 %" the word "2%" passes: it starts with "2", and "2%" is how the joined text begins.
    // "20%" starts with "2" as well but is refused by the second condition.
    return word == first || (word.starts_with(first) && withoutBlanks(text).starts_with(word));
}

// A pixel's darkness, 0 for white paper, 1 for black.
double ink(const GreyImage& image, int x, int y) {
    return (255 - image.at(x, y)) / 255.0;
}

// One pixel per tenth of a millimetre; a page shrunk to fit its paper
// has its page units shrunk alike.
struct PixelMap {
    double originX; // pixel coordinate of page unit 0
    double originY;
    double scale = 1;
    // Page units and pixels both grow to the right, but page units grow upwards and pixel rows
    // downwards, hence the minus in toY. With an origin at pixel 50 and scale 1, y = -410 lands on
    // row 460.
    double toX(int x) const { return originX + x * scale; }
    double toY(int y) const { return originY - y * scale; }
};

std::optional<GreyImage> readGreyMap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Takes exactly one byte, the white space that ends the header. Skipping more could swallow
    // first pixels whose values happen to be white space codes.
    in.get();
    // Checked before the pixel buffer is allocated, so a broken header cannot give it a size.
    if (!in || magic != "P5" || maxValue != 255 || width <= 0 || height <= 0)
        return std::nullopt;
    GreyImage image{width, height,
                    std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height))};
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
    // A file with fewer pixels than its header promises makes read fail and yields no image.
    if (!in)
        return std::nullopt;
    return image;
}

} // namespace

// Inside single quotes the shell takes every character literally except the quote itself. That one
// closes the string, is added escaped, and opens it again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::optional<std::string> commandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    // The status is nonzero when the command fails or the shell cannot find it. Output collected
    // up to then is discarded, so callers never work on half a result.
    if (pclose(pipe) != 0)
        return std::nullopt;
    return out;
}

int GreyImage::at(int x, int y) const {
    // Points outside the image read as white, so a measuring window may reach over the paper's
    // edge and finds no ink there.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 255;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

void CheckResult::expect(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        failures.push_back(what);
    }
}

// Nothing is returned when the tool fails; a page without words gives an empty list.
std::optional<std::vector<Word>> readWords(const std::string& pdf) {
    const auto xhtml =
        commandOutput("pdftotext -f 1 -l 1 -bbox-layout " + shellQuoted(pdf) + " - 2>/dev/null");
    if (!xhtml)
        return std::nullopt;
    // Static, so the pattern is compiled once. The text group may stop at the first "<", since the
    // tool writes that character as an entity inside a word.
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(xhtml->begin(), xhtml->end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({std::stod(m[1]) * mmPerPoint, std::stod(m[2]) * mmPerPoint,
                         std::stod(m[3]) * mmPerPoint, std::stod(m[4]) * mmPerPoint,
                         unescaped(m[5])});
    }
    return words;
}

std::optional<GreyImage> rasterise(const std::string& pdf) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/trelvino-page-XXXXXX";
    // mkdtemp writes the generated name over the X characters in place, so dir holds the real
    // directory from here on.
    if (!mkdtemp(dir.data()))
        return std::nullopt;
    const std::string base = dir + "/page";
    std::optional<GreyImage> image;
    // At 254 dots per inch a millimetre is 10 pixels, so one pixel is one page unit at scale 1.
    // With -singlefile no page number is added to the file name, which readGreyMap relies on.
    if (commandOutput("pdftoppm -f 1 -l 1 -r 254 -gray -singlefile " + shellQuoted(pdf) + " " +
                      shellQuoted(base) + " 2>/dev/null"))
        image = readGreyMap(base + ".pgm");
    // Runs whether or not an image was made. The file has to go first, because rmdir removes only
    // an empty directory.
    std::remove((base + ".pgm").c_str());
    rmdir(dir.c_str());
    return image;
}

CheckResult checkTexts(const PrintReport& report, const std::vector<Word>& words, double xTolMm,
                       double yTolMm) {
    CheckResult result;
    for (const PlacedText& placed : report.trace.texts) {
        const std::string first = firstWord(placed.text);
        if (first.empty())
            continue; // an empty text, or one starting with a blank
        // Page units are tenths of a millimetre. With an origin of 10 mm and scale 1, x = 530 is
        // expected at 63 mm from the left.
        const double left = report.originXMm + placed.topLeft.x * report.scale / 10.0;
        const double top = report.originYMm - placed.topLeft.y * report.scale / 10.0;
        // The same word can stand in several places on the page, so among the matching ones the
        // closest to the expected corner is taken.
        const Word* nearest = nullptr;
        double nearestDistance = std::numeric_limits<double>::max();
        for (const Word& w : words) {
            const double distance = std::hypot(w.xMin - left, w.yMin - top);
            if (startsText(w.text, first, placed.text) && distance < nearestDistance) {
                nearest = &w;
                nearestDistance = distance;
            }
        }
        const std::string what = "\"" + placed.text + "\" at " + std::to_string(placed.topLeft.x) +
                                 "," + std::to_string(placed.topLeft.y);
        if (!nearest) {
            result.expect(false, what + ": not found in the PDF");
            continue;
        }
        const double dx = nearest->xMin - left;
        const double dy = nearest->yMin - top;
        // Compares magnitudes but stores the signed value, so the report still tells the direction
        // of the largest shift.
        if (std::abs(dx) > std::abs(result.largestDxMm))
            result.largestDxMm = dx;
        if (std::abs(dy) > std::abs(result.largestDyMm))
            result.largestDyMm = dy;
        char offsets[64];
        std::snprintf(offsets, sizeof offsets, ": off by %.2f mm across, %.2f mm down", dx, dy);
        result.expect(std::abs(dx) <= xTolMm && std::abs(dy) <= yTolMm, what + offsets);
    }
    return result;
}

CheckResult checkShapes(const PrintReport& report, const GreyImage& image) {
    CheckResult result;
    const PixelMap map{report.originXMm * 10.0, report.originYMm * 10.0, report.scale};
    constexpr int reach = 5; // pixels on each side of a line that are looked at
    int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
    int minY = minX, maxY = maxX;

    for (const PlacedShape& shape : report.trace.shapes) {
        std::vector<Point> outline = shape.points;
        // A filled shape lists its corners without repeating the first, so the closing edge is
        // added here. It needs at least three points, since the fill check below reads the first
        // three.
        if (shape.filled)
            outline.push_back(outline.front());
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const Point a = outline[i], b = outline[i + 1];
            minX = std::min({minX, a.x, b.x});
            maxX = std::max({maxX, a.x, b.x});
            minY = std::min({minY, a.y, b.y});
            maxY = std::max({maxY, a.y, b.y});
            // Ink across the middle of the edge (axis-parallel edges only).
            const bool horizontal = a.y == b.y;
            const double line = horizontal ? map.toY(a.y) : map.toX(a.x);
            const double along = horizontal ? map.toX((a.x + b.x) / 2) : map.toY((a.y + b.y) / 2);
            // The window is ten pixels wide: for a line at 460.0 it covers 455 to 464.
            const int first = static_cast<int>(std::floor(line)) - reach;
            double total = 0, moment = 0;
            for (int p = first; p < first + 2 * reach; ++p) {
                const double v = horizontal ? ink(image, int(along), p) : ink(image, p, int(along));
                total += v;
                // Weights each pixel's middle by its ink, so that moment / total is the line's
                // centre. Black pixels 459 and 460 give (459.5 + 460.5) / 2 = 460.0.
                moment += v * (p + 0.5);
            }
            const double centre = total > 0 ? moment / total : 0;
            char what[160];
            std::snprintf(what, sizeof what,
                          "edge %d,%d-%d,%d pen %d: %.2f px of ink, centred %.2f px off", a.x, a.y,
                          b.x, b.y, shape.penWidth, total, centre - line);
            // At scale 1 a pen of 3 may show 2.4 to 3.6 pixels of ink. Thinner pens have only the
            // lower limit, since thin cell edges can lie under a thick frame. At scale 0.9 the
            // limits for the same pen are 2.1 and 3.9.
            const double pen = shape.penWidth * report.scale;
            const bool thickEnough = total >= pen - 0.6;
            // A shrunk line lies between pixels and spreads over one more.
            const double spread = report.scale < 1 ? 1.2 : 0.6;
            const bool notTooThick = shape.penWidth < 3 || total <= pen + spread;
            result.expect(thickEnough && notTooThick && std::abs(centre - line) <= 1.0, what);
        }
        if (shape.filled) {
            // Just inside the top-right corner, clear of texts and lines.
            const int right = std::max(shape.points[0].x, shape.points[1].x);
            const int top = std::max(shape.points[0].y, shape.points[2].y);
            const int grey = image.at(int(map.toX(right - 6)), int(map.toY(top - 6)));
            // The mean of the channels stands for the grey value. F0F0F0 gives 240, so 232 to 248
            // passes and bare paper at 255 does not.
            const int wanted = (shape.brush.red + shape.brush.green + shape.brush.blue) / 3;
            result.expect(std::abs(grey - wanted) <= 8,
                          "fill of the cell at " + std::to_string(right) + "," +
                              std::to_string(top) + ": grey " + std::to_string(grey) + ", wanted " +
                              std::to_string(wanted));
        }
    }
    if (!report.trace.shapes.empty()) {
        // Samples ten units beyond the outermost edges; minY is the lowest edge, as y grows
        // upwards. The limit of 250 would reject a cell's grey of 240.
        const int rightOf = image.at(int(map.toX(maxX + 10)), int(map.toY((minY + maxY) / 2)));
        const int below = image.at(int(map.toX((minX + maxX) / 2)), int(map.toY(minY - 10)));
        result.expect(rightOf >= 250, "paper right of the table: grey " + std::to_string(rightOf));
        result.expect(below >= 250, "paper below the table: grey " + std::to_string(below));
    }
    return result;
}

// Writes one line per record, starting with its kind, in the form readReport takes apart again. A
// text stands last on its line because it may hold blanks; a line break inside it would split the
// record.
void writeReport(const PrintReport& r, const std::string& path) {
    std::ofstream out(path);
    char line[160];
    std::snprintf(line, sizeof line, "page %.4f %.4f %.4f %.4f %d %.6f\n", r.originXMm, r.originYMm,
                  r.paperWidthMm, r.paperHeightMm, r.resolution, r.scale);
    out << "printer " << r.printer << '\n' << line;
    for (const PlacedText& t : r.trace.texts)
        out << "text " << t.topLeft.x << ' ' << t.topLeft.y << ' ' << t.width << ' ' << t.height
            << ' ' << int{t.italic} << ' ' << t.text << '\n';
    for (const PlacedShape& s : r.trace.shapes) {
        // The colour bytes are widened to int, since a stream would write a std::uint8_t as a
        // character.
        out << "shape " << int{s.filled} << ' ' << s.penWidth << ' ' << int{s.brush.red} << ' '
            << int{s.brush.green} << ' ' << int{s.brush.blue};
        for (Point p : s.points)
            out << ' ' << p.x << ' ' << p.y;
        out << '\n';
    }
}

std::optional<PrintReport> readReport(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    PrintReport r;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "printer") {
            // "printer " is 8 characters long. The rest of the line is taken whole, because the
            // name may hold blanks.
            r.printer = line.size() > 8 ? line.substr(8) : "";
        } else if (kind == "page") {
            // Five values are enough: a page line without the scale is accepted and leaves that
            // field at its starting value.
            if (std::sscanf(line.c_str(), "page %lf %lf %lf %lf %d %lf", &r.originXMm, &r.originYMm,
                            &r.paperWidthMm, &r.paperHeightMm, &r.resolution, &r.scale) < 5)
                return std::nullopt;
        } else if (kind == "text") {
            PlacedText t;
            int italic = 0;
            fields >> t.topLeft.x >> t.topLeft.y >> t.width >> t.height >> italic;
            t.italic = italic != 0;
            fields.get(); // the blank before the text, which may itself hold blanks
            std::getline(fields, t.text);
            r.trace.texts.push_back(t);
        } else if (kind == "shape") {
            PlacedShape s;
            // Read as int and narrowed afterwards, because extracting into a std::uint8_t would
            // take a single character instead of a number.
            int filled = 0, red = 0, green = 0, blue = 0;
            fields >> filled >> s.penWidth >> red >> green >> blue;
            s.filled = filled != 0;
            s.brush = {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
            // Takes coordinates in pairs until the line is used up, so the number of points need
            // not be stored.
            for (Point p; fields >> p.x >> p.y;)
                s.points.push_back(p);
            r.trace.shapes.push_back(s);
        }
    }
    return r;
}

} // namespace trelvino::test
