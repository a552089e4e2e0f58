#pragma once
// The four-operation page builders. How a page is laid out comes from the caller (the
// pressed layout button, the decimal tab): the builders read no control.
#include "pages/add_sub_lines.h"
#include "pages/arithmetic_routines.h"
#include "pages/four_op_draw.h"
#include "window/layout_controls.h"

#include <QChar>
#include <QString>

struct PageContext;

struct FourOpLayout {
    bool decimal = false; // decimal operands (the tab 小数计算); always the plain layout
    AddSubLayout layout = AddSubLayout::Plain;
};

// What the pressed layout button and the selected tab ask for; the dispatcher hands it on.
FourOpLayout FourOpLayoutOf(const LayoutControls& w);

// What a four-operation page leaves for its marking, handed in as the session holds it:
// the page as drawn (its problem count and layout) and the last decimal operands, which
// stay as they were while the decimal places are outside 1 to 4. A builder that draws no
// page (a code of no kind) leaves it alone.
struct FourOpScratch {
    long count = 10;
    bool inequality = false;
    bool vertical = false;
    DecimalOperands decimals;
};

QString AddSubPage(const PageContext& ctx, FourOpScratch& scratch, QChar family, long code, const FourOpLayout& how, const DrawFn& draw);
QString AddSubPage(const PageContext& ctx, FourOpScratch& scratch, QChar family, long code, const FourOpLayout& how);
QString MulDivPage(const PageContext& ctx, FourOpScratch& scratch, QChar family, long code, bool decimal, const DrawFn& draw);
QString MulDivPage(const PageContext& ctx, FourOpScratch& scratch, QChar family, long code, bool decimal);

// The four-operation pages under this tab draw decimals.
inline const QString kDecimalTabCaption = QStringLiteral("小数计算");

// What a group node of a family (its tag without a code) shows: "" for a family that is not
// one of the four operations.
QString FourOpFamilyExplanation(QChar family);

