#pragma once
// The unit pairs of the conversion pages, shared with the figure pages.
#include <QString>
#include <vector>

struct ConversionRow {
    std::vector<int> Questions;        // question numbers of a forward page
    std::vector<int> ReverseQuestions; // question numbers of a reverse page
    QString LargeUnit;
    QString SmallUnit;
    long long Factor = 1; // small units in one large unit
    int Span = 1;         // forward draws cover 2 .. Span + 1
    int NameGap = 2;      // blanks before "name" in the answer field
};

using ConversionTable = std::vector<ConversionRow>;

const ConversionTable& LengthTable();
const ConversionTable& AreaTable();
const ConversionTable& VolumeTable();
const ConversionTable& MassTable();

// The row of a table that serves question i (1 to 10) in one direction. Every
// question of every table has exactly one row.
const ConversionRow& RowForQuestion(const ConversionTable& table, int i, bool reverse = false);
