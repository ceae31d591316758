// Tool texts in memory that log every write in order, and an error helper
// that yields the text the error box would show.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/texts.h"
#include "numbers/errors.h"
#include "text_array.h"

namespace trelvino::test {

template <typename Id> class RecordingTexts : public TextArray<Id> {
public:
    // Sets a text without logging it, as the user typing does.
    void put(Id id, const std::string& text) { TextArray<Id>::set(id, text); }

    void set(Id id, const std::string& text) override {
        writes.emplace_back(id, text);
        TextArray<Id>::set(id, text);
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
