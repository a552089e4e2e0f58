#pragma once
// Pieces shared by the topic pages of durations, chains, numbers and their lessons.
#include "window/page_context.h"

#include <QString>

namespace topicpage {

// " <input class=text  style='height:" h ";font-size:" s "pt'  name=" prefix i
// " type=text size=" width " tag=" tag ">"; nameBlanks is the run before "name".
QString Field(const PageContext& ctx, const QString& prefix, long long i, const QString& tag, int width = 7, int nameBlanks = 2);

// The submit button and the break after it.
QString PageEnd();

// Brings the second pane to the front and opens the lesson there.
void LessonPaneOpen(const PageContext& ctx, const QString& relativePath);

} // namespace topicpage
