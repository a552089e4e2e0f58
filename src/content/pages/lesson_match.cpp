#include "pages/lesson_match.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString coreOfTitle(QString title)
{
    static const QStringList framing = {
        QStringLiteral("准备课："), QStringLiteral("数学广角："), QStringLiteral("整理和复习："), QStringLiteral("测量："),
        QStringLiteral("的初步认识"), QStringLiteral("初步认识"), QStringLiteral("的认识"), QStringLiteral("认识"),
    };
    for (const QString& w : framing) title.remove(w);
    return title.trimmed();
}

} // namespace

QStringList LessonTitleTerms(const QString& title)
{
    const QString core = coreOfTitle(title);
    QStringList terms;
    if (core.isEmpty()) return terms;
    terms.append(core);
    // Joining words split a title as punctuation does: "数的顺序和比较大小" is about
    // 顺序 and 比较大小, not about "的顺" or "序和".
    static const QRegularExpression breaks(QStringLiteral("[\\s\\p{P}\\p{S}的和与及]+"));
    for (const QString& piece : core.split(breaks, Qt::SkipEmptyParts)) {
        for (qsizetype i = 0; i + 1 < piece.size(); ++i) {
            // Pairs with digits ("24", "4时") match unrelated examples in the points.
            const QString pair = piece.mid(i, 2);
            if (pair[0].script() == QChar::Script_Han && pair[1].script() == QChar::Script_Han && !terms.contains(pair))
                terms.append(pair);
        }
    }
    return terms;
}

QList<KnowledgePoint> PointsForLesson(const QString& title, const QList<KnowledgePoint>& points, int limit)
{
    const QStringList terms = LessonTitleTerms(title);
    if (terms.isEmpty() || limit <= 0) return {};
    struct Scored {
        int score;
        qsizetype index;
    };
    // A point's own words count twice what its section heading adds; a section named
    // like the lesson counts most.
    auto weigh = [](const KnowledgePoint& p, const QString& term, int inText, int inHeading) {
        return p.text.contains(term) ? inText : p.heading.contains(term) ? inHeading : 0;
    };
    QList<Scored> scored;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const KnowledgePoint& p = points[i];
        const bool named = p.heading == terms.first() || p.heading == title.trimmed();
        int score = (named ? 6 : 0) + weigh(p, terms.first(), 4, 2);
        for (qsizetype t = 1; t < terms.size(); ++t) score += weigh(p, terms[t], 2, 1);
        if (score > 0) scored.append({score, i});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    // Points far behind the best share only a common word with the title.
    QList<KnowledgePoint> out;
    for (qsizetype i = 0; i < scored.size() && i < limit && 2 * scored[i].score >= scored.first().score; ++i)
        out.append(points[scored[i].index]);
    return out;
}
