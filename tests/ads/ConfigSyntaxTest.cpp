/*
 * Checks how the text of configuration values becomes integers, decimal numbers and
 * underscore-separated lists, and that bad text gives no value or an error text instead of a
 * partial number.
 */
#include "ads/ConfigSyntax.h"

#include <gtest/gtest.h>

#include <vector>

namespace br {
namespace {

TEST(ConfigSyntaxTest, IntegersAndNumbersAcceptBlanksAndASignOnly) {
    struct IntCase {
        const char* text;
        std::optional<int> value;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    // One past the highest value must be refused, not wrapped round or clamped.
    const IntCase ints[] = {
        {"7", 7},
        {" 42 ", 42},
        {"+5", 5},
        {"-3", -3},
        {"\t9\n", 9},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigSyntax::ParseInt(c.text), c.value);
    }

    struct NumberCase {
        const char* text;
        std::optional<float> value;
    };
    // Exponents are accepted, but a result too large for a float, such as 1e999, is refused like
    // inf and nan. The accepted values are exact in binary, so comparing for equality is sound.
    const NumberCase numbers[] = {
        {"3.5", 3.5f},
        {" 0 ", 0.0f},
        {"-1.25", -1.25f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"1e1", 10.0f},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5s", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const NumberCase& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigSyntax::ParseNumber(c.text), c.value);
    }
}

TEST(ConfigSyntaxTest, ListsDeliverEveryItemBeforeTheFirstBadOne) {
    struct Case {
        const char* text;
        std::vector<int> delivered;
        bool complete;
    };
    // An empty item counts as bad, whether from a doubled, leading or trailing underscore or from
    // empty text. So "1_2_" delivers 1 and 2 and still ends with an error.
    const Case cases[] = {
        {"3_6_9", {3, 6, 9}, true}, {"7", {7}, true},  {" 1 _ 2 ", {1, 2}, true},
        {"1_x_3", {1}, false},      {"", {}, false},   {"1__2", {1}, false},
        {"1_2_", {1, 2}, false},    {"_1", {}, false}, {"-1_+2", {-1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> delivered;
        const std::string error = ConfigSyntax::ParseIntList(c.text, [&](int index, int value) {
            // Indices start at 0 and rise by one per delivered item.
            EXPECT_EQ(index, static_cast<int>(delivered.size()));
            delivered.push_back(value);
            return true;
        });
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(error.empty(), c.complete) << error;
    }

    // The taker can refuse, as a list with a length limit does.
    std::vector<int> firstTwo;
    const std::string error = ConfigSyntax::ParseIntList("1_2_3", [&](int index, int value) {
        // Refusing the third item must end in an error although its text is a valid number.
        if (index >= 2) return false;
        firstTwo.push_back(value);
        return true;
    });
    EXPECT_EQ(firstTwo, (std::vector<int>{1, 2}));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace br
