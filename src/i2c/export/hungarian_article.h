// Hungarian puts "a" or "az" before a word by its first sound. A Hungarian text composed with
// "a(z)" before a number ("a(z) %1. bit") gets the right one once the number is in; texts of
// another language have no "a(z)" and pass unchanged.
#pragma once

#include <QString>

namespace i2c::ui {

// Whether the number, read out in Hungarian, begins with a vowel: egy (1), öt (5, 50, 500…),
// ezer (1000…), egymillió…
bool readsWithVowel(long long n);

// The text with every "a(z)" or "A(z)" before an ordinal ("a(z) 18. bit") made "a" or "az" by
// that number; one before anything else (a name, a hex value) is kept.
QString withArticles(const QString& text);

} // namespace i2c::ui
