/*
 * Holds the four unit tables of the conversion pages; each is built once as a function-local
 * static and returned by reference. RowForQuestion maps a question number on a forward or reverse
 * page to the row whose number list contains it.
 */
#include "topics/unit_tables.h"

#include <algorithm>

namespace {
// Wraps the UTF-16 unit names into QString so that each table can be written as a brace list of
// rows.
ConversionRow row(std::vector<int> q, std::vector<int> rq, const char16_t* large, const char16_t* small,
                  long long factor, int span, int gap)
{
    return ConversionRow{std::move(q), std::move(rq), QString::fromUtf16(large), QString::fromUtf16(small), factor, span, gap};
}
} // namespace

const ConversionTable& LengthTable()
{
    static const ConversionTable t{
        row({1}, {1}, u"米", u"分米", 10, 15, 2),
        row({2}, {2}, u"米", u"厘米", 100, 15, 2),
        row({3}, {3}, u"分米", u"厘米", 10, 15, 2),
        row({4}, {4}, u"公里", u"米", 1000, 16, 3),
        row({5}, {5}, u"米", u"毫米", 1000, 8, 3),
        row({6}, {6}, u"分米", u"毫米", 100, 8, 3),
        row({7}, {7}, u"厘米", u"毫米", 10, 8, 3),
        row({8}, {8}, u"公里", u"分米", 10000, 8, 3),
        row({9}, {9}, u"公里", u"厘米", 100000, 8, 3),
        row({10}, {10}, u"公里", u"毫米", 1000000, 8, 3),
    };
    return t;
}

const ConversionTable& AreaTable()
{
    static const ConversionTable t{
        row({1}, {1}, u"平方米", u"平方分米", 100, 28, 2),
        row({2}, {2}, u"平方米", u"平方厘米", 10000, 28, 2),
        row({3}, {3}, u"平方分米", u"平方厘米", 100, 28, 2),
        row({4}, {4}, u"平方公里", u"平方米", 1000000, 28, 3),
        row({5}, {5}, u"平方米", u"平方毫米", 1000000, 28, 3),
        row({6}, {6}, u"平方厘米", u"平方毫米", 100, 28, 3),
        row({7}, {7}, u"公顷", u"平方米", 10000, 28, 3),
        row({8}, {8}, u"平方公里", u"公顷", 100, 28, 3),
        row({9}, {9}, u"公顷", u"亩", 15, 28, 3),
        row({10}, {10}, u"平方米", u"平方尺", 9, 28, 3),
    };
    return t;
}

const ConversionTable& VolumeTable()
{
    // Volume has five rows, so each row serves two question numbers; for example, the first row
    // serves questions 1 and 6 in both directions.
    static const ConversionTable t{
        row({1, 6}, {1, 6}, u"立方米", u"立方分米", 1000, 28, 3),
        row({2, 7}, {2, 7}, u"立方米", u"立方厘米", 1000000, 28, 3),
        row({3, 8}, {3, 8}, u"立方分米", u"立方厘米", 1000, 28, 3),
        row({4, 9}, {4, 9}, u"立方分米", u"立方毫米", 1000000, 28, 3),
        row({5, 10}, {5, 10}, u"立方厘米", u"立方毫米", 1000, 28, 3),
    };
    return t;
}

const ConversionTable& MassTable()
{
    // Mass rows map the two directions differently: forward question 1 takes the first row, but
    // reverse question 1 takes the second.
    static const ConversionTable t{
        row({1, 5, 6}, {5, 6, 10}, u"斤", u"克", 500, 18, 3),
        row({2, 7, 10}, {1, 2, 7}, u"公斤", u"克", 1000, 18, 3),
        row({3, 8}, {3, 8}, u"两", u"克", 50, 18, 3),
        row({4, 9}, {4, 9}, u"吨", u"公斤", 1000, 18, 3),
    };
    return t;
}

// Scans the rows in order and returns the first one whose list for the chosen direction contains
// i.
const ConversionRow& RowForQuestion(const ConversionTable& table, int i, bool reverse)
{
    for (const ConversionRow& r : table) {
        const std::vector<int>& qs = reverse ? r.ReverseQuestions : r.Questions;
        if (std::find(qs.begin(), qs.end(), i) != qs.end()) return r;
    }
    // A number that is in no list falls back to the first row. The table must not be empty,
    // because front() on an empty vector is undefined.
    return table.front();
}
