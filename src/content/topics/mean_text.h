#pragma once
// The expected answer of an averages problem.
#include <QString>

// sum / count to two places, halves up, then 15.00 as 15 and 15.50 as 15.5.
QString MeanText(long long sum, int count);
