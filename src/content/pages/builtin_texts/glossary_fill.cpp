/*
 * Fills the five glossary caches from their built-in sources, and converts the sources' LF line
 * ends to CR LF.
 */
#include "pages/builtin_texts/glossary_texts.h"

#include "window/page_state.h"

QString GlossaryTextFromSource(const char* utf8)
{
    QString text = QString::fromUtf8(utf8);
    // Every LF gains a CR before it: "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Each cache is checked on its own, so only the empty ones are filled.
void FillGlossaryTexts(TextCaches& texts)
{
    if (texts.integerGlossaryText.isEmpty()) texts.integerGlossaryText = IntegerGlossarySource();
    if (texts.decimalGlossaryText.isEmpty()) texts.decimalGlossaryText = DecimalGlossarySource();
    if (texts.fractionGlossaryText.isEmpty()) texts.fractionGlossaryText = FractionGlossarySource();
    if (texts.ratioGlossaryText.isEmpty()) texts.ratioGlossaryText = RatioGlossarySource();
    if (texts.geometryGlossaryText.isEmpty()) texts.geometryGlossaryText = GeometryGlossarySource();
}
