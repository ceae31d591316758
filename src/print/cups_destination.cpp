// The default printer through libcups. Every request is checked; a refusal
// becomes the program's error, worded in the user's language around the server's own
// reason (cupsLastErrorString), which names the cause ("not accepting
// jobs", a lost connection, a full spool).
#include "print/cups_destination.h"

#include <cups/cups.h>

#include <cstdlib>
#include <utility>

#include "numbers/translation.h"
#include "print/cups_connection.h"
#include "print/printer_error.h"
#include "print/printer_paper.h"

namespace trelvino::print {

namespace {

constexpr double cmPerInch = 2.54;

// The sentence with the printer's name (%1) and the server's reason (%2).
[[noreturn]] void fail(const std::string& sentence, const std::string& printer) {
    throw PrinterError(text::substitute(sentence, {printer, cupsLastErrorString()}));
}

// The user's own option for the printer first (lpoptions), then the
// printer's default, as IPP's turns: 3 portrait, 4 landscape, 5 reverse
// landscape, 6 reverse portrait.
int defaultOrientation(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    if (const char* option = cupsGetOption(CUPS_ORIENTATION, dest->num_options, dest->options))
        return std::atoi(option);
    if (cupsGetOption("landscape", dest->num_options, dest->options))
        return IPP_ORIENT_LANDSCAPE;
    if (ipp_attribute_t* attr = cupsFindDestDefault(http, dest, info, CUPS_ORIENTATION);
        attr && ippGetValueTag(attr) == IPP_TAG_ENUM)
        return ippGetInteger(attr, 0);
    return IPP_ORIENT_PORTRAIT;
}

int defaultResolution(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    ipp_attribute_t* attr = cupsFindDestDefault(http, dest, info, "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return PageSetup{}.resolution;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(attr, 0, &y, &units);
    const int dpi = units == IPP_RES_PER_CM ? static_cast<int>(x * cmPerInch + 0.5) : x;
    return dpi > 0 ? dpi : PageSetup{}.resolution;
}

// What the server knows of a job: its state and how many documents it
// holds (-1 when it does not say).
struct JobState {
    bool known = false;
    int state = 0;
    int documents = -1;

    bool completed() const { return known && state == IPP_JSTATE_COMPLETED; }
    // Waiting, held or being printed, with its document: it comes out.
    bool willPrint() const {
        return known && documents != 0 && state >= IPP_JSTATE_PENDING &&
               state <= IPP_JSTATE_STOPPED;
    }
};

JobState jobState(http_t* http, cups_dest_t* dest, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const char* printer = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    char uri[1024];
    if (!printer) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", dest->name);
        printer = uri;
    }
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    static const char* const wanted[] = {"job-state", "number-of-documents"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  wanted);
    ipp_t* response = cupsDoRequest(http, request, "/jobs/");
    JobState state;
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
            state.known = true;
            state.state = ippGetInteger(attr, 0);
        }
        if (ipp_attribute_t* attr =
                ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER))
            state.documents = ippGetInteger(attr, 0);
    }
    ippDelete(response);
    return state;
}

} // namespace

CupsDestination CupsDestination::defaultPrinter(PrintControl& control) {
    auto connection = std::make_unique<CupsConnection>(control.deadline, &control.cancelled);
    cups_dest_t* dest = cupsGetNamedDest(connection->http(), nullptr, nullptr);
    if (!dest) {
        connection->throwIfGivenUp();
        // The server answered, and it knows of no default printer.
        if (cupsLastError() <= IPP_STATUS_OK_CONFLICTING ||
            cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            throw PrinterError(noDefaultPrinterMessage());
        throw PrinterError(connection->unreachable(cupsLastErrorString()));
    }
    cups_dinfo_t* info = cupsCopyDestInfo(connection->http(), dest);
    if (!info) {
        const std::string name = dest->name;
        cupsFreeDests(1, dest);
        connection->throwIfGivenUp();
        fail(text::translate("Drucken",
                             "Die Einstellungen des Druckers „%1“ lassen sich nicht lesen: %2"),
             name);
    }
    return CupsDestination(std::move(connection), dest, info, control);
}

CupsDestination::CupsDestination(std::unique_ptr<CupsConnection> connection, cups_dest_t* dest,
                                 cups_dinfo_t* info, PrintControl& control)
    : connection_(std::move(connection)), control_(&control), dest_(dest), info_(info),
      name_(dest->name) {}

CupsDestination::CupsDestination(CupsDestination&& other) noexcept
    : connection_(std::move(other.connection_)), control_(other.control_),
      dest_(std::exchange(other.dest_, nullptr)), info_(std::exchange(other.info_, nullptr)),
      name_(std::move(other.name_)) {}

CupsDestination::~CupsDestination() {
    if (info_)
        cupsFreeDestInfo(info_);
    if (dest_)
        cupsFreeDests(1, dest_);
}

PageSetup CupsDestination::page() const {
    http_t* http = connection_->http();
    // The reverse turns are drawn half round: the job asks for no turn of
    // its own (see print), so the printer gets the page as drawn.
    const int turn = defaultOrientation(http, dest_, info_);
    return orientedPage(defaultMedia(http, dest_, info_),
                        turn == IPP_ORIENT_LANDSCAPE || turn == IPP_ORIENT_REVERSE_LANDSCAPE,
                        defaultResolution(http, dest_, info_),
                        turn == IPP_ORIENT_REVERSE_LANDSCAPE ||
                            turn == IPP_ORIENT_REVERSE_PORTRAIT);
}

void CupsDestination::print(std::string_view pdf) const {
    http_t* http = connection_->http();
    if (control_->cancelled)
        throw PrintCancelled();
    // The page already has the orientation the printer's defaults ask for
    // (a landscape page is turned onto the paper by the server), so the
    // job asks for no further turn.
    cups_option_t* options = nullptr;
    int count = cupsAddOption(CUPS_ORIENTATION, CUPS_ORIENTATION_PORTRAIT, 0, &options);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http, dest_, info_, &job, nullptr, count, options);
    cupsFreeOptions(count, options);
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0) {
        connection_->throwIfGivenUp();
        fail(text::translate("Drucken", "Der Drucker „%1“ hat den Ausdruck abgelehnt: %2"), name_);
    }
    if (control_->jobCreated)
        control_->jobCreated(job);

    // The reason a step failed: the server's, or the end of the wait.
    const auto reason = [&]() -> std::string {
        if (connection_->timedOut())
            return text::substitute(text::translate("Drucken", "keine Antwort nach %1 s"),
                                    {std::to_string(printBound.count())});
        // A connection that broke: libcups' error number for it is a guess
        // ("Host is down" for a server that was killed), the fact is not.
        if (httpError(http) != 0 || cupsLastError() == IPP_STATUS_ERROR_INTERNAL ||
            cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            return text::translate("Drucken", "die Verbindung zum Druckdienst ist abgebrochen");
        return cupsLastErrorString();
    };
    if (control_->cancelled)
        return notConfirmed(job, text::translate("Drucken", "abgebrochen"));
    if (cupsStartDestDocument(http, dest_, info_, job, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
        return notConfirmed(job, reason());
    if (cupsWriteRequestData(http, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        const std::string why = reason();
        cupsFinishDestDocument(http, dest_, info_);
        return notConfirmed(job, why);
    }
    if (cupsFinishDestDocument(http, dest_, info_) > IPP_STATUS_OK_CONFLICTING)
        return notConfirmed(job, reason());
    // The server's answer alone may be a stale one: the job must be there,
    // holding its document.
    const JobState confirmed = jobState(http, dest_, job);
    if (confirmed.completed() || (confirmed.willPrint() && confirmed.documents > 0))
        return;
    notConfirmed(job,
                 confirmed.known
                     ? text::translate("Drucken", "Der Druckdienst bestätigt das Dokument nicht")
                     : reason());
}

void CupsDestination::notConfirmed(int job, const std::string& reason) const {
    const bool cancelled = control_->cancelled || connection_->cancelled();
    // Each message names the printer (%1), the reason (%2) and the job (%3).
    const auto say = [&](const std::string& sentence, const std::string& more = {}) {
        return text::substitute(sentence, {name_, reason, std::to_string(job), more});
    };
    std::unique_ptr<CupsConnection> check;
    std::string silence;
    try {
        check = std::make_unique<CupsConnection>(PrintClock::now() + jobCheckBound, nullptr);
    } catch (const PrinterError& e) {
        silence = e.what();
    }
    if (check) {
        if (!cancelled) {
            const JobState state = jobState(check->http(), dest_, job);
            if (state.completed())
                return; // it arrived and is done
            if (state.willPrint() && state.documents > 0)
                throw PrinterError(say(text::translate(
                    "Drucken", "Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Der Auftrag "
                               "%3 ist trotzdem beim Druckdienst angekommen und wird gedruckt")));
        }
        const ipp_status_t status = cupsCancelDestJob(check->http(), dest_, job);
        if (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_POSSIBLE ||
            status == IPP_STATUS_ERROR_NOT_FOUND) {
            if (cancelled)
                throw PrintCancelled();
            throw PrinterError(say(text::translate(
                "Drucken", "Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Der Auftrag %3 "
                           "wurde gelöscht; es wird nichts gedruckt")));
        }
        silence = check->timedOut() ? check->silence() : cupsLastErrorString();
    }
    // Cancelled by the user: only a job that may still print is reported.
    if (cancelled)
        throw CancelFailed(
            say(text::translate("Drucken", "Der Auftrag %3 auf „%1“ ließ sich nach dem Abbrechen "
                                           "nicht löschen und wird womöglich doch gedruckt: %4"),
                silence));
    throw PrinterError(
        say(text::translate("Drucken", "Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. "
                                       "Ob der Auftrag %3 später doch gedruckt wird, ließ sich "
                                       "nicht prüfen: %4"),
            silence));
}

} // namespace trelvino::print
