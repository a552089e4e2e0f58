#pragma once
// The four-operation kinds, shared by the tabs 加减乘除 and 小数计算.
#include "catalogue/node_table.h"

extern const NodeRow kAdditionLeaves[15];
extern const NodeRow kSubtractionLeaves[15];
extern const NodeRow kMultiplicationLeaves[15];
extern const NodeRow kDivisionLeaves[12];
