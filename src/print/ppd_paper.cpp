// Reading the default paper out of a printer description's text.
#include "print/ppd_paper.h"

#include <charconv>
#include <string>
#include <vector>

namespace trelvino::print {

namespace {

// Finds the default page name in the description, then the lines carrying its figures, and turns
// these from points into millimetres. Each lookup scans the text again from its start and returns
// a view into it, so the text must outlive the views. A custom name holds its own size and is
// parsed without the description, which lets other callers use that step alone. A missing size
// gives no result, while missing edges stay zero.
constexpr double mmPerPoint = 25.4 / 72;

// The numbers of a value such as "\"595 842\"" (quotes and blanks skipped).
std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (*p == '"' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        double value = 0;
        // from_chars reads a decimal point whatever the locale. The first text that is no number
        // ends the reading but keeps the figures before it, so callers check the count.
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc())
            break;
        out.push_back(value);
        p = next;
    }
    return out;
}

// The value of the first line "*KEY OPTION/Text: value" (or "*KEY: value"
// when option is empty), the text after the colon.
std::optional<std::string_view> entry(std::string_view ppd, std::string_view key,
                                      std::string_view option) {
    std::size_t at = 0;
    while (at < ppd.size()) {
        std::size_t end = ppd.find('\n', at);
        if (end == std::string_view::npos)
            end = ppd.size();
        std::string_view line = ppd.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The 2 stands for the star and at least one character after the key. A longer keyword
        // passes here too: for "*DefaultPageSizeX: A4" the name below becomes "X", which differs
        // from the empty option, and the line is skipped.
        if (line.size() < key.size() + 2 || line[0] != '*' || line.substr(1, key.size()) != key)
            continue;
        std::string_view rest = line.substr(1 + key.size());
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view name = rest.substr(0, colon);
        if (const std::size_t slash = name.find('/'); slash != std::string_view::npos)
            name = name.substr(0, slash);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        if (name != option)
            continue;
        std::string_view value = rest.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<Media> customPageSize(std::string_view name) {
    constexpr std::string_view prefix = "Custom.";
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const char* p = name.data();
    const char* end = p + name.size();
    double width = 0, length = 0;
    auto [afterWidth, e1] = std::from_chars(p, end, width);
    if (e1 != std::errc() || afterWidth == end || *afterWidth != 'x')
        return std::nullopt;
    auto [afterLength, e2] = std::from_chars(afterWidth + 1, end, length);
    if (e2 != std::errc())
        return std::nullopt;
    // All that follows the second number must be a unit exactly. "Custom.100x150mm" leaves "mm"
    // and gives 100 x 150; "Custom.288x432" leaves nothing, counts as points and gives 101.6 x
    // 152.4.
    const std::string_view unit(afterLength, static_cast<std::size_t>(end - afterLength));
    double mm = 0;
    if (unit.empty() || unit == "pt")
        mm = mmPerPoint;
    else if (unit == "in")
        mm = 25.4;
    else if (unit == "ft")
        mm = 304.8;
    else if (unit == "mm")
        mm = 1;
    else if (unit == "cm")
        mm = 10;
    else if (unit == "m")
        mm = 1000;
    else
        return std::nullopt;
    // from_chars accepts zero and a minus sign, so such sizes are turned away here.
    if (width <= 0 || length <= 0)
        return std::nullopt;
    Media media;
    media.widthMm = width * mm;
    media.lengthMm = length * mm;
    return media;
}

std::optional<Media> ppdDefaultMedia(std::string_view ppd) {
    const auto chosen = entry(ppd, "DefaultPageSize", "");
    if (!chosen)
        return std::nullopt;
    // The name must equal the option of the later lines exactly, and entry strips blanks only in
    // front of a value.
    std::string_view name = *chosen;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    if (std::optional<Media> custom = customPageSize(name)) {
        if (const auto margins = entry(ppd, "HWMargins", "")) {
            const std::vector<double> m = numbersIn(*margins); // left bottom right top
            // The margins are taken all four or not at all; otherwise the custom size keeps zero
            // edges.
            if (m.size() == 4) {
                custom->leftMm = m[0] * mmPerPoint;
                custom->bottomMm = m[1] * mmPerPoint;
                custom->rightMm = m[2] * mmPerPoint;
                custom->topMm = m[3] * mmPerPoint;
            }
        }
        return custom;
    }
    const auto dimension = entry(ppd, "PaperDimension", name);
    const std::vector<double> size = dimension ? numbersIn(*dimension) : std::vector<double>{};
    // A missing dimension line arrives here as an empty list and ends the same way as a wrong
    // count.
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
        return std::nullopt;
    Media media;
    media.widthMm = size[0] * mmPerPoint;
    media.lengthMm = size[1] * mmPerPoint;
    if (const auto area = entry(ppd, "ImageableArea", name)) {
        const std::vector<double> a = numbersIn(*area); // llx lly urx ury
        if (a.size() == 4) {
            media.leftMm = a[0] * mmPerPoint;
            media.bottomMm = a[1] * mmPerPoint;
            // The area's corners are measured from the paper's lower left, so the right and top
            // edges are what remains: width 595 and urx 577 leave 18 points, 6.35 mm.
            media.rightMm = (size[0] - a[2]) * mmPerPoint;
            media.topMm = (size[1] - a[3]) * mmPerPoint;
        }
    }
    return media;
}

} // namespace trelvino::print
