// The installed lookup of the user's language and placeholder substitution.
#include "numbers/translation.h"

#include <atomic>

namespace trelvino::text {

namespace {

// While this is null, translate() hands back the source text.
std::atomic<Translator> installed{nullptr};

} // namespace

void setTranslator(Translator translator) {
    installed.store(translator, std::memory_order_release);
}

std::string translate(const char* context, const char* source) {
    // Loaded once, so that the null test and the call use the same pointer even if setTranslator()
    // runs in between.
    const Translator translator = installed.load(std::memory_order_acquire);
    return translator ? translator(context, source) : std::string(source);
}

std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without a value stays as written: with two values, "%3" is copied
            // through. Only one digit is read, so "%10" gives the first value followed by a 0.
            if (index < values.size()) {
                result += values.begin()[index];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace trelvino::text
