// Tab 讲座和故事: lectures, the book and story folders, the scale of the world and the
// scientists' life stories, listed from the folders beside the program at every visit.
#include "catalogue/generated_nodes.h"
#include "catalogue/node_table.h"
#include "catalogue/scientist_names.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
const NodeRow kLectures[] = {
    {u"", u"q666666", u"讲座和故事", 4, 4, u"#666666"},
    {u"q666666", u"q100", u"数学讲座", 4, 4, u"#100"},
    {u"q100", u"q1001", u"添运算符号", 1, 2, u"#1001"},
    {u"q100", u"q1002", u"数列中的规律", 1, 2, u"#1002"},
    {u"q100", u"q1003", u"等差数列的认识", 1, 2, u"#1003"},
    {u"q100", u"q1004", u"等差数列的应用", 1, 2, u"#1004"},
    {u"q100", u"q1005", u"特殊数列的计算", 1, 2, u"#1005"},
    {u"q100", u"q1006", u"速算方法（一）", 1, 2, u"#1006"},
    {u"q100", u"q1007", u"速算方法（二）", 1, 2, u"#1007"},
    {u"q100", u"q1008", u"常用速算方法", 1, 2, u"#1008"},
};
// The branch nodes open their folder's index page, named after their text.
const NodeRow kBook[] = {{u"q666666", u"q300", u"教你思考36招", 4, 4, u"j300"}};
const NodeRow kStory[] = {{u"q666666", u"q400", u"数学故事120个", 4, 4, u"g400"}};
const NodeRow kScales[] = {
    {u"q666666", u"q62345", u"世界的尺度", 4, 4, u"#62345"},
    {u"q62345", u"q6234501", u"宇宙的尺度", 1, 2, u"#6234501"},
    {u"q62345", u"q6234502", u"银河系的尺度", 1, 2, u"#6234502"},
    {u"q62345", u"q6234503", u"太阳系的尺度", 1, 2, u"#6234503"},
    {u"q62345", u"q6234504", u"地球的尺度", 1, 2, u"#6234504"},
};
const NodeRow kScientists[] = {{u"q666666", u"q87923", u"科学家的故事", 4, 4, u"z87923"}};

// Book keys q3001.. must stay below the story keys q4001.., and those below q62345.
constexpr int kMaxBookEntries = 1000;
constexpr int kMaxStoryEntries = 62345 - 4000 - 1;

QStringList listPages(const CatalogueContext& f, const QString& folder)
{
    f.fileList.pattern = QStringLiteral("*.htm");
    f.fileList.path = f.programPath(folder);
    return f.fileList.files();
}

QString baseName(const QString& file) { return file.left(file.size() - 4); }

// Book or story: one leaf per page but the folder's index page; G counts the index page too.
void listChapters(const CatalogueContext& f, const QString& folder, const QString& parent, const QString& index, int first,
                  const QString& tagLetter, int maxEntries)
{
    const QStringList pages = listPages(f, folder);
    const int count = std::min<int>(static_cast<int>(pages.size()), maxEntries);
    for (int g = 1; g <= count; ++g) {
        const QString& name = pages[g - 1];
        if (name == index) continue;
        const QString number = QString::number(first + g);
        AddNodeIfFree(f.tree, parent, QLatin1Char('q') + number, baseName(name), 1, 2, tagLetter + number);
    }
}

// Life stories: the page's base name in the tag, its shown name from the table as text.
void listLives(const CatalogueContext& f, const QString& folder, const QString& table, bool backwards, const QString& keyPrefix,
               const QString& tagLetter)
{
    const QStringList pages = listPages(f, folder);
    const int count = static_cast<int>(pages.size());
    for (int i = 1; i <= count; ++i) {
        const int g = backwards ? count + 1 - i : i;
        const QString base = baseName(pages[g - 1]);
        AddNodeIfFree(f.tree, QStringLiteral("q87923"), keyPrefix + QString::number(87923 + g),
                      ScientistShownName(table, base), 1, 2, tagLetter + base);
    }
}
} // namespace

void BuildLectureTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kLectures);
    AddRows(t, kBook);
    listChapters(f, QStringLiteral("\\book"), QStringLiteral("q300"), QStringLiteral("教你思考36招.htm"), 3000,
                 QStringLiteral("j"), kMaxBookEntries);
    AddRows(t, kStory);
    listChapters(f, QStringLiteral("\\story"), QStringLiteral("q400"), QStringLiteral("数学故事120个.htm"), 4000,
                 QStringLiteral("g"), kMaxStoryEntries);
    AddRows(t, kScales);
    AddRows(t, kScientists);
    // Listing BC from the last name to the first puts its earliest year first.
    listLives(f, QStringLiteral("\\kexuejia\\BC\\"), QString::fromUtf16(kScientistNamesBC), true, QStringLiteral("qb"),
              QStringLiteral("x"));
    listLives(f, QStringLiteral("\\kexuejia\\AC\\"), QString::fromUtf16(kScientistNamesAC), false, QStringLiteral("qa"),
              QStringLiteral("y"));
    ExpandKeys(t, {u"q87923", u"q666666"});
}
