// The default printer through libcups. Every request is checked; a refusal
// becomes the program's error, worded in German around the server's own
// reason (cupsLastErrorString), which names the cause ("not accepting
// jobs", a lost connection, a full spool).
#include "print/cups_destination.h"

#include <cups/cups.h>

#include <cstdlib>
#include <utility>

#include "print/printer_error.h"

namespace trelvino::print {

namespace {

constexpr double mmPerHundredth = 0.01;
constexpr double cmPerInch = 2.54;

std::string quoted(const std::string& name) {
    return "„" + name + "“";
}

// "<what>: <the server's reason>"
[[noreturn]] void fail(const std::string& what) {
    throw PrinterError(what + ": " + cupsLastErrorString());
}

int member(ipp_t* collection, const char* name) {
    ipp_attribute_t* attr = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attr ? ippGetInteger(attr, 0) : 0;
}

// The default paper from media-col-default (size and unprintable edges in
// hundredths of a millimetre, as the printer describes its own sheet);
// where a printer states none, libcups' choice of default media.
Media defaultMedia(cups_dest_t* dest, cups_dinfo_t* info) {
    Media media;
    ipp_attribute_t* col = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-col");
    ipp_t* value =
        col && ippGetValueTag(col) == IPP_TAG_BEGIN_COLLECTION ? ippGetCollection(col, 0) : nullptr;
    ipp_attribute_t* size =
        value ? ippFindAttribute(value, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    if (size) {
        ipp_t* dimensions = ippGetCollection(size, 0);
        media.widthMm = member(dimensions, "x-dimension") * mmPerHundredth;
        media.lengthMm = member(dimensions, "y-dimension") * mmPerHundredth;
        media.leftMm = member(value, "media-left-margin") * mmPerHundredth;
        media.topMm = member(value, "media-top-margin") * mmPerHundredth;
        media.rightMm = member(value, "media-right-margin") * mmPerHundredth;
        media.bottomMm = member(value, "media-bottom-margin") * mmPerHundredth;
    }
    if (media.widthMm > 0 && media.lengthMm > 0)
        return media;
    cups_size_t fallback;
    if (!cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT,
                                 &fallback))
        return Media{210, 297, 0, 0, 0, 0}; // a printer that names no paper at all
    return Media{fallback.width * mmPerHundredth, fallback.length * mmPerHundredth,
                 fallback.left * mmPerHundredth,  fallback.top * mmPerHundredth,
                 fallback.right * mmPerHundredth, fallback.bottom * mmPerHundredth};
}

// The user's own option for the printer first (lpoptions), then the
// printer's default. IPP's turns: 3 portrait, 4 landscape, 5 reverse
// landscape, 6 reverse portrait; the reverse ones are printed as their
// plain counterparts (the page is the same, only upside down on the paper).
bool defaultLandscape(cups_dest_t* dest, cups_dinfo_t* info) {
    int value = 0;
    if (const char* option = cupsGetOption(CUPS_ORIENTATION, dest->num_options, dest->options))
        value = std::atoi(option);
    else if (cupsGetOption("landscape", dest->num_options, dest->options))
        value = IPP_ORIENT_LANDSCAPE;
    else if (ipp_attribute_t* attr =
                 cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_ORIENTATION);
             attr && ippGetValueTag(attr) == IPP_TAG_ENUM)
        value = ippGetInteger(attr, 0);
    return value == IPP_ORIENT_LANDSCAPE || value == IPP_ORIENT_REVERSE_LANDSCAPE;
}

int defaultResolution(cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* attr =
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return PageSetup{}.resolution;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(attr, 0, &y, &units);
    const int dpi = units == IPP_RES_PER_CM ? static_cast<int>(x * cmPerInch + 0.5) : x;
    return dpi > 0 ? dpi : PageSetup{}.resolution;
}

} // namespace

CupsDestination CupsDestination::defaultPrinter() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        throw PrinterError(noDefaultPrinterMessage);
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) {
        const std::string name = dest->name;
        cupsFreeDests(1, dest);
        fail("Die Einstellungen des Druckers " + quoted(name) + " lassen sich nicht lesen");
    }
    return CupsDestination(dest, info);
}

CupsDestination::CupsDestination(cups_dest_t* dest, cups_dinfo_t* info)
    : dest_(dest), info_(info), name_(dest->name) {}

CupsDestination::CupsDestination(CupsDestination&& other) noexcept
    : dest_(std::exchange(other.dest_, nullptr)), info_(std::exchange(other.info_, nullptr)),
      name_(std::move(other.name_)) {}

CupsDestination::~CupsDestination() {
    if (info_)
        cupsFreeDestInfo(info_);
    if (dest_)
        cupsFreeDests(1, dest_);
}

PageSetup CupsDestination::page() const {
    return orientedPage(defaultMedia(dest_, info_), defaultLandscape(dest_, info_),
                        defaultResolution(dest_, info_));
}

void CupsDestination::print(std::string_view pdf) const {
    const std::string refused = "Der Drucker " + quoted(name_) + " hat den Ausdruck abgelehnt";
    // The page already has the orientation the printer's defaults ask for
    // (a landscape page is turned onto the paper by the server), so the
    // job asks for no further turn.
    cups_option_t* options = nullptr;
    int count = cupsAddOption(CUPS_ORIENTATION, CUPS_ORIENTATION_PORTRAIT, 0, &options);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest_, info_, &job, nullptr, count, options);
    cupsFreeOptions(count, options);
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0)
        fail(refused);

    // A job that was created but not completed is cancelled, so nothing
    // half-sent waits in the queue; the reason is taken before.
    const auto cancel = [&](const std::string& reason) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest_, job);
        throw PrinterError(refused + ": " + reason);
    };
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest_, info_, job, nullptr, CUPS_FORMAT_PDF, 0,
                              nullptr, 1) != HTTP_STATUS_CONTINUE)
        cancel(cupsLastErrorString());
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        const std::string reason = cupsLastErrorString();
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest_, info_);
        cancel(reason);
    }
    if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest_, info_) > IPP_STATUS_OK_CONFLICTING)
        cancel(cupsLastErrorString());
}

} // namespace trelvino::print
