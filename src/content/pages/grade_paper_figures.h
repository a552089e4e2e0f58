#pragma once
// The papers' figures and charts, drawn as SVG inside the page: whole-pixel coordinates,
// plain strokes and fills, text in the page's own font.
#include <QString>
#include <QStringList>

namespace paperitem::svg {

inline QString open(int width, int height)
{
    return QStringLiteral("<svg width=\"%1\" height=\"%2\" style=\"display:block;margin:4px 0\">").arg(width).arg(height);
}
inline QString close() { return QStringLiteral("</svg>"); }

inline QString line(int x1, int y1, int x2, int y2, const QString& stroke = QStringLiteral("#000"), int width = 1, const QString& cls = QString())
{
    return QStringLiteral("<line%7 x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"></line>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(stroke)
        .arg(width)
        .arg(cls.isEmpty() ? QString() : QStringLiteral(" class=\"") + cls + u'"');
}

inline QString rect(int x, int y, int w, int h, const QString& fill, const QString& stroke = QStringLiteral("#000"))
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\"></rect>").arg(x).arg(y).arg(w).arg(h).arg(fill, stroke);
}

// Points "x,y x,y …".
inline QString polygon(const QString& points, const QString& fill, const QString& stroke = QStringLiteral("#000"), int width = 1)
{
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"></polygon>").arg(points, fill, stroke).arg(width);
}

inline QString circle(int cx, int cy, int r, const QString& fill)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"></circle>").arg(cx).arg(cy).arg(r).arg(fill);
}

// Text centred on x ("middle"), or starting or ending there.
inline QString text(int x, int y, const QString& t, int size = 13, const QString& anchor = QStringLiteral("middle"))
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"%4\">%5</text>").arg(x).arg(y).arg(size).arg(anchor, t.toHtmlEscaped());
}

// Light squares of `cell` pixels, `cols` by `rows`, from (x, y).
inline QString grid(int x, int y, int cols, int rows, int cell)
{
    QString s;
    for (int c = 0; c <= cols; ++c) s += line(x + c * cell, y, x + c * cell, y + rows * cell, QStringLiteral("#bbb"));
    for (int r = 0; r <= rows; ++r) s += line(x, y + r * cell, x + cols * cell, y + r * cell, QStringLiteral("#bbb"));
    return s;
}

} // namespace paperitem::svg
