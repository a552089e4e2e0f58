#pragma once
// The lock that copies of the program on one settings file take around each save.
#include <QString>

class SettingsLock {
public:
    enum State {
        Locked,   // held by this copy until destroyed
        Unlocked, // no lock can be made here (no room, no permission, a file system without
                  // locks): the save goes ahead, as a save alone would
        Busy,     // another copy holds it: at once (Wait::No), or it stopped working
    };
    enum class Wait { No, WhileHolderWorks };
    // How long a copy that holds the lock is waited for: while it runs (in a slow sync too)
    // up to longestMs; while it is stopped (SIGSTOP, a debugger) up to stoppedMs.
    struct Patience {
        int stoppedMs = 10000;
        int longestMs = 300000;
    };

    // Takes the lock at path: a lock on the file (flock) that the system lets go when its
    // holder ends, however it ends. A lock file that no one holds is free, whatever its date
    // or contents. What no copy makes there (a pipe, a device, a link, a folder) is left
    // alone and the lock taken under the next name beside it ("PATH-2", "PATH-3").
    SettingsLock(const QString& path, Wait wait, Patience patience);
    explicit SettingsLock(const QString& path, Wait wait = Wait::WhileHolderWorks) : SettingsLock(path, wait, Patience{}) {}
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    State state() const { return state_; }
    // The file it holds (empty unless Locked).
    QString fileName() const { return held_; }

    // Called between opening the lock file and locking it; tests stop there.
    static void (*beforeLocking)();

private:
    int fd_ = -1;
    QString held_;
    State state_ = Unlocked;
};
