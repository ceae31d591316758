// A tool's field texts held in memory, for tests, the probe and the
// benchmark: the computations run on them as on the window's fields.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "calc/texts.h"

namespace trelvino::test {

// Id must be an enum whose last enumerator is Count.
template <typename Id> class TextArray : public calc::Texts<Id> {
public:
    std::string get(Id id) const override { return texts_[static_cast<std::size_t>(id)]; }
    void set(Id id, const std::string& text) override {
        texts_[static_cast<std::size_t>(id)] = text;
    }

private:
    std::array<std::string, static_cast<std::size_t>(Id::Count)> texts_{};
};

} // namespace trelvino::test
