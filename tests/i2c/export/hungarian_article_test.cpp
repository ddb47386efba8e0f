// "a" or "az" before a number, as it is read out in Hungarian.
#include "i2c/export/hungarian_article.h"

#include <gtest/gtest.h>

namespace {

using i2c::ui::readsWithVowel;
using i2c::ui::withArticles;

TEST(HungarianArticle, ANumberReadWithAVowelTakesAz) {
    const struct {
        long long n;
        bool vowel;
    } cases[] = {{0, false},   {1, true},      {2, false},      {5, true},       {9, false},
                 {10, false},  {11, false},    {18, false},     {50, true},      {59, true},
                 {100, false}, {150, false},   {500, true},     {1000, true},    {1200, true},
                 {5000, true}, {10000, false}, {100000, false}, {1000000, true}, {15000000, false},
                 {-1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(readsWithVowel(c.n), c.vowel) << c.n;
    }
}

TEST(HungarianArticle, EachAzBeforeANumberIsChosenByThatNumber) {
    const struct {
        const char* composed;
        const char* shown;
    } cases[] = {
        {"az első a(z) 18. bit, a(z) 1. bájt nyugtázó bitje",
         "az első a 18. bit, az 1. bájt nyugtázó bitje"},
        {"A(z) 5. órajelnél M1 1-et küldött", "Az 5. órajelnél M1 1-et küldött"},
        {"a vesztes a(z) 12. órajelnél esik ki", "a vesztes a 12. órajelnél esik ki"},
        {"a(z) 1\u00a0000. minta", "az 1\u00a0000. minta"},
        {"a(z) 24C02 részegységnek",
         "a(z) 24C02 részegységnek"}, // a name, not a number: "a(z)" stays
        {"M1 a(z) 24C02 részegységnek a(z) 06h szócímtől",
         "M1 a(z) 24C02 részegységnek a(z) 06h szócímtől"},
        {"the loser drops out at clock 12", "the loser drops out at clock 12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withArticles(QString::fromUtf8(c.composed)).toStdString(), c.shown);
    }
}

} // namespace
