#pragma once
// The lock that copies of the program on one settings file take around each save.
#include <QLockFile>
#include <QString>

class SettingsLock {
public:
    enum State {
        Locked,   // held by this copy until destroyed
        Unlocked, // no lock can be made here (no room, no permission, a folder in its place):
                  // the save goes ahead, as a save alone would
        Busy,     // a live copy kept it for far longer than any save takes
    };
    // Takes the lock at path, waiting while a live copy of the program holds it. What no
    // copy ever leaves there (a pipe, a device, a link, a folder, a large file) is cleared
    // away first; a lock of a copy that is gone is taken over. A live copy's lock is never
    // removed, however old.
    explicit SettingsLock(const QString& path, int waitMs = kWaitMs);
    State state() const { return state_; }

    // Longer than any save takes, even of eight copies one after the other on a slow disk.
    static constexpr int kWaitMs = 30000;
    // A lock file with no owner written in it yet may be one being made; after this long
    // it is left over from a copy killed while making it.
    static constexpr int kOwnerlessMs = 5000;

private:
    QLockFile lock_;
    State state_ = Unlocked;
};
