/*
 * Builds the summary tab's pages. The index lists all twelve half-years and marks each one whose
 * fragment cannot be read. The half-year page shows the fragment itself, or a note naming the file
 * it expects.
 */
#include "pages/lesson_pages.h"

#include "window/page_context.h"
#include "pages/lesson_summaries.h"

QString SummaryIndexPage(const PageContext& f)
{
    QString page = QStringLiteral("<h2>小学各年级知识点总结</h2>"
                                  "<p>这里把小学1年级到6年级每一个学期要学的数学知识点整理在一起：数和计算、量和单位、图形、统计，还有数学广角里的好方法。</p>"
                                  "<p>点击左边的学期，就能看到那一学期的总结。学完一单元来对一对，考试前来复习一遍，都很方便。</p><ul>");
    for (long code = 522202; code <= 522213; ++code) {
        page += QStringLiteral("<li>") + HalfYearName(code);
        // Each entry reads its own file, so building the index reads every half-year fragment.
        if (!ReadHalfYearSummary(f.folder, code)) page += QStringLiteral("（暂时没有找到）");
        page += QStringLiteral("</li>");
    }
    page += QStringLiteral("</ul><p>给家长的话：总结里的例子都很短，可以请孩子自己再举一个例子，看看是不是真的懂了。</p>");
    return page;
}

QString HalfYearPage(const PageContext& f, long code)
{
    // The fragment is returned as it is, with no heading added around it.
    if (auto summary = ReadHalfYearSummary(f.folder, code)) return *summary;
    return QStringLiteral("<h2>%1</h2><p>这一学期的知识点总结暂时没有找到，先去看看别的学期吧！</p>"
                          "<p>给家长的话：总结放在程序文件夹的 zhishi 文件夹里，文件名是 %2.htm。</p>")
        .arg(HalfYearName(code))
        .arg(code);
}
