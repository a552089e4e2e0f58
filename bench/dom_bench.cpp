// Parsing, writing into and serialising a large page of the mirror.
#include "dom/node.h"

#include <benchmark/benchmark.h>

namespace {
// Builds one page with a numbered field for each problem, named answer1 to answerN, each followed
// by an empty span, and then a closing finish button.
QString problemPage(int problems)
{
    QString page = QStringLiteral("<font size=3>");
    for (int i = 1; i <= problems; ++i)
        page += QStringLiteral("第%1题：12+30=<input class=text  style='height:21pt;font-size:12pt'  name=answer%1 type=text size=7 tag=42><span></span><br><br>").arg(i);
    return page + QStringLiteral("&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br></font>");
}

void ParseAndMark(benchmark::State& state)
{
    const QString page = problemPage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto doc = dom::Document::parse(page);
        for (int i = 1; i <= state.range(0); ++i) {
            // Relies on problemPage having named a field for every i from 1 to range(0), so
            // first() finds each one.
            dom::Node* field = doc->first(QStringLiteral("answer%1").arg(i));
            field->setValue(QStringLiteral("42"));
            field->insertAdjacentText(QStringLiteral("AfterEnd"), QStringLiteral("(√)"));
        }
        // Serialising with current values includes the values and text written above, so their
        // cost is timed with the parse.
        benchmark::DoNotOptimize(doc->serialize({.stampIds = true, .currentValues = true}));
    }
}
BENCHMARK(ParseAndMark)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
