#pragma once
// Numbers in Chinese numerals.
#include <QString>

// One digit text "0".."9" as its character; anything else gives "".
QString ChineseDigit(const QString& digit);

// The short form of the figure pages: 10 is 十, 15 is 十五, 110 is 一百一十,
// 105 is 一百零五. Beyond 199 it reads like ChineseReading (2652 is 二千六百五十二).
QString ChineseNumeralShort(long long n);

// The reading of a number as a child reads it aloud: 10 is 一十, 1005 一千零五,
// 30050000 三千零五万, 100000001 一亿零一. Whole numbers of up to 16 digits; a
// negative number is read after 负; longer numbers give "".
QString ChineseReading(long long n);
