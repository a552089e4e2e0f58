// The measure words come from what the templates print: every word problem's question names
// its unit after "多少", and the bare number, the number with that unit and the tag are right.
#include "base/measure_words.h"
#include "base/random_source.h"
#include "marking/answer_compare.h"
#include "pages/word_problem_template.h"
#include "dom/node.h"

#include <QtTest>
#include <memory>

namespace {

QStringList templateLines()
{
    QStringList lines;
    const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*应用题.txt")}, QDir::Files)) {
        QFile f(data.filePath(name));
        if (f.open(QIODevice::ReadOnly)) lines += QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }
    return lines;
}

// The word a question asks in: what follows its "多少", up to its question mark.
QString askedWord(const QString& question)
{
    const qsizetype at = question.lastIndexOf(QStringLiteral("多少"));
    if (at < 0) return QString();
    QString word = question.mid(at + 2);
    static const QRegularExpression end(QStringLiteral("[?？。，,].*$"));
    return word.remove(end).trimmed();
}

} // namespace

class MeasureWordsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTemplateNamesAKnownUnit()
    {
        const QStringList lines = templateLines();
        QVERIFY(lines.size() > 400);
        RandomSource rnd;
        rnd.seed(11);
        QStringList unknown;
        int problems = 0;
        for (const QString& raw : lines) {
            const QString line = raw.trimmed();
            if (!IsWordProblemLine(line)) continue;
            const auto p = FillWordProblem(line, rnd);
            if (!p) continue;
            ++problems;
            const QString asked = askedWord(p->text);
            // "…占全班人数的多少？", "还剩全长的多少没有修": a share, asked in no unit.
            if (asked.isEmpty() || asked.startsWith(QStringLiteral("没有"))) continue;
            const QString unit = answer::MeasureWordAt(asked);
            if (unit.isEmpty()) {
                unknown << asked;
                continue;
            }
            // The page as the child sees it: the question, then the field.
            const auto doc = dom::Document::parse(QStringLiteral("<body>1：") + p->text
                                                  + QStringLiteral("<br>答案 = <input type=text name=answer1 size=11><br><br></body>"));
            const marking::AnswerRule rule = marking::RuleOfField(doc->first(QStringLiteral("answer1")));
            const QString expected = p->answer + p->unit;
            for (const QString& typed : {p->answer, p->answer + unit, expected})
                QVERIFY2(marking::AnswerIsRight(expected, typed, rule), qPrintable(p->text + QStringLiteral(" <- ") + typed));
            const QString off = QString::number(p->answer.toDouble() + 1);
            QVERIFY2(!marking::AnswerIsRight(expected, off, rule), qPrintable(p->text + QStringLiteral(" <- ") + off));
        }
        QVERIFY(problems > 400);
        unknown.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not measure words: ") + unknown.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(MeasureWordsTest)
#include "measure_words_test.moc"
