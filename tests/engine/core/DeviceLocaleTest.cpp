/*
 * Tests which decimal separator is reported for the locale named in LC_ALL. The variable belongs
 * to the whole process, so the fixture restores it after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/DeviceLocale.h"

namespace {

// Sets LC_ALL for one test and puts back what was there.
class DeviceLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, since a later setenv may invalidate the pointer. An unset variable
        // stays nullopt and is unset again, not left empty.
        if (const char* v = std::getenv("LC_ALL")) saved = v;
    }
    void TearDown() override {
        if (saved)
            ::setenv("LC_ALL", saved->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    std::optional<std::string> saved;
};

TEST_F(DeviceLocaleTest, ALocaleTheDeviceLacksOrTheCLocaleWriteAPoint) {
    for (const char* name : {"C", "POSIX", "xx_NOWHERE.UTF-8"}) {
        ::setenv("LC_ALL", name, 1);
        EXPECT_EQ(engine::DeviceDecimalSeparator(), ".") << name;
    }
}

TEST_F(DeviceLocaleTest, ACommaLocaleWritesItsCommaAndLeavesTheProcessLocaleAlone) {
    const char* comma = nullptr;
    // Installed locales differ between machines, so the first that yields a comma will do.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8"}) {
        ::setenv("LC_ALL", name, 1);
        if (engine::DeviceDecimalSeparator() == ",") {
            comma = name;
            break;
        }
    }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // A null locale only queries the current one and changes nothing.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "number parsing keeps the C locale";
}

}  // namespace
