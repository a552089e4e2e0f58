#pragma once
// Two reference pages of the tab 基础概念, written into the main pane: the English
// sentences of the first school term (6007) and the plane and solid figures (6009).
#include <QString>

// Short sentences, each with its Chinese meaning, in topic groups.
QString EnglishSentencesPage();
// Each figure with a small drawing and what makes it that figure.
QString GeometryFiguresPage();
