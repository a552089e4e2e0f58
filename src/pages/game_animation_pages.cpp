#include "pages/game_animation_pages.h"

#include "common/main_window_state.h"

namespace {
struct AnimationPage {
    long code;
    const char16_t* path;
};
constexpr AnimationPage kPages[] = {
    {65, u"\\flash\\1.htm"},        // 测试心算能力
    {66, u"\\flash\\2.htm"},        // 测试点击速度
    {67, u"\\flash\\magic.htm"},    // 填方格
    {69, u"\\flash\\guess.htm"},    // 猜数的大小
    {602, u"\\flash\\reaction.htm"}, // 测试反应能力
};
} // namespace

bool OpenGameAnimation(MainWindowState& f, long code)
{
    for (const AnimationPage& p : kPages) {
        if (p.code != code) continue;
        f.sidePane.Navigate(f.programPath() + QString::fromUtf16(p.path));
        f.bringToFront(ScreenPane::Side);
        return true;
    }
    return false;
}
