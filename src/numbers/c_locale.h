// The "C" locale as a locale_t, for the C library's number conversions,
// which must not follow whatever locale the process has set.
#pragma once

#include <locale.h>

namespace trelvino::numbers {

// Created once, never freed; valid for the life of the process.
locale_t cLocale();

// Makes the "C" locale the calling thread's locale for its lifetime
// (for snprintf, which has no _l variant).
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(cLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

} // namespace trelvino::numbers
