#pragma once
// Medals: their stored texts, the medal table and the awards page.
#include <QString>

#include "window/marking_window.h"
class SettingsStore;

namespace marking {

// Parent text "/" node text "-->用时" seconds "秒！-->" date.
QString AwardRecordText(const QString& parentText, const QString& nodeText, long seconds, const QString& date);
// Stores the text as "第" n "个" and n as "num", n the number after the highest text held
// (read again under the store's lock), and makes n the session's count. A failed save is told.
// Never waits for the lock on this thread: while another copy holds it, the medal is saved
// as soon as it lets go.
void StoreMedal(const MarkingWindow& f, const QString& recordText);

// The largest count a start reads back.
inline constexpr long long kMaxMedalNumber = 2147483647;
// "num" as stored, kept within 0 and the highest number of a text that exists.
long StoredMedalCount(const SettingsStore& store);
// The number the next medal takes; 0 when none is left.
long NextMedalNumber(const SettingsStore& store);

QString MedalSentence();
// Empty when there is no medal.
QString AwardTable(const MarkingWindow& f);

} // namespace marking
