#pragma once
// Children's pages kept ready, with where each row stands in them. An upload renews, in
// place, only its own kind's best row and the newest list of the pages it shows on, instead
// of the whole page: a common name's page holds thousands of kinds. A page never misses an
// upload that was acknowledged before it was asked for.
#include "site/score_store.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

namespace site {

class ChildPages {
public:
    explicit ChildPages(const ScoreStore& store) : store_(store) {}
    // The page of name at location (every place when empty), in UTF-8 as it is sent.
    QByteArray page(const QString& name, const QString& location);
    // An upload of name's kind at location is stored: called before it is acknowledged.
    void stored(const QString& name, const QString& location, const QString& kind);

private:
    // Pages beyond these are dropped all at once: a flood of names costs no memory.
    static constexpr qsizetype kMaxPages = 4096;
    static constexpr qsizetype kMaxBytes = 64LL << 20;
    struct BestRow {
        QByteArray kind; // UTF-8, as the file sorts it
        qsizetype length;
    };
    struct Kept {
        QMutex making; // one reader renews the page, the others wait for it
        bool made = false;
        QByteArray page;
        std::vector<BestRow> best; // in the page's order, from bestAt on
        qsizetype bestAt = 0, resultsAt = 0, resultsLength = 0;
        // Under the pages' mutex_: kinds stored since the page was read, and the bytes held.
        QSet<QString> changed;
        qsizetype bytes = 0;
    };
    static QString keyOf(const QString& name, const QString& location) { return name + QLatin1Char('\n') + location; }
    void make(Kept& kept, const QString& name, const QString& location) const;
    void renew(Kept& kept, const QString& name, const QString& location, const QSet<QString>& changed) const;

    const ScoreStore& store_;
    QMutex mutex_;
    QHash<QString, std::shared_ptr<Kept>> pages_;
    qsizetype bytes_ = 0;
};

} // namespace site
