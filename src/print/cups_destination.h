// The system's default printer as the print server knows it: its name,
// the page its own defaults give (paper, orientation, resolution), and
// handing it a finished PDF as a job, with every answer checked.
#pragma once

#include <string>
#include <string_view>

#include "print/page_setup.h"

struct cups_dest_s;
struct _cups_dinfo_s;

namespace trelvino::print {

class CupsDestination {
public:
    // The default printer (the user's own choice first, then the server's).
    // PrinterError "Zur Zeit ist kein Standard-Drucker gewählt" when none
    // is chosen or no server answers; another PrinterError, naming the
    // printer and the server's reason, when its settings cannot be read.
    static CupsDestination defaultPrinter();

    CupsDestination(CupsDestination&& other) noexcept;
    CupsDestination& operator=(CupsDestination&&) = delete;
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;
    ~CupsDestination();

    const std::string& name() const { return name_; }

    // The page its defaults give: the default paper and its printable
    // area, the default orientation and resolution.
    PageSetup page() const;

    // Prints the PDF as one job. Returns once the server has taken it
    // (a stopped printer keeps it queued until it is started again);
    // PrinterError naming the printer and the server's reason when any
    // step is refused, and no job is left behind.
    void print(std::string_view pdf) const;

private:
    CupsDestination(cups_dest_s* dest, _cups_dinfo_s* info);

    cups_dest_s* dest_;
    _cups_dinfo_s* info_;
    std::string name_;
};

} // namespace trelvino::print
