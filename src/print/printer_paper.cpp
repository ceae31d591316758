// The default paper through libcups. libcups' own choice of a default
// (cupsGetDestMediaDefault) is not asked: for a printer that states none it
// guesses from the locale (Letter in the C locale), which would lay a
// custom or class printer's page out on the wrong sheet.
#include "print/printer_paper.h"

#include <cups/cups.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

#include "print/ppd_paper.h"

namespace trelvino::print {

namespace {

constexpr double mmPerHundredth = 0.01;

int member(ipp_t* collection, const char* name) {
    ipp_attribute_t* attr = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attr ? ippGetInteger(attr, 0) : 0;
}

Media fromSize(const cups_size_t& size) {
    return Media{size.width * mmPerHundredth, size.length * mmPerHundredth,
                 size.left * mmPerHundredth,  size.top * mmPerHundredth,
                 size.right * mmPerHundredth, size.bottom * mmPerHundredth};
}

bool usable(const Media& media) {
    return media.widthMm > 0 && media.lengthMm > 0;
}

// media-col-default: the size and the edges, in hundredths of a mm.
std::optional<Media> fromMediaCol(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* col = cupsFindDestDefault(http, dest, info, "media-col");
    ipp_t* value =
        col && ippGetValueTag(col) == IPP_TAG_BEGIN_COLLECTION ? ippGetCollection(col, 0) : nullptr;
    ipp_attribute_t* size =
        value ? ippFindAttribute(value, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    if (!size)
        return std::nullopt;
    ipp_t* dimensions = ippGetCollection(size, 0);
    Media media;
    media.widthMm = member(dimensions, "x-dimension") * mmPerHundredth;
    media.lengthMm = member(dimensions, "y-dimension") * mmPerHundredth;
    media.leftMm = member(value, "media-left-margin") * mmPerHundredth;
    media.topMm = member(value, "media-top-margin") * mmPerHundredth;
    media.rightMm = member(value, "media-right-margin") * mmPerHundredth;
    media.bottomMm = member(value, "media-bottom-margin") * mmPerHundredth;
    return usable(media) ? std::optional(media) : std::nullopt;
}

// A media name (a PWG self-describing name, a legacy one, a PPD size or
// "Custom.WxH"): the printer's own entry for it with its edges, asked by
// the name and by the PWG name of the size it stands for (the printer's
// entries answer to PWG names only: "A5" is "iso_a5_148x210mm" there),
// else the size alone.
std::optional<Media> fromMediaName(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                   const char* name) {
    if (!name || !*name || std::string(name) == "unknown")
        return std::nullopt;
    pwg_media_t* known = pwgMediaForPWG(name);
    if (!known)
        known = pwgMediaForLegacy(name);
    if (!known)
        known = pwgMediaForPPD(name);
    for (const char* asked : {name, known ? known->pwg : nullptr}) {
        cups_size_t size{};
        if (info && asked &&
            cupsGetDestMediaByName(http, dest, info, asked, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
            size.width > 0 && size.length > 0)
            return fromSize(size);
    }
    if (std::optional<Media> custom = customPageSize(name))
        return custom;
    if (!known || known->width <= 0 || known->length <= 0)
        return std::nullopt;
    return Media{known->width * mmPerHundredth, known->length * mmPerHundredth, 0, 0, 0, 0};
}

// media-default, a name.
std::optional<Media> fromMediaDefault(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* attr = cupsFindDestDefault(http, dest, info, "media");
    if (!attr || (ippGetValueTag(attr) != IPP_TAG_KEYWORD && ippGetValueTag(attr) != IPP_TAG_NAME))
        return std::nullopt;
    return fromMediaName(http, dest, info, ippGetString(attr, 0, nullptr));
}

// The printer description as the server hands it out, read into memory.
std::optional<Media> fromPrinterDescription(http_t* http, cups_dest_t* dest) {
    std::FILE* file = std::tmpfile();
    if (!file)
        return std::nullopt;
    const std::string resource = "/printers/" + std::string(dest->name) + ".ppd";
    std::optional<Media> media;
    if (cupsGetFd(http, resource.c_str(), fileno(file)) == HTTP_STATUS_OK) {
        std::string text;
        std::rewind(file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        media = ppdDefaultMedia(text);
    }
    std::fclose(file);
    return media;
}

// A class: the paper of its first member.
std::optional<Media> fromFirstMember(http_t* http, cups_dest_t* dest) {
    const char* type = cupsGetOption("printer-type", dest->num_options, dest->options);
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!type || !uri || !(std::atoi(type) & CUPS_PRINTER_CLASS))
        return std::nullopt;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "member-names");
    ipp_t* response = cupsDoRequest(http, request, "/");
    ipp_attribute_t* members = ippFindAttribute(response, "member-names", IPP_TAG_NAME);
    const std::string first = members ? ippGetString(members, 0, nullptr) : "";
    ippDelete(response);
    if (first.empty())
        return std::nullopt;
    cups_dest_t* memberDest = cupsGetNamedDest(http, first.c_str(), nullptr);
    if (!memberDest)
        return std::nullopt;
    std::optional<Media> media;
    if (cups_dinfo_t* memberInfo = cupsCopyDestInfo(http, memberDest)) {
        media = fromMediaCol(http, memberDest, memberInfo);
        if (!media)
            media = fromMediaDefault(http, memberDest, memberInfo);
        if (!media)
            media = fromPrinterDescription(http, memberDest);
        cupsFreeDestInfo(memberInfo);
    }
    cupsFreeDests(1, memberDest);
    return media;
}

// The user's own choice for the printer: its media, else its PageSize.
std::optional<Media> fromUserOptions(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int count,
                                     cups_option_t* options) {
    for (const char* option : {"media", "PageSize"})
        if (std::optional<Media> media =
                fromMediaName(http, dest, info, cupsGetOption(option, count, options)))
            return media;
    return std::nullopt;
}

} // namespace

Media defaultMedia(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int userCount,
                   cups_option_t* userOptions) {
    if (auto media = fromUserOptions(http, dest, info, userCount, userOptions))
        return *media;
    if (auto media = fromMediaCol(http, dest, info))
        return *media;
    if (auto media = fromMediaDefault(http, dest, info))
        return *media;
    if (auto media = fromPrinterDescription(http, dest))
        return *media;
    if (auto media = fromFirstMember(http, dest))
        return *media;
    return Media{210, 297, 0, 0, 0, 0};
}

} // namespace trelvino::print
