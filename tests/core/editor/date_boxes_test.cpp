#include "core/editor/date_boxes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kvt {
namespace {

TEST(DateBoxes, ReadTheNumberAtTheStartOfTheText) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"abc", 0},        {"", 0},           {"12abc", 12},      {"12.5", 12.5},
        {" 1 2 3", 123},   {"- 5", -5},       {"+7", 7},          {"1.2.3", 1.2},
        {".5", 0.5},       {"5.", 5},         {"-", 0},           {"1,000", 1},
        {"1e3", 1000},     {"2E-1", 0.2},     {"12e", 12},        {"12e+x", 12},
        {"\t-44\r\n", -44}, {"--5", 0},       {"0x10", 0},        {"$5", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(leadingNumber("1e400")));
    EXPECT_LT(leadingNumber("-1e400"), 0);
    EXPECT_EQ(leadingNumber("1e-400"), 0);
}

TEST(DateBoxes, PeopleDate1KeepsFractionsWithinTheRange) {
    struct Case { const char* typed; const char* left; };
    const Case cases[] = {
        {"abc", "0"},         {"-25000", "-20000"}, {"99999", "10000"},  {"12abc", "12"},
        {"12.5", "12.5"},     {"-44", "-44"},       {" 0 ", "0"},        {"-0", "0"},
        {"-20000", "-20000"}, {"10000", "10000"},   {"10000.5", "10000"}, {"-20000.5", "-20000"},
        {"012", "12"},        {"1e400", "10000"},   {"99999999999", "10000"},
    };
    for (const Case& c : cases) EXPECT_EQ(personDate1Text(c.typed), c.left) << c.typed;
}

TEST(DateBoxes, PeopleDate2TakesDate1sTextWhenBelowIt) {
    struct Case { const char* date2; const char* date1; const char* left; };
    const Case cases[] = {
        {"1100", "1200", "1200"},
        {"1100", "1200.5 ", "1200.5 "},   // date1's text, not its number
        {"1300", "1200", "1300"},
        {"12.25", "12", "12.25"},
        {"abc", "5", "5"},
        {"abc", "-5", "0"},
        {"20000", "1200", "10000"},
        {"-30000", "-40000", "-20000"},   // the common lower limit still holds
        {"-100", "-25000", "-100"},
        {"5", "", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(personDate2Text(c.date2, c.date1), c.left) << c.date2 << " / " << c.date1;
    }
}

TEST(DateBoxes, EventsDate1RoundsHalvesToEvenAndClamps) {
    struct Case { const char* typed; const char* left; };
    const Case cases[] = {
        {"12.5", "12"},       {"13.5", "14"},       {"-30000", "-20000"}, {"40000", "10000"},
        {"12.4", "12"},       {"-12.5", "-12"},     {"-13.5", "-14"},     {"abc", "0"},
        {"-0.4", "0"},        {"10000.4", "10000"}, {"10000.6", "10000"}, {"-20000.6", "-20000"},
        {"99999999", "10000"}, {"-99999999", "-20000"}, {"1e400", "10000"},
    };
    for (const Case& c : cases) EXPECT_EQ(eventDate1Text(c.typed), c.left) << c.typed;
}

TEST(DateBoxes, EventsDate2IsHeldByDate1AndTheUpperLimitOnly) {
    struct Case { const char* date2; const char* date1; const char* left; };
    const Case cases[] = {
        {"1100", "1200", "1200"},
        {"20000", "1200", "10000"},
        {"1300.5", "1200", "1300"},
        {"1199.6", "1200", "1200"},
        {"1100", "1200.5", "1200"},       // date1's number, rounded
        {"-30000", "-25000", "-25000"},   // no lower limit of its own
        {"-30000", "abc", "0"},
        {"-99999999", "-25000", "-25000"},
        {"5", "20000", "10000"},
        {"abc", "-3", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventDate2Text(c.date2, c.date1), c.left) << c.date2 << " / " << c.date1;
    }
}

}  // namespace
}  // namespace kvt
