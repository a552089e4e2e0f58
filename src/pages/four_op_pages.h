#pragma once
// The four-operation page builders with the draws handed in (the node-click builders
// of families.h draw from the program's random source).
#include "pages/four_op_draw.h"

#include <QChar>
#include <QString>

class MainWindowState;

QString AddSubPage(MainWindowState& f, QChar family, long code, const DrawFn& draw);
QString MulDivPage(MainWindowState& f, QChar family, long code, const DrawFn& draw);

// The tab whose pages use decimal operands.
inline const QString kDecimalTabCaption = QStringLiteral("小数计算");
