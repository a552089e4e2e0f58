/*
 * A fixed table maps each game code to the path of its animation page, and both lookups search it
 * linearly. A code that is absent from the table has no page of its own.
 */
#include "pages/game_animation_pages.h"

namespace {
struct AnimationPage {
    long code;
    const char16_t* path;
};
// The paths are relative and use backslashes. Each code appears once, so the first match is the
// only match.
constexpr AnimationPage kPages[] = {
    {65, u"\\flash\\1.htm"},        // 测试心算能力
    {66, u"\\flash\\2.htm"},        // 测试点击速度
    {67, u"\\flash\\magic.htm"},    // 填方格
    {69, u"\\flash\\guess.htm"},    // 猜数的大小
    {602, u"\\flash\\reaction.htm"}, // 测试反应能力
    {63, u"\\flash\\sum1.htm"},      // 找数字求和1
    {613, u"\\flash\\sum2.htm"},     // 找数字求和2
    {64, u"\\flash\\checkers.htm"},  // 智力跳棋
    {68, u"\\flash\\typing.htm"},    // 测试打字速度
    {601, u"\\flash\\bounce4.htm"},  // 四面撞击游戏
    {603, u"\\flash\\bricks.htm"},   // 撞击游戏
    {604, u"\\flash\\lab.htm"},      // 魔法实验室
    {606, u"\\flash\\hockey.htm"},   // 冰球大赛
    {607, u"\\flash\\cave.htm"},     // 洞中探险
    {608, u"\\flash\\trampoline.htm"}, // 搞笑蹦蹦床
    {609, u"\\flash\\dog.htm"},      // 狗狗VS肉骨头
    {610, u"\\flash\\coaster.htm"},  // 过山小车
    {611, u"\\flash\\sea.htm"},      // 海底探宝
    {612, u"\\flash\\shapes.htm"},   // 数形状
};
} // namespace

bool IsGameAnimationCode(long code)
{
    for (const AnimationPage& p : kPages)
        if (p.code == code) return true;
    return false;
}

QString GameAnimationPath(long code)
{
    for (const AnimationPage& p : kPages)
        if (p.code == code) return QString::fromUtf16(p.path);
    return QString();
}
