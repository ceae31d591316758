// The tools read and write nothing but texts: this is the view of a tool's
// fields that its computation works on. The window implements it over its
// controls (where writing a text may run change handlers at once); tests and
// the probe implement it over a plain array.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace trelvino::calc {

template <typename Id> class Texts {
public:
    virtual ~Texts() = default;
    virtual std::string get(Id id) const = 0;
    virtual void set(Id id, const std::string& text) = 0;
};

// Texts held in memory, for tests and the probe. Id must be an enum whose
// last enumerator is Count.
template <typename Id> class TextArray : public Texts<Id> {
public:
    std::string get(Id id) const override { return texts_[static_cast<std::size_t>(id)]; }
    void set(Id id, const std::string& text) override {
        texts_[static_cast<std::size_t>(id)] = text;
    }

private:
    std::array<std::string, static_cast<std::size_t>(Id::Count)> texts_{};
};

} // namespace trelvino::calc
