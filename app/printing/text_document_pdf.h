#pragma once
// A worksheet written as a PDF file by Qt's own rich-text layout, for where no web view
// runs (the headless driver). Needs a QGuiApplication.
#include <QString>

bool WriteWorksheetPdf(const QString& html, const QString& baseUrl, const QString& file);
