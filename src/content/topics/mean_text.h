#pragma once
// The expected answer of an averages problem.
#include <QString>

// sum / count to two places, halves up, zeros kept (15.00, 15.50).
QString MeanText(long long sum, int count);
