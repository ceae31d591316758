// The default printer through libcups. Every request is checked; a refusal
// becomes the program's error, worded in the user's language around the server's own
// reason (cupsLastErrorString), which names the cause ("not accepting
// jobs", a lost connection, a full spool).
#include "print/cups_destination.h"

#include <cups/cups.h>

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "numbers/translation.h"
#include "print/chosen_printer.h"
#include "print/cups_connection.h"
#include "print/printer_error.h"
#include "print/printer_paper.h"

namespace trelvino::print {

namespace {

constexpr double cmPerInch = 2.54;
// How far the server's clock may be from ours, in seconds, for a job
// found by the time it was made.
constexpr long clockSlack = 2;

// The sentence with the printer's name (%1) and the server's reason (%2).
[[noreturn]] void fail(const std::string& sentence, const std::string& printer) {
    throw PrinterError(text::substitute(sentence, {printer, cupsLastErrorString()}));
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Why the server gave no default printer, when it did not answer the
// question at all but refused the request with an HTTP error (a proxy or a
// web server in its place, a server that forbids this client): the code
// and its meaning in the print client's words. Empty when it answered.
std::string httpRefusal(const CupsConnection& connection) {
    const http_status_t status = httpGetStatus(connection.http());
    if (status < HTTP_STATUS_BAD_REQUEST)
        return {};
    return QCoreApplication::translate("CupsDestination",
                                       "Der Druckdienst „%1“ antwortet mit dem HTTP-Fehler %2: %3")
        .arg(fromUtf8(connection.server()))
        .arg(static_cast<int>(status))
        .arg(QString::fromUtf8(httpStatus(status)))
        .toStdString();
}

// The server does not know the printer the user chose as the default.
std::string unknownChoice(const ChosenPrinter& chosen, const CupsConnection& connection) {
    const QString text =
        chosen.where == ChosenPrinter::Where::Variable
            ? QCoreApplication::translate("CupsDestination",
                                          "Der Standard-Drucker „%1“, den die Umgebungsvariable "
                                          "%2 nennt, ist dem Druckdienst „%3“ nicht bekannt")
            : QCoreApplication::translate("CupsDestination",
                                          "Der Standard-Drucker „%1“, den die Datei %2 nennt, "
                                          "ist dem Druckdienst „%3“ nicht bekannt");
    return text.arg(fromUtf8(chosen.name), fromUtf8(chosen.place), fromUtf8(connection.server()))
        .toStdString();
}

// The options the user set for the printer in the options files (for the
// instance chosen, if any), later ones overriding earlier ones: those that
// the print client's printing command sends with a job beside the
// printer's own defaults, which the server applies by itself.
int userOptions(const cups_dest_t* dest, cups_option_t** options) {
    int count = 0;
    for (const std::string& text :
         userOptionTexts(dest->name, dest->instance ? dest->instance : ""))
        count = cupsParseOptions(text.c_str(), count, options);
    return count;
}

// The job's options: the user's (copies, sides, paper, quality, ...). The
// page already has the orientation the printer's defaults and the user's
// options ask for (a landscape page is turned onto the paper by the
// server), so the job asks for no further turn, whatever the options say.
int jobOptions(const cups_dest_t* dest, cups_option_t** options) {
    int count = userOptions(dest, options);
    count = cupsRemoveOption("landscape", count, options);
    return cupsAddOption(CUPS_ORIENTATION, CUPS_ORIENTATION_PORTRAIT, count, options);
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

// A request about the printer's jobs, asked as the user.
ipp_t* jobRequest(ipp_op_t operation, cups_dest_t* dest) {
    ipp_t* request = ippNewRequest(operation);
    const char* printer = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    char uri[1024];
    if (!printer) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", dest->name);
        printer = uri;
    }
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

JobState jobState(http_t* http, cups_dest_t* dest, int job) {
    ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, dest);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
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

// A job of the user's not yet ended, as the queue lists it.
struct QueuedJob {
    int id = 0;
    std::string name; // "" when the server gives none
    std::string user;
    long created = -1; // the server's clock, in seconds; -1 when not given
    int documents = -1;
};

// Whether a queued job is the one that a job request left without an
// answer made: the printout's name, the user, made between the request and
// the search (give or take the clocks' difference), and still without a
// document, which the printout never sent.
bool isOwnJob(const QueuedJob& job, const std::string& sentName, const std::string& user,
              long asked, long searched) {
    // A job sent without a name is called "Untitled" by the server.
    const bool named =
        sentName.empty() ? job.name.empty() || job.name == "Untitled" : job.name == sentName;
    return named && job.user == user && job.created >= asked - clockSlack &&
           job.created <= searched + clockSlack && job.documents <= 0;
}

std::vector<QueuedJob> queuedJobs(http_t* http, cups_dest_t* dest) {
    ipp_t* request = jobRequest(IPP_OP_GET_JOBS, dest);
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                 "not-completed");
    static const char* const wanted[] = {"job-id", "job-name", "job-originating-user-name",
                                         "time-at-creation", "number-of-documents"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(wanted), nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, "/");
    std::vector<QueuedJob> jobs;
    QueuedJob job;
    // The jobs follow each other in groups of their own.
    const auto close = [&] {
        if (job.id > 0)
            jobs.push_back(job);
        job = QueuedJob{};
    };
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        for (ipp_attribute_t* attr = ippFirstAttribute(response); attr;
             attr = ippNextAttribute(response)) {
            const char* name = ippGetName(attr);
            if (ippGetGroupTag(attr) != IPP_TAG_JOB || !name) {
                close();
                continue;
            }
            const std::string_view field = name;
            const char* text = ippGetString(attr, 0, nullptr);
            if (field == "job-id")
                job.id = ippGetInteger(attr, 0);
            else if (field == "job-name")
                job.name = text ? text : "";
            else if (field == "job-originating-user-name")
                job.user = text ? text : "";
            else if (field == "time-at-creation")
                job.created = ippGetInteger(attr, 0);
            else if (field == "number-of-documents")
                job.documents = ippGetInteger(attr, 0);
        }
        close();
    }
    ippDelete(response);
    return jobs;
}

} // namespace

CupsDestination CupsDestination::defaultPrinter(PrintControl& control) {
    auto connection = std::make_unique<CupsConnection>(control.deadline, &control.cancelled);
    cups_dest_t* dest = cupsGetNamedDest(connection->http(), nullptr, nullptr);
    if (!dest) {
        connection->throwIfGivenUp();
        if (const std::string refusal = httpRefusal(*connection); !refusal.empty())
            throw PrinterError(refusal);
        // The server answered: it knows no printer of the user's choice, or
        // of no default printer at all.
        if (cupsLastError() <= IPP_STATUS_OK_CONFLICTING ||
            cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            if (const std::optional<ChosenPrinter> chosen = chosenPrinter())
                throw NoPrinter(unknownChoice(*chosen, *connection));
            throw NoPrinter(noDefaultPrinterMessage());
        }
        throw PrinterError(connection->unreachable(cupsLastErrorString()));
    }
    // A connection given up is asked nothing more (libcups would open it
    // again, without the bound).
    cups_dinfo_t* info =
        connection->givenUp() ? nullptr : cupsCopyDestInfo(connection->http(), dest);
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
    connection_->throwIfGivenUp(); // see defaultPrinter
    http_t* http = connection_->http();
    // The reverse turns are drawn half round: the job asks for no turn of
    // its own (see print), so the printer gets the page as drawn.
    const int turn = defaultOrientation(http, dest_, info_);
    cups_option_t* options = nullptr;
    const int count = userOptions(dest_, &options);
    const Media media = defaultMedia(http, dest_, info_, count, options);
    cupsFreeOptions(count, options);
    return orientedPage(media, turn == IPP_ORIENT_LANDSCAPE || turn == IPP_ORIENT_REVERSE_LANDSCAPE,
                        defaultResolution(http, dest_, info_),
                        turn == IPP_ORIENT_REVERSE_LANDSCAPE ||
                            turn == IPP_ORIENT_REVERSE_PORTRAIT);
}

void CupsDestination::print(std::string_view pdf, const std::string& title) const {
    http_t* http = connection_->http();
    if (control_->cancelled)
        throw PrintCancelled();
    connection_->throwIfGivenUp();
    // From here on a job may exist: the last part of the printout's time is
    // kept to check it before a failure is reported.
    connection_->setDeadline(control_->deadline - control_->checkTime);
    // The page already has the orientation the printer's defaults ask for
    // (a landscape page is turned onto the paper by the server), so the
    // job asks for no further turn.
    cups_option_t* options = nullptr;
    const int count = jobOptions(dest_, &options);
    int job = 0;
    const long asked = static_cast<long>(std::time(nullptr));
    // Abbrechen while the job is being made waits a moment for the answer,
    // which names the job to cancel. libcups sends the user's name
    // (cupsUser) with the job.
    connection_->finishAfterCancel(control_->checkTime);
    const ipp_status_t created =
        cupsCreateDestJob(http, dest_, info_, &job, title.c_str(), count, options);
    connection_->finishAfterCancel(std::nullopt);
    cupsFreeOptions(count, options);
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0) {
        if (connection_->givenUp()) {
            // The server may have made the job without telling its number.
            cancelUnnumbered(title, asked);
            connection_->throwIfGivenUp();
        }
        fail(text::translate("Drucken", "Der Drucker „%1“ hat den Ausdruck abgelehnt: %2"), name_);
    }
    if (control_->jobCreated)
        control_->jobCreated(job);

    // The reason a step failed: the server's, or the end of the wait.
    const auto reason = [&]() -> std::string {
        if (connection_->timedOut())
            return connection_->noAnswer();
        // A connection that broke: libcups' error number for it is a guess
        // ("Host is down" for a server that was killed), the fact is not.
        if (httpError(http) != 0 || cupsLastError() == IPP_STATUS_ERROR_INTERNAL ||
            cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            return text::translate("Drucken", "die Verbindung zum Druckdienst ist abgebrochen");
        return cupsLastErrorString();
    };
    // Each step starts only on a connection still going.
    const auto stopped = [&] { return control_->cancelled || connection_->givenUp(); };
    if (stopped())
        return notConfirmed(job, control_->cancelled ? text::translate("Drucken", "abgebrochen")
                                                     : reason());
    if (cupsStartDestDocument(http, dest_, info_, job, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
        return notConfirmed(job, reason());
    if (cupsWriteRequestData(http, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        const std::string why = reason();
        if (!connection_->givenUp())
            cupsFinishDestDocument(http, dest_, info_);
        return notConfirmed(job, why);
    }
    if (cupsFinishDestDocument(http, dest_, info_) > IPP_STATUS_OK_CONFLICTING || stopped())
        return notConfirmed(job, reason());
    // The server's answer alone may be a stale one: the job must be there,
    // holding its document.
    const JobState confirmed = jobState(http, dest_, job);
    // Abbrechen that came while the document went off still cancels the job
    // where it can, and tells the user where it cannot.
    if (stopped())
        return notConfirmed(job, reason());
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
        check = std::make_unique<CupsConnection>(PrintClock::now() + control_->checkTime, nullptr);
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
        if (!check->givenUp()) {
            const ipp_status_t status = cupsCancelDestJob(check->http(), dest_, job);
            // Too late to cancel: the job has ended, and its state tells
            // whether it printed.
            JobState ended;
            if (status == IPP_STATUS_ERROR_NOT_POSSIBLE && !check->givenUp())
                ended = jobState(check->http(), dest_, job);
            if (ended.completed()) {
                if (!cancelled)
                    return;
                throw CancelFailed(say(text::translate(
                    "Drucken", "Der Auftrag %3 auf „%1“ war schon fertig und wird gedruckt")));
            }
            if (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND ||
                ended.known) {
                if (cancelled)
                    throw PrintCancelled();
                throw PrinterError(say(text::translate(
                    "Drucken",
                    "Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Der Auftrag %3 "
                    "wurde gelöscht; es wird nichts gedruckt")));
            }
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

void CupsDestination::cancelUnnumbered(const std::string& title, long asked) const {
    try {
        const CupsConnection check(PrintClock::now() + control_->checkTime, nullptr);
        const std::vector<QueuedJob> jobs = queuedJobs(check.http(), dest_);
        const long searched = static_cast<long>(std::time(nullptr));
        // Of two such jobs, the newer is taken: the older one was made first
        // and may be another printout's that is still sending its document.
        int own = 0;
        for (const QueuedJob& queued : jobs)
            if (isOwnJob(queued, title, cupsUser(), asked, searched) && queued.id > own)
                own = queued.id;
        if (own > 0 && !check.givenUp())
            cupsCancelDestJob(check.http(), dest_, own);
    } catch (const PrinterError&) {
        // The server cannot be asked: a job it made, if any, holds no
        // document and prints nothing.
    }
}

} // namespace trelvino::print
