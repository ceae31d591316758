// The tools read and write nothing but texts: this is the view of a tool's
// fields that its computation works on. The window implements it over its
// controls (where writing a text may run change handlers at once).
#pragma once

#include <string>

namespace trelvino::calc {

template <typename Id> class Texts {
public:
    virtual ~Texts() = default;
    virtual std::string get(Id id) const = 0;
    virtual void set(Id id, const std::string& text) = 0;
};

} // namespace trelvino::calc
