#include "common/main_window_state.h"
#include "common/page_grammar.h"
#include "pages/families.h"
#include "pages/picture_comparison_draw.h"

QString PictureComparisonPage(MainWindowState& f, long code, TreeNode* node)
{
    (void)node;
    if (code < 81 || code > 84) return QString();
    const PictureCounts c = DrawPictureCounts(f.rnd, code);
    return PictureComparisonText(f, code, c);
}
