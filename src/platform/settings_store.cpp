#include "platform/settings_store.h"

#include "base/program_folder.h"
#include "platform/ini_text.h"
#include "platform/settings_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// A settings file larger than this is damaged: no run ever writes one.
constexpr qint64 kSettingsCap = 16 * 1024 * 1024;

QString userSettingsPath()
{
    return UserLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrn/tavrn.ini");
}
} // namespace

// Makes the saves handed on, one after the other, on a thread of its own, and hands their
// outcome back to the store's thread.
class SettingsStore::Saver {
public:
    Saver(SettingsStore& store) : store_(store), path_(store.path_) {}
    ~Saver()
    {
        {
            const std::lock_guard l(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        // What was handed on is saved before the program ends.
        if (thread_.joinable()) thread_.join();
    }

    void hand(QString section, std::function<Values(const SettingsStore&)> change, std::function<void(safefile::Failure)> done)
    {
        const std::lock_guard l(mutex_);
        jobs_.push_back({std::move(section), std::move(change), std::move(done)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        changed_.notify_all();
    }

    bool idle()
    {
        const std::lock_guard l(mutex_);
        return jobs_.empty() && !running_;
    }

    void waitIdle()
    {
        std::unique_lock l(mutex_);
        changed_.wait(l, [this] { return jobs_.empty() && !running_; });
        l.unlock();
        deliver();
    }

    // On the store's thread.
    void deliver()
    {
        std::vector<std::pair<std::function<void(safefile::Failure)>, safefile::Failure>> finished;
        {
            const std::lock_guard l(mutex_);
            finished.swap(finished_);
        }
        if (finished.empty()) return;
        // What the other thread saved is what the store holds now.
        store_.reread();
        for (auto& [done, failure] : finished)
            if (done) done(failure);
    }

private:
    struct Job {
        QString section;
        std::function<Values(const SettingsStore&)> change;
        std::function<void(safefile::Failure)> done;
    };

    void run()
    {
        for (;;) {
            std::unique_lock l(mutex_);
            changed_.wait(l, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = true;
            l.unlock();
            // A store of this thread's own: the owner's is read on its thread only.
            const safefile::Failure failure = SettingsStore(path_).update(job.section, job.change);
            l.lock();
            running_ = false;
            finished_.emplace_back(std::move(job.done), failure);
            changed_.notify_all();
            l.unlock();
            // Dropped with the context if the store has gone meanwhile.
            QMetaObject::invokeMethod(&context_, [this] { deliver(); }, Qt::QueuedConnection);
        }
    }

    SettingsStore& store_;
    const QString path_;
    QObject context_; // lives on the store's thread
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<std::pair<std::function<void(safefile::Failure)>, safefile::Failure>> finished_;
    bool running_ = false, stopping_ = false;
    std::thread thread_;
};

SettingsStore::SettingsStore(const QString& iniPath)
    : path_(iniPath.isEmpty() ? userSettingsPath() : iniPath), ini_(std::make_unique<IniText>())
{
    reread();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::reread()
{
    // Only a regular file is read. One that is there but cannot be read holds no values
    // here, and is not replaced by a save: it may hold every medal.
    safefile::Contents c = safefile::readFile(path_, kSettingsCap);
    unreadable_ = c.status == safefile::Contents::Unreadable;
    ini_->parse(c.bytes);
}

void SettingsStore::setFileName(const QString& path)
{
    if (saver_) saver_->waitIdle();
    saver_.reset();
    path_ = path;
    reread();
}

QString SettingsStore::setting(const QString& section, const QString& key, const QString& fallback) const
{
    return ini_->value(section, key).value_or(fallback);
}

safefile::Failure SettingsStore::saveSetting(const QString& section, const QString& key, const QString& value)
{
    return saveSettings(section, {{key, value}});
}

safefile::Failure SettingsStore::saveSettings(const QString& section, const Values& values)
{
    return update(section, [&values](const SettingsStore&) { return values; });
}

QString SettingsStore::lockPath() const
{
    return path_ + QStringLiteral(".lock");
}

safefile::Failure SettingsStore::update(const QString& section, const std::function<Values(const SettingsStore&)>& change)
{
    // A folder that cannot be made says why (a read-only home: no permission).
    const safefile::Failure folder = safefile::makeFolders(QFileInfo(path_).absolutePath());
    if (folder != safefile::Failure::None) return folder;
    // A lock that cannot even be made (no room, no permission) is no reason to skip the
    // save: the save itself finds out and says why.
    const SettingsLock lock(lockPath());
    if (lock.state() == SettingsLock::Busy) return safefile::Failure::Busy;
    return saveLocked(section, change);
}

void SettingsStore::updateSoon(const QString& section, std::function<Values(const SettingsStore&)> change,
                               std::function<void(safefile::Failure)> done)
{
    // Saves handed on before are told first.
    if (saver_) saver_->deliver();
    if (!saver_ || saver_->idle()) {
        const safefile::Failure folder = safefile::makeFolders(QFileInfo(path_).absolutePath());
        std::optional<safefile::Failure> failure;
        if (folder != safefile::Failure::None) failure = folder;
        else if (const SettingsLock lock(lockPath(), SettingsLock::Wait::No); lock.state() != SettingsLock::Busy)
            failure = saveLocked(section, change);
        if (failure) {
            if (done) done(*failure);
            return;
        }
    }
    // Another copy holds the lock: this window does not wait for it.
    if (!saver_) saver_ = std::make_unique<Saver>(*this);
    saver_->hand(section, std::move(change), std::move(done));
}

void SettingsStore::waitForSaves()
{
    if (saver_) saver_->waitIdle();
}

safefile::Failure SettingsStore::saveLocked(const QString& section, const std::function<Values(const SettingsStore&)>& change)
{
    // What other copies of the program saved meanwhile is kept.
    reread();
    if (unreadable_) return safefile::Failure::Unreadable;
    for (const auto& [key, value] : change(*this)) ini_->setValue(section, key, value);
    const safefile::Failure failure = safefile::replace(path_, ini_->text());
    // What is held is what the file holds: a value that was not saved is not shown either.
    if (!safefile::saved(failure)) reread();
    return failure;
}

QStringList SettingsStore::keys(const QString& section) const
{
    return ini_->keys(section);
}
