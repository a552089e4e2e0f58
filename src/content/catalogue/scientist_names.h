#pragma once
// The names shown for the scientists' life-story pages of kexuejia\BC and kexuejia\AC.
// Each table is "base=shown name;" repeated; a base is the year and the name in pinyin.
#include <QString>

extern const char16_t kScientistNamesBC[];
extern const char16_t kScientistNamesAC[];

// The shown name of a page's base name: the text between "=" and ";" of the first entry
// the base occurs in. A base found nowhere (or only inside a shown name) falls back to
// the base without its leading year.
QString ScientistShownName(const QString& table, const QString& base);
