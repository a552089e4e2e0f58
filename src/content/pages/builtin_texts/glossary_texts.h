#pragma once
// The design-time texts of texts.integerGlossaryText to texts.geometryGlossaryText: the glossaries of integers, decimals,
// fractions, percentages and ratios, and geometry. One entry a line, "[" term "]"
// definition (an HTML fragment), every line ended by CR LF.
#include <QString>

struct TextCaches;

QString IntegerGlossarySource();
QString DecimalGlossarySource();
QString FractionGlossarySource();
QString RatioGlossarySource();
QString GeometryGlossarySource();

// Puts each glossary into its text box while the box is still empty.
void FillGlossaryTexts(TextCaches& texts);

// Lines written with LF in the sources, held with CR LF.
QString GlossaryTextFromSource(const char* utf8);
