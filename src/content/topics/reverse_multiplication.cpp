#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/text_file.h"
#include "topics/topic_page_parts.h"

#include <QRegularExpression>

namespace {

struct Reverse {
    QString product, left, right;
};

// "C=A×B": C before the first "=", A up to the first "×" after it, B the rest.
bool parse(const QString& line, Reverse& r)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    const qsizetype times = line.indexOf(QChar(0x00D7), eq + 1);
    if (times < 0) return false;
    r.product = line.left(eq).trimmed();
    r.left = line.mid(eq + 1, times - eq - 1).trimmed();
    r.right = line.mid(times + 1).trimmed();
    // The factors go unquoted into the tags.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return !r.product.isEmpty() && !r.left.isEmpty() && !r.right.isEmpty() && !r.left.contains(blank)
        && !r.right.contains(blank);
}

const QString kMissing = QStringLiteral("这一类的乘法口诀倒算题没有找到：题目文件 zimu\\koujueds.txt 缺少或者不完整。<br><br>");

} // namespace

// Products whose two factors the child finds, ten lines of the rhyme file per
// category; and the rhyme table itself.
QString ReverseMultiplicationPage(const PageContext& ctx, long code)
{
    // The rhyme's page stays empty without its file.
    if (code == 5742915) return textfile::readData(ctx.programPath(QStringLiteral("\\zimu\\乘法口诀.txt"))).value_or(QString());
    if (code < 5742901 || code > 5742914) return QString();
    const std::optional<QString> text = textfile::readData(ctx.programPath(QStringLiteral("\\zimu\\koujueds.txt")));
    if (!text) return kMissing;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n"));
    const QStringList lines = text->split(lineEnd);
    const long first = 10 * (code - 5742901);
    QString page = QStringLiteral("第一个框里填小的数，第二个框里填大的数。有的数在乘法口诀里有两种写法，比如16=2×8=4×4，填哪一种都算对。<br><br>");
    for (long j = 1; j <= 10; ++j) {
        Reverse r;
        const long index = first + j - 1;
        // A category that the file cannot fill is not shown half-built.
        if (index >= lines.size() || !parse(lines[index], r)) return kMissing;
        page += page::ProblemOpening(j) + r.product + QLatin1Char('=') + topicpage::Field(ctx, QStringLiteral("answerleft"), j, r.left)
              + QStringLiteral(" × ") + topicpage::Field(ctx, QStringLiteral("answerright"), j, r.right) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
