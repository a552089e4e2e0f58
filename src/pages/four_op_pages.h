#pragma once
// The four-operation page builders. How a page is laid out comes from the caller (the
// pressed layout button, the decimal tab): the builders read no control.
#include "pages/add_sub_lines.h"
#include "pages/four_op_draw.h"

#include <QChar>
#include <QString>

class MainWindowState;

struct FourOpLayout {
    bool decimal = false; // decimal operands (the tab 小数计算); always the plain layout
    AddSubLayout layout = AddSubLayout::Plain;
};

// What the pressed layout button and the selected tab ask for; the dispatcher hands it on.
FourOpLayout FourOpLayoutOf(const MainWindowState& w);

QString AddSubPage(MainWindowState& f, QChar family, long code, const FourOpLayout& how, const DrawFn& draw);
QString AddSubPage(MainWindowState& f, QChar family, long code, const FourOpLayout& how);
QString MulDivPage(MainWindowState& f, QChar family, long code, bool decimal, const DrawFn& draw);
QString MulDivPage(MainWindowState& f, QChar family, long code, bool decimal);

// The tab whose pages use decimal operands.
inline const QString kDecimalTabCaption = QStringLiteral("小数计算");
