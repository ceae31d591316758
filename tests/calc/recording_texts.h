// Tool texts in memory that log every write in order, and an error helper
// that yields the text the error box would show.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/texts.h"
#include "numbers/errors.h"

namespace trelvino::test {

template <typename Id> class RecordingTexts : public calc::TextArray<Id> {
public:
    // Sets a text without logging it, as the user typing does.
    void put(Id id, const std::string& text) { calc::TextArray<Id>::set(id, text); }

    void set(Id id, const std::string& text) override {
        writes.emplace_back(id, text);
        calc::TextArray<Id>::set(id, text);
    }

    std::vector<Id> writtenIds() const {
        std::vector<Id> ids;
        for (const auto& write : writes) {
            ids.push_back(write.first);
        }
        return ids;
    }

    std::vector<std::pair<Id, std::string>> writes;
};

// The error box's text for what the call throws, or "" when it throws nothing.
inline std::string boxTextOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const numbers::Error& error) {
        return numbers::boxText(error.what());
    }
    return "";
}

} // namespace trelvino::test
