#pragma once
// The measure words and units that the pages and the word-problem templates print after a
// number ("5个", "52下", "3.5千克"): an answer may carry the one its question asks in.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace answer {

// Every measure word, longest first where one begins another ("千克" before "千").
const QStringList& MeasureWords();

// The longest measure word that text begins with; "" when it begins with none.
QString MeasureWordAt(QStringView text);

} // namespace answer
