// The name of a parameterised test case from the case's own "name" field:
// every character that is not an ASCII letter or digit becomes "_".
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace trelvino::test {

inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// For INSTANTIATE_TEST_SUITE_P: names each instance after its case.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        return caseName(info.param.name);
    }
};

} // namespace trelvino::test
