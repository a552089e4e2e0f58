/*
 * Holds the two name tables and looks up a page's base name in one of them by substring search.
 * When no entry matches, it falls back to the base name without its leading digits.
 */
#include "catalogue/scientist_names.h"

// Years before the common era, three digits.
const char16_t kScientistNamesBC[] =
    u"624taileshi=泰勒斯;572bidagelasi=毕达哥拉斯;490zhinuo=芝诺;468mozi=墨子;"
    u"384yalishiduode=亚里士多德;330oujilide=欧几里得;287akemide=阿基米德;276ailatuosaini=埃拉托色尼;";

// Years of the common era, four digits.
const char16_t kScientistNamesAC[] =
    u"0078zhangheng=张衡;0225liuhui=刘徽;0429zuchongzhi=祖冲之;0598poluomojiduo=婆罗摩笈多;"
    u"0780hualazimi=花拉子米;1031shenkuo=沈括;1170feibonaqi=斐波那契;1192liye=李冶;"
    u"1208qinjiushao=秦九韶;1231guoshoujing=郭守敬;1238yanghui=杨辉;1249zhushijie=朱世杰;"
    u"1473gebaini=哥白尼;1550napier=纳皮尔;1562xuguangqi=徐光启;1564jialilue=伽利略;"
    u"1571kaipule=开普勒;1596dikaer=笛卡尔;1601feima=费马;1608tuolichaili=托里拆利;"
    u"1623pasika=帕斯卡;1633meiwending=梅文鼎;1643niudun=牛顿;1646laibunici=莱布尼茨;"
    u"1654bonuli=伯努利;1707oula=欧拉;1717dalangbei=达朗贝尔;1736lagelangri=拉格朗日;"
    u"1749labulasi=拉普拉斯;1777gaosi=高斯;1789kexi=柯西;1802abeier=阿贝尔;"
    u"1811jialuowa=伽罗瓦;1811lishanlan=李善兰;1815buer=布尔;1826liman=黎曼;"
    u"1845kangtuoer=康托尔;1854bangjialai=庞加莱;1862xierbote=希尔伯特;1867juli=居里夫人;"
    u"1879aiyinsitan=爱因斯坦;1887lamanujin=拉马努金;1893xiongqinglai=熊庆来;1902subuqing=苏步青;"
    u"1903fengnuoyiman=冯诺依曼;1910hualuogeng=华罗庚;1911chenshengshen=陈省身;1912tuling=图灵;"
    u"1933chenjingrun=陈景润;";

QString ScientistShownName(const QString& table, const QString& base)
{
    // This is a plain substring search, so a base that is only part of an entry's base, such as
    // its year alone, matches the first entry containing it.
    const qsizetype p = table.indexOf(base);
    if (p >= 0) {
        // Both searches start at p. When p falls inside a shown name, the next "=" lies in the
        // following entry, after the ";" that closes this one, so s > e fails and the fallback
        // runs.
        const qsizetype e = table.indexOf(QLatin1Char('='), p);
        const qsizetype s = table.indexOf(QLatin1Char(';'), p);
        // Only a match inside a base name (before its "=") names an entry.
        if (e >= 0 && s > e) return table.mid(e + 1, s - e - 1);
    }
    // The fallback counts leading digits: "0429xyz" gives "xyz", and a base made only of digits
    // comes back unchanged.
    qsizetype year = 0;
    while (year < base.size() && base[year].isDigit()) ++year;
    return year < base.size() ? base.mid(year) : base;
}
