#include "pages/builtin_texts/glossary_texts.h"

#include "window/main_window_state.h"

QString GlossaryTextFromSource(const char* utf8)
{
    QString text = QString::fromUtf8(utf8);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void FillGlossaryTexts(MainWindowState& f)
{
    if (f.texts.integerGlossaryText.isEmpty()) f.texts.integerGlossaryText = IntegerGlossarySource();
    if (f.texts.decimalGlossaryText.isEmpty()) f.texts.decimalGlossaryText = DecimalGlossarySource();
    if (f.texts.fractionGlossaryText.isEmpty()) f.texts.fractionGlossaryText = FractionGlossarySource();
    if (f.texts.ratioGlossaryText.isEmpty()) f.texts.ratioGlossaryText = RatioGlossarySource();
    if (f.texts.geometryGlossaryText.isEmpty()) f.texts.geometryGlossaryText = GeometryGlossarySource();
}
