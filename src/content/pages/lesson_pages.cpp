/*
 * Builds the pages of the 同步教学 tab from the lesson tree: an intro that counts each grade's
 * lessons, a list for each grade, and one page for each lesson. A lesson page joins the lesson's
 * title, the knowledge points that PointsForLesson picks from both half-year summaries of its
 * grade, and the practice pointers that PracticePointers chooses for the same title. Grade and
 * lesson numbers come from the node codes, whose grade nodes are 533302 to 533307.
 */
#include "pages/lesson_pages.h"

#include "window/page_context.h"
#include "platform/tree_view.h"
#include "pages/lesson_match.h"
#include "pages/lesson_practice.h"
#include "pages/lesson_summaries.h"

namespace {

// The grade node of grade 1 to 6 holds that grade's lessons.
const TreeNode* gradeNode(const TreeView& tree, int grade)
{
    // Grade 1 gives q533302 and grade 6 gives q533307; the callers here check for a null node
    // before using it.
    return tree.item(QStringLiteral("q%1").arg(533301 + grade));
}

QString listItems(const QStringList& items)
{
    QString out;
    for (const QString& i : items) out += QStringLiteral("<li>") + i + QStringLiteral("</li>");
    return out;
}

QString whatYouLearn(const PageContext& f, const QString& title, int grade)
{
    QList<KnowledgePoint> points;
    QStringList headings;
    // Points and headings of both half-years are pooled, so a lesson can match either term's
    // summary; a summary that is not read adds nothing.
    for (bool second : {false, true}) {
        const long half = HalfYearCode(grade, second);
        if (auto summary = ReadHalfYearSummary(f.folder, half)) {
            points += KnowledgePoints(*summary, half);
            headings += SectionHeadings(*summary);
        }
    }
    const QString heading = QStringLiteral("<h3>这一课学什么</h3>");
    if (points.isEmpty() && headings.isEmpty())
        return heading + QStringLiteral("<p>这个年级的知识点总结暂时没有找到，可以请老师或家长说一说这一课的内容。</p>");

    const QList<KnowledgePoint> matched = PointsForLesson(title, points, 3);
    // When there are summaries but no matching point, the page lists the year's section headings
    // instead.
    if (matched.isEmpty()) {
        return heading + QStringLiteral("<p>这一课是小学%1年级数学的一部分。这一年要学的内容有：%2。</p>")
                             .arg(grade)
                             .arg(headings.join(QStringLiteral("、")));
    }
    QStringList sources, items;
    for (const KnowledgePoint& p : matched) {
        const QString source = QStringLiteral("「") + HalfYearName(p.halfYear) + QStringLiteral("」");
        // Each half-year is named once, even when several points come from it.
        if (!sources.contains(source)) sources.append(source);
        items.append(p.html);
    }
    return heading + QStringLiteral("<p>下面的知识点摘自%1的知识点总结：</p><ul>").arg(sources.join(QString()))
        + listItems(items) + QStringLiteral("</ul>");
}

} // namespace

QString SyncTeachingIntroPage(const TreeView& tree)
{
    QString page = QStringLiteral("<h2>同步教学</h2>"
                                  "<p>这里按年级列出了小学数学课本里的每一课，和学校的进度同步。点击一课，就能看到这一课学什么、可以到哪里练习。</p><ul>");
    for (int grade = 1; grade <= 6; ++grade) {
        page += QStringLiteral("<li>小学%1年级").arg(grade);
        if (const TreeNode* n = gradeNode(tree, grade)) page += QStringLiteral("：%1课").arg(n->children.size());
        page += QStringLiteral("</li>");
    }
    page += QStringLiteral("</ul><p>每个学期的知识点都整理在「小学各年级知识点总结」里；「单位转换」可以练习长度、面积、体积和重量单位的换算。</p>");
    return page;
}

QString GradeLessonsPage(const TreeView& tree, int grade)
{
    QStringList titles;
    if (const TreeNode* n = gradeNode(tree, grade))
        for (const TreeNode* c : n->children) titles.append(c->text.toHtmlEscaped());
    QString page = QStringLiteral("<h2>小学%1年级 同步教学</h2>").arg(grade);
    if (titles.isEmpty()) {
        page += QStringLiteral("<p>这个年级的课程表还是空的。</p><p>给家长的话：课程表是程序文件夹里的 %1.txt，每行写一课的名称。</p>").arg(grade);
    } else {
        page += QStringLiteral("<p>这一年一共有%1课。点击左边的课名，可以看到这一课学什么、到哪里练习。</p><ol>").arg(titles.size())
            + listItems(titles) + QStringLiteral("</ol>");
    }
    page += QStringLiteral("<p>这一年的知识点总结：「%1」和「%2」，在「小学各年级知识点总结」下面。</p>")
                .arg(HalfYearName(HalfYearCode(grade, false)), HalfYearName(HalfYearCode(grade, true)));
    return page;
}

bool IsLessonCode(long code)
{
    // Example: 533302005 gives 533302, grade 1's node, with lesson 5; 533302000 is rejected
    // because its last three digits are zero.
    const long gradeNodeCode = code / 1000;
    return gradeNodeCode >= 533302 && gradeNodeCode <= 533307 && code % 1000 != 0;
}

QString LessonPage(const PageContext& f, const TreeView& tree, long code, const TreeNode* node)
{
    // Expects a code that IsLessonCode accepts: 533302005 gives grade 1.
    const int grade = int(code / 1000 - 533301);
    const TreeNode* own = node ? node : tree.item(QStringLiteral("q%1").arg(code));
    // Without a node, the title falls back to the lesson number, such as 第5课, and that fallback is
    // also the text that gets matched against points and rules.
    const QString title = own ? own->text : QStringLiteral("第%1课").arg(code % 1000);
    QString page = QStringLiteral("<h2>%1</h2><p>年级：小学%2年级</p>").arg(title.toHtmlEscaped()).arg(grade);
    page += whatYouLearn(f, title, grade);
    page += QStringLiteral("<h3>到哪里练习</h3><ul>") + listItems(PracticePointers(title, grade)) + QStringLiteral("</ul>");
    return page;
}
