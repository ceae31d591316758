// The paper a printer's own defaults give, asked of the print server.
#pragma once

#include "print/page_setup.h"

struct _http_s;
struct cups_dest_s;
struct _cups_dinfo_s;
struct cups_option_s;

namespace trelvino::print {

// From the first source that names it: the user's own choice (the
// options the user set, `userOptions`: media or PageSize, with the
// printer's edges for it), the printer's
// media-col-default (size and unprintable edges), its media-default, the
// default page size of its printer description (a custom size too), for a
// class the first member's paper; A4 without edges when none does. Every request goes through
// `http`.
Media defaultMedia(_http_s* http, cups_dest_s* dest, _cups_dinfo_s* info, int userCount,
                   cups_option_s* userOptions);

} // namespace trelvino::print
