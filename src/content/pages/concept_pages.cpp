/*
 * Builds two fixed reference pages as HTML strings. One lists English sentences in topic groups,
 * each with its Chinese meaning. The other shows plane and solid figures, each with a CSS drawing
 * and its features. The data lives in function-local static lists that are built on first use.
 * EnglishSentencesPage walks the sentence groups into one table per group. GeometryFiguresPage
 * passes each figure list through figureTable, which makes one table row per figure. No state is
 * shared between calls; every call returns a freshly assembled string.
 */
#include "pages/concept_pages.h"

#include <QList>

namespace {

// Reads a null-terminated UTF-16 literal up to its terminator, so each table entry needs no stored
// length.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

// ---- English sentences ----

struct Sentence {
    // Both texts are inserted into the page unescaped, so they may carry markup.
    const char16_t* english;
    const char16_t* chinese;
};

// One heading and its sentences; the list order is the order on the page.
struct SentenceGroup {
    const char16_t* title;
    QList<Sentence> sentences;
};

// Built on the first call and kept for the program's life. Later calls return the same list
// without rebuilding it.
const QList<SentenceGroup>& sentenceGroups()
{
    static const QList<SentenceGroup> groups{
        {u"打招呼 Greetings",
         {{u"Hello!", u"你好！"},
          {u"Hi!", u"嗨！"},
          {u"Good morning.", u"早上好。"},
          {u"Good afternoon.", u"下午好。"},
          {u"How are you?", u"你好吗？"},
          {u"I'm fine, thank you.", u"我很好，谢谢。"},
          {u"Goodbye!", u"再见！"},
          {u"See you.", u"再见。"}}},
        {u"介绍自己 About me",
         {{u"What's your name?", u"你叫什么名字？"},
          {u"My name is Tom.", u"我叫汤姆。"},
          {u"I'm Amy.", u"我是埃米。"},
          {u"How old are you?", u"你几岁了？"},
          {u"I'm six.", u"我六岁了。"},
          {u"Nice to meet you.", u"很高兴见到你。"}}},
        {u"在课堂上 In class",
         {{u"Stand up, please.", u"请起立。"},
          {u"Sit down, please.", u"请坐下。"},
          {u"Open your book.", u"打开你的书。"},
          {u"Close your book.", u"合上你的书。"},
          {u"Listen to me.", u"听我说。"},
          {u"Touch your nose.", u"摸摸你的鼻子。"}}},
        {u"我的家 My family",
         {{u"This is my father.", u"这是我的爸爸。"},
          {u"This is my mother.", u"这是我的妈妈。"},
          {u"I love my family.", u"我爱我的家。"}}},
        {u"看一看，说一说 Look and say",
         {{u"What's this?", u"这是什么？"},
          {u"It's a cat.", u"它是一只猫。"},
          {u"What colour is it?", u"它是什么颜色的？"},
          {u"It's red.", u"它是红色的。"},
          {u"How many apples?", u"有多少个苹果？"},
          {u"Three apples.", u"三个苹果。"}}},
        {u"有礼貌 Be polite",
         {{u"Thank you.", u"谢谢你。"},
          {u"You're welcome.", u"不用谢。"},
          {u"I'm sorry.", u"对不起。"},
          {u"That's OK.", u"没关系。"},
          {u"Let's play!", u"我们一起玩吧！"},
          {u"Happy birthday!", u"生日快乐！"}}},
    };
    return groups;
}

// ---- figures ----

struct Figure {
    const char16_t* name;
    const char16_t* drawing; // inline-styled blocks, no pictures from disk
    const char16_t* features;
};

// Drawn with plain CSS. The triangle and trapezoid are divs whose transparent side borders and
// coloured bottom border form the slanted edges. The parallelogram is a skewed box.
const QList<Figure>& planeFigures()
{
    static const QList<Figure> figures{
        {u"长方形", u"<div style='width:90px; height:50px; border:2px solid #1f4e79; background-color:#dbe9f6'></div>",
         u"有4条边、4个角，4个角都是直角；相对的两条边长度相等，长的边叫长，短的边叫宽。<br>周长＝(长＋宽)×2，面积＝长×宽。"},
        {u"正方形", u"<div style='width:56px; height:56px; border:2px solid #1f4e79; background-color:#dbe9f6'></div>",
         u"4条边都相等，4个角都是直角。正方形是特殊的长方形。<br>周长＝边长×4，面积＝边长×边长。"},
        {u"三角形",
         u"<div style='width:0px; height:0px; border-left:40px solid transparent; border-right:40px solid transparent; "
         u"border-bottom:64px solid #5b9bd5'></div>",
         u"由3条线段围成，有3条边、3个角和3个顶点；3个角的和是180°。三角形不容易变形，有稳定性。<br>面积＝底×高÷2。"},
        {u"圆", u"<div style='width:64px; height:64px; border:2px solid #1f4e79; border-radius:50%; background-color:#dbe9f6'></div>",
         u"由一条曲线围成，没有角。圆中心的点叫圆心，圆上每一点到圆心的距离都相等，叫半径；直径是半径的2倍。<br>"
         u"周长＝2×π×半径，面积＝π×半径×半径（π约等于3.14）。"},
        {u"平行四边形",
         u"<div style='width:80px; height:50px; margin-left:12px; border:2px solid #1f4e79; background-color:#dbe9f6; "
         u"transform:skewX(-25deg)'></div>",
         u"两组对边分别平行，而且相等；相对的角相等。平行四边形容易变形。<br>面积＝底×高。"},
        {u"梯形",
         u"<div style='width:50px; height:0px; border-bottom:50px solid #5b9bd5; border-left:22px solid transparent; "
         u"border-right:22px solid transparent'></div>",
         u"只有一组对边平行，平行的两条边中短的叫上底，长的叫下底，另外两条边叫腰；两腰相等的叫等腰梯形。<br>面积＝(上底＋下底)×高÷2。"},
    };
    return figures;
}

// The third faces come from an offset box-shadow. The cone stacks a border triangle on a flattened
// ellipse pulled up by a negative margin.
const QList<Figure>& solidFigures()
{
    static const QList<Figure> figures{
        {u"长方体",
         u"<div style='width:80px; height:50px; margin:14px 14px 0px 0px; border:2px solid #1f4e79; background-color:#dbe9f6; "
         u"box-shadow:12px -12px 0px 0px #9cc3e6'></div>",
         u"有6个面，都是长方形（有时相对的两个面是正方形），相对的面完全相同；有12条棱、8个顶点，相对的棱长度相等，分成长、宽、高三组。<br>"
         u"表面积＝(长×宽＋长×高＋宽×高)×2，体积＝长×宽×高。"},
        {u"正方体",
         u"<div style='width:52px; height:52px; margin:14px 14px 0px 0px; border:2px solid #1f4e79; background-color:#dbe9f6; "
         u"box-shadow:12px -12px 0px 0px #9cc3e6'></div>",
         u"6个面是完全相同的正方形，12条棱都相等，有8个顶点。正方体是特殊的长方体。<br>表面积＝棱长×棱长×6，体积＝棱长×棱长×棱长。"},
        {u"圆柱",
         u"<div style='width:60px; height:80px; border:2px solid #1f4e79; border-radius:50% / 14px; background-color:#dbe9f6'></div>",
         u"上下两个底面是完全相同的圆，侧面是一个曲面，沿高剪开是一个长方形；两个底面之间的距离叫高，圆柱有无数条高。<br>"
         u"侧面积＝底面周长×高，体积＝底面积×高。"},
        {u"圆锥",
         u"<div style='width:0px; height:0px; border-left:34px solid transparent; border-right:34px solid transparent; "
         u"border-bottom:72px solid #5b9bd5'></div>"
         u"<div style='width:68px; height:16px; margin-top:-8px; border-radius:50%; background-color:#5b9bd5'></div>",
         u"底面是一个圆，侧面是一个曲面，展开是一个扇形；有一个顶点，从顶点到底面圆心的距离叫高，圆锥只有一条高。<br>"
         u"体积＝底面积×高÷3，是和它等底等高的圆柱体积的三分之一。"},
        {u"球",
         u"<div style='width:64px; height:64px; border-radius:50%; "
         u"background:radial-gradient(circle at 35% 35%, #ffffff, #5b9bd5 70%, #1f4e79)'></div>",
         u"由一个曲面围成，从哪个方向看都是圆；球面上每一点到球心的距离都相等。球放在平面上很容易滚动。"},
    };
    return figures;
}

// Each figure gives one row: a 130-wide drawing cell, a 90-wide bold name cell, then the features.
// The strings go in unescaped because they are HTML themselves, for example the <br> in each
// feature text.
QString figureTable(const QList<Figure>& figures)
{
    QString t = QStringLiteral("<table border='1' cellspacing='0' cellpadding='8' style='border-collapse:collapse; border-color:#9cc3e6'>");
    for (const Figure& f : figures) {
        // The name sits between the drawing and the features, so a reader sees the picture first.
        t += QStringLiteral("<tr><td width='130' align='center'>") + s(f.drawing) + QStringLiteral("</td><td width='90' align='center'><b>")
           + s(f.name) + QStringLiteral("</b></td><td>") + s(f.features) + QStringLiteral("</td></tr>");
    }
    return t + QStringLiteral("</table>");
}

} // namespace

// Emits one h3 heading and one two-column table per group, in list order. The English column is
// bold and coloured so it stands apart from the Chinese meaning.
QString EnglishSentencesPage()
{
    QString page = QStringLiteral("<h2>小学英语一年级第一学期句子</h2>"
                                  "<p>跟着读一读，再遮住右边的中文，说说每句话是什么意思。</p>");
    for (const SentenceGroup& g : sentenceGroups()) {
        page += QStringLiteral("<h3>") + s(g.title) + QStringLiteral("</h3>")
              + QStringLiteral("<table border='1' cellspacing='0' cellpadding='4' style='border-collapse:collapse; border-color:#b8d4a8'>");
        for (const Sentence& x : g.sentences) {
            page += QStringLiteral("<tr><td width='260' style='font-family:Arial, sans-serif; font-weight:bold; color:#1f4e79'>")
                  + s(x.english) + QStringLiteral("</td><td width='220'>") + s(x.chinese) + QStringLiteral("</td></tr>");
        }
        page += QStringLiteral("</table>");
    }
    // Two closing breaks leave space below the last table.
    return page + QStringLiteral("<br><br>");
}

// The plane table comes before the solid table, each under its own h3. Both are wrapped by the
// intro text and the closing breaks.
QString GeometryFiguresPage()
{
    return QStringLiteral("<h2>几何图形</h2>"
                          "<p>我们身边到处都有图形。画在纸上、所有的点都在一个平面上的叫平面图形；"
                          "占有一定空间、可以拿在手里的叫立体图形。</p>"
                          "<h3>平面图形</h3>")
         + figureTable(planeFigures()) + QStringLiteral("<h3>立体图形</h3>") + figureTable(solidFigures())
         + QStringLiteral("<br><br>");
}
