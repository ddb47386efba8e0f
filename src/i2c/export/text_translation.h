// The program's texts in the installed language: each text is written in Hungarian and looked
// up in Qt's translation system under one context; a text a run composed is looked up by the
// shape it was composed in, its values translated in turn. Shared by the window and the
// command line.
#pragma once

#include <QString>

namespace i2c::ui {

inline constexpr char textContext[] = "i2csim";

// The installed language's text for a Hungarian source text; the source where there is none.
QString translated(const QString& hungarian);

// The same for a text a run composed: whole where the translation knows it, otherwise by the
// shape it was composed in, its values translated in turn; line by line where it has several.
QString translatedText(const QString& hungarian);

// Whether a language other than the source's is installed: without one every text stays as
// it was written.
bool translating();

// Whether a text holds a word at all (numbers and signs are never translated).
bool worthTranslating(const QString& text);

} // namespace i2c::ui
