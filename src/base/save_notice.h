#pragma once
// Tells the user, in one short sentence, what was not saved and why.
#include "base/safe_file.h"

#include <QString>
#include <functional>

namespace savenotice {

// What the program was saving.
enum class Saved { Record, Medal, Password, HelpColour, UserDetails, InstallId };

// The sentence for a failed save; empty for Failure::None.
QString text(Saved what, safefile::Failure why);

// Where the sentences go (the message box of the program's window), set by the owner
// until it forgets it. Without one they are dropped.
void setSink(const void* owner, std::function<void(const QString&)> sink);
void forgetSink(const void* owner);
// Failure::Unreadable is told once to each sink; a record or medal not saved is not told
// after tellNowhereToSave (that said it already).
void tell(Saved what, safefile::Failure why);
// A sentence of its own.
void tellText(const QString& text);
// Neither folder can be written: said once, at start-up.
void tellNowhereToSave();

// While one stands, failed saves wait; at its end (or flush) they are told one sentence
// per cause, so one action on a full disk gives one message, not one per file.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void flush();
};

// Neither the program folder nor the user's data folder can be written.
inline const QString kNowhereToSave = QStringLiteral("程序文件夹和用户数据文件夹都不能写入，做题记录、奖牌和设置都不会保存。");

// The user's files beside the program could not be carried over to the user's data folder.
QString notCarriedOver(safefile::Failure why);

// The settings file is there but cannot be read: nothing is saved into it.
inline const QString kUnreadableSettings = QStringLiteral("设置文件打不开，为了不弄丢里面原有的奖牌，程序这次不会往里面保存新的奖牌和设置。");

} // namespace savenotice
