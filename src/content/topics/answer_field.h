#pragma once
// The answer field of the money, unit, figure and factorisation pages.
#include <QString>

#include "window/page_context.h"

namespace topic {

// " <input class=text  style='height:" h ";font-size:" s "pt'" blanks "name=" name i
// " type=text size=7 tag=" tag ">", with nameBlanks blanks before "name".
QString AnswerField(const PageContext& ctx, const QString& name, long long i, const QString& tag, int nameBlanks = 2);

// The submit button that ends a problem page, and the break after it.
QString SubmitEnd();

} // namespace topic
