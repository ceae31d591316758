// The system's default printer as the print server knows it: its name,
// the page its own defaults give (paper, orientation, resolution), and
// handing it a finished PDF as a job, with every answer checked.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "print/page_setup.h"
#include "print/print_control.h"

struct cups_dest_s;
struct _cups_dinfo_s;

namespace trelvino::print {

class CupsConnection;

// Every request goes through one bounded connection (CupsConnection): it
// ends at the control's deadline or its cancellation, with the server's
// silence or PrintCancelled.
class CupsDestination {
public:
    // The default printer (the user's own choice first, then the server's),
    // with the user's own options for it (lpoptions, and the instance the
    // user chose). PrinterError "Zur Zeit ist kein Standard-Drucker
    // gewählt" when the server answers that none is chosen; "Der
    // Standard-Drucker „Q“, den die Datei F nennt, ist dem Druckdienst „S“
    // nicht bekannt" (or the variable LPDEST or PRINTER) when it does not
    // know the user's choice; "Der Druckdienst „S“ antwortet mit dem
    // HTTP-Fehler 403: Forbidden" when it refuses the question; "Der
    // Druckdienst „S“ ist nicht erreichbar: …" or "… antwortet nicht …"
    // when it cannot be asked;
    // another PrinterError, naming the printer and the server's reason,
    // when its settings cannot be read.
    static CupsDestination defaultPrinter(PrintControl& control);

    CupsDestination(CupsDestination&& other) noexcept;
    CupsDestination& operator=(CupsDestination&&) = delete;
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;
    ~CupsDestination();

    const std::string& name() const { return name_; }

    // The page its defaults give: the default paper and its printable
    // area, the default orientation and resolution.
    PageSetup page() const;

    // Prints the PDF as one job named `title`, with the user's own options
    // for the printer (copies, sides, quality, ...) as the print client's
    // printing command sends them, but no turn of the page. Returns once the server has confirmed
    // the document (a stopped printer keeps it queued until it is started again), or when the job
    // turns out to be printed although a step failed. A refused job is a PrinterError naming the
    // printer and the server's reason. Any failure once the job exists is "Der Ausdruck auf „Q“ ist
    // nicht sicher angekommen: …", followed by what became of the job: cancelled, still going to be
    // printed, or unknown because the server cannot be asked. PrintCancelled when the control is
    // cancelled (a job already created is cancelled on the server, one whose number never came is
    // looked for among the queue's jobs); CancelFailed when its job could not be cancelled or had
    // already been printed. The whole of it ends by the control's deadline, the job's check
    // included.
    void print(std::string_view pdf, const std::string& title) const;

private:
    CupsDestination(std::unique_ptr<CupsConnection> connection, cups_dest_s* dest,
                    _cups_dinfo_s* info, PrintControl& control);
    // Reports a job that was created but not confirmed, after checking it
    // over a connection of its own; returns when the server had finished
    // it all the same.
    void notConfirmed(int job, const std::string& reason) const;
    // Finds the job a job request left without an answer may have made,
    // by its name, user and time, and cancels it; `asked` is the time of
    // the request, in seconds since the epoch.
    void cancelUnnumbered(const std::string& title, long asked) const;

    std::unique_ptr<CupsConnection> connection_;
    PrintControl* control_;
    cups_dest_s* dest_;
    _cups_dinfo_s* info_;
    std::string name_;
};

} // namespace trelvino::print
