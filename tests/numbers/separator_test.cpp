// The user's decimal symbol, read from the numeric locale of the environment.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <locale.h>

#include <gtest/gtest.h>

#include "numbers/separator.h"

namespace trelvino::numbers {
namespace {

// Sets the locale variables for one test and puts them back afterwards.
class UserSeparator : public ::testing::Test {
protected:
    // Each test starts with none of the three variables set. saved_ receives one entry per name in
    // the order of names; nullopt marks a variable that was unset, which keeps it apart from one
    // set to an empty value.
    void SetUp() override {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        // The index pairs each name with its entry, so this relies on SetUp having filled saved_
        // completely.
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (saved_[i]) {
                setenv(names[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(names[i]);
            }
        }
    }
    static bool installed(const char* name) {
        // Building a locale object asks whether the name can be loaded without changing the
        // process's current locale. Null means it cannot; an object that was made must be freed
        // again.
        const locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr)) {
            return false;
        }
        freelocale(l);
        return true;
    }

    static constexpr const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(UserSeparator, GermanSettingsGiveTheComma) {
    if (!installed("de_DE.UTF-8")) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(userDecimalSeparator(), ',');
    setenv("LANG", "C", 1);
    // LC_NUMERIC outranks LANG, so the comma is expected although LANG now says C.
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    EXPECT_EQ(userDecimalSeparator(), ',');
    // LC_ALL outranks both, so the German LC_NUMERIC still standing no longer counts.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(userDecimalSeparator(), '.');
}

TEST_F(UserSeparator, FullStopWhenTheSettingsCannotBeRead) {
    // SetUp has unset all three names, so this is the answer without any setting.
    EXPECT_EQ(userDecimalSeparator(), '.');
    setenv("LC_ALL", "xx_NOWHERE.bogus", 1);
    EXPECT_EQ(userDecimalSeparator(), '.');
}

} // namespace
} // namespace trelvino::numbers
