#pragma once
// Medals: their stored texts, the medal table and the awards page.
#include <QString>

class MainWindowState;

namespace marking {

// Parent text "/" node text "-->用时" seconds "秒！-->" date.
QString AwardRecordText(const QString& parentText, const QString& nodeText, long seconds, const QString& date);
// Raises session.awardCount and stores "num" and "第" n "个".
void StoreMedal(MainWindowState& f, const QString& recordText);

QString MedalSentence();
// Empty when there is no medal.
QString AwardTable(MainWindowState& f);
// The coin paragraph (for a short coin text) and the medal table; the record list follows them.
QString AwardsPageHead(MainWindowState& f, const QString& coinText);

} // namespace marking

// awardsPane's document-complete: the awards page goes into the main pane.
void onAwardsPageLoaded(MainWindowState& f);
