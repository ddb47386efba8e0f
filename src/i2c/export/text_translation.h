// The fixed captions the pages are built with, in the installed language: each is written in
// Hungarian and looked up whole in Qt's translation system under one context. Texts composed
// from values never come here: they are made in the language with tr() where they are made.
// Shared by the window and the command line.
#pragma once

#include <QString>

namespace i2c::ui {

inline constexpr char textContext[] = "i2csim";

// The installed language's text for a Hungarian source text; the source where there is none.
QString translated(const QString& hungarian);

// The same for a caption of several lines: whole where the translation knows it, otherwise
// line by line.
QString translatedText(const QString& hungarian);

// Whether a language other than the source's is installed: without one every text stays as
// it was written.
bool translating();

// Whether a text holds a word at all (numbers and signs are never translated).
bool worthTranslating(const QString& text);

} // namespace i2c::ui
