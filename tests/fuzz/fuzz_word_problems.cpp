// Word-problem templates: every line filled in and the page built from them all.
#include "fuzz_program.h"

#include "base/text_file.h"
#include "pages/word_problem_page.h"
#include "pages/word_problem_template.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestProgram& p = FuzzProgram();
    const QStringList lines = textfile::splitCrLf(QStringDecoder("GBK").decode(FuzzBytes(data, size)));
    MainWindowState& f = *p.state;
    for (const QString& line : lines)
        if (IsWordProblemLine(line)) (void)FillWordProblem(line, f.rnd);
    (void)WordProblemPageFromLines(PageContext(f), lines);
    return 0;
}
