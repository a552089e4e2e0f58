// tavorin-monkey: drives the whole core headless with random actions from a seed and
// checks after each step that the program still answers. A failing run names its seed
// and step; --verbose lists every action to replay it.
#include "shell/main_window_state.h"
#include "headless_host.h"
#include "monkey_ui.h"
#include "odd_texts.h"
#include "app/shell/own_site.h"
#include "site/embedded_site.h"
#include "support/program_copy.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Set by GCC's address sanitizer macro or by Clang's feature check. The death callback below is
// registered only in such builds.
#define TAVORIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVORIN_ASAN 1
#endif
#endif
#ifdef TAVORIN_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// What the run is doing, kept where a crash handler can write it out.
char g_where[512];
// Start time, in milliseconds, of the step in progress, read by the watchdog thread. Zero switches
// the watchdog off, as main does after the last step.
std::atomic<long long> g_stepStarted{0};

// Uses write rather than stdio so it can run from a signal handler or the sanitizer's death
// callback. A short or failed write is ignored.
void sayWhere()
{
    const ssize_t n = write(STDERR_FILENO, g_where, std::strlen(g_where));
    (void)n;
}

// Reports where the run was, then restores the default action and raises the signal again. The
// process still dies by that signal, with its usual exit status and core dump.
extern "C" void onFatalSignal(int sig)
{
    sayWhere();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Monotonic milliseconds, so wall-clock changes can neither fake a hang nor hide one.
long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Picks by modulo. The vector must not be empty, which each caller checks first.
template <typename T>
const T& pick(std::mt19937_64& rng, const std::vector<T>& v)
{
    return v[rng() % v.size()];
}

// Walks the element tree depth-first. Every element goes into all, and inputs, textareas, selects
// and anything with a name attribute also go into fields. Non-elements are skipped together with
// everything under them.
void collect(dom::Node* n, std::vector<dom::Node*>& all, std::vector<dom::Node*>& fields)
{
    if (!n || !n->isElement()) return;
    all.push_back(n);
    const QString& t = n->localName();
    if (t == QLatin1String("input") || t == QLatin1String("textarea") || t == QLatin1String("select") || !n->nameAttr().isEmpty())
        fields.push_back(n);
    for (const auto& c : n->children()) collect(c.get(), all, fields);
}

class Monkey {
public:
    // Members are built in declaration order: ui_ takes rng_ and host_ takes ui_, so each must
    // stay declared after what it uses. The program's own generator gets the same seed, so one
    // seed replays the whole run. Seeding and the own-site setup both happen before host_.start().
    Monkey(quint64 seed, const QString& dir, bool verbose)
        : rng_(seed), ui_(rng_), host_(dir, ui_), verbose_(verbose)
    {
        host_.state().rnd.seed(seed);
        StartOwnSiteIfNoHost(host_.state(), site_, QDir(dir).filePath(QStringLiteral("results.sqlite")));
        host_.start();
    }

    // One random action; returns its description.
    QString step()
    {
        MainWindowState& f = host_.state();
        std::vector<dom::Node*> all, fields;
        if (dom::Document* d = f.mainPane.document()) collect(d->body(), all, fields);
        // r picks the action out of 100: 0–7 tab, 8–29 tree node, 30–51 typing, 52–55 solve, 56–77
        // click, 78–84 toolbar, 85–95 timers, 96–99 resize. A branch whose guard fails falls to
        // the next one that holds: r = 40 on a page with no fields but some elements becomes a
        // click on any element.
        const unsigned r = static_cast<unsigned>(rng_() % 100);
        if (r < 8) {
            const QStringList& caps = f.tabs.captions();
            const int i = static_cast<int>(rng_() % static_cast<quint64>(caps.size()));
            say(QStringLiteral("tab ") + caps[i]);
            f.tabs.select(i);
            f.onTabClicked();
        } else if (r < 30) {
            const auto& nodes = f.tree.nodes();
            // Returns before settle and without say, so the step's description is this text rather
            // than the previous step's.
            if (nodes.empty()) return QStringLiteral("(no node)");
            TreeNode* n = nodes[rng_() % nodes.size()].get();
            say(QStringLiteral("node ") + n->key);
            f.tree.select(n);
            f.onNodeClicked(n);
        } else if (r < 52 && !fields.empty()) {
            dom::Node* field = pick(rng_, fields);
            // Often the right answer, so marking and medals are reached too.
            const QString text = rng_() % 4 == 0 ? field->tag() : OddText(rng_);
            say(QStringLiteral("type ") + field->nameAttr() + QLatin1Char(' ') + text.left(60));
            host_.typeInto(field, text);
        } else if (r < 56 && !fields.empty()) {
            // Every field answered as its tag says, then handed in: full marks and medals.
            say(QStringLiteral("solve"));
            for (dom::Node* field : fields)
                if (field->inDocument() && field->hasAttribute(QStringLiteral("tag")))
                    host_.typeInto(field, field->tag().section(QLatin1Char('|'), 0, 0));
            if (dom::Document* d = f.mainPane.document())
                if (dom::Node* finish = d->first(QStringLiteral("finish"))) host_.clickOn(finish);
        } else if (r < 78 && !all.empty()) {
            // Two times in three this picks a field when the page has any; otherwise it picks any
            // element.
            dom::Node* target = pick(rng_, rng_() % 3 && !fields.empty() ? fields : all);
            say(QStringLiteral("click <") + target->localName() + QLatin1Char(' ') + target->nameAttr() + QLatin1Char('>'));
            host_.clickOn(target);
        } else if (r < 85) {
            const auto& buttons = f.toolbar.buttons;
            if (buttons.empty()) return QStringLiteral("(no button)");
            const QString key = buttons[rng_() % buttons.size()].key;
            say(QStringLiteral("toolbar ") + key);
            f.onToolbarButton(key);
        } else if (r < 96) {
            // The description numbers these timers 1 to 6 in this order, so reordering the array
            // changes what a verbose log means.
            Timer* timers[] = {&f.stopwatch, &f.memoryCountdown, &f.startPageDelay, &f.clockTicker, &f.levelQuestionTimer, &f.levelSecondsTimer};
            const int i = static_cast<int>(rng_() % std::size(timers));
            // Fires 1 to 30 times, with settle after each firing so every tick's effects run
            // before the next.
            const int n = 1 + static_cast<int>(rng_() % 30);
            say(QStringLiteral("tick Timer%1 %2").arg(i + 1).arg(n));
            for (int k = 0; k < n; ++k) {
                timers[i]->fire();
                host_.settle();
            }
        } else {
            // Sizes include negative, zero and integer-limit values; width and height are drawn
            // independently.
            static const std::vector<int> sizes = {INT_MIN, -1, 0, 1, 15, 600, 4000, 7770, 11085, 30000, 1000000, INT_MAX};
            const int w = pick(rng_, sizes), h = pick(rng_, sizes);
            say(QStringLiteral("resize %1 %2").arg(w).arg(h));
            host_.resize(w, h);
        }
        host_.settle();
        return last_;
    }

    // The program still answers: its state, page, tree and status can be read.
    bool answers()
    {
        // Only a missing document or body counts as no answer. The other reads are there so that a
        // crash or hang surfaces while the step is still timed by the watchdog.
        MainWindowState& f = host_.state();
        dom::Document* d = f.mainPane.document();
        if (!d || !d->body()) return false;
        (void)d->body()->innerText();
        (void)d->serialize();
        (void)f.tree.displayOrder();
        (void)f.statusBar.panel(1);
        return true;
    }

    // What the run reached, so a monkey that stopped reaching things shows.
    QString reached()
    {
        MainWindowState& f = host_.state();
        // Counts plain files in the program's history folder.
        const int records = QDir(f.programPath(QStringLiteral("history"))).entryList(QDir::Files).size();
        return QStringLiteral("%1 medals, %2 records, %3 message boxes, %4 windows")
            .arg(f.session.awardCount).arg(records).arg(ui_.messages).arg(ui_.windows);
    }

private:
    // Keeps the text for step to return. With --verbose it also prints it to stdout, so a failing
    // run can be replayed action by action.
    void say(const QString& what)
    {
        last_ = what;
        if (verbose_) std::printf("%s\n", qPrintable(what));
    }

    std::mt19937_64 rng_;
    MonkeyUi ui_;
    site::EmbeddedSite site_;
    HeadlessHost host_;
    bool verbose_;
    QString last_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A value that does not parse becomes 0: seed 0, no steps, or a zero hang limit. An unknown
    // argument, or a flag without its value, prints the usage line and exits with 2.
    quint64 seed = 1;
    long steps = 1000;
    int hangSeconds = 60;
    bool verbose = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) seed = args[++i].toULongLong();
        else if (args[i] == QLatin1String("--steps") && i + 1 < args.size()) steps = args[++i].toLong();
        else if (args[i] == QLatin1String("--hang") && i + 1 < args.size()) hangSeconds = args[++i].toInt();
        else if (args[i] == QLatin1String("--verbose")) verbose = true;
        else {
            std::fprintf(stderr, "usage: tavorin-monkey [--seed N] [--steps N] [--hang SECONDS] [--verbose]\n");
            return 2;
        }
    }
    // Written before any handler is installed, so a crash during start-up still names the seed.
    std::snprintf(g_where, sizeof g_where, "monkey: seed %llu, starting up\n", static_cast<unsigned long long>(seed));
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onFatalSignal);
#ifdef TAVORIN_ASAN
    // Under the address sanitizer, its report ends with the same where-line.
    __sanitizer_set_death_callback(sayWhere);
#endif
    // A step that does not return in time is a hang.
    g_stepStarted = nowMs();
    // Armed before the folder copy and the core start-up, so start-up shares one step's hang
    // limit. The thread wakes once a second, so a hang is caught up to about a second after the
    // limit. It is detached and lives until the process ends. _Exit with code 3 runs no
    // destructors on a stuck main thread.
    std::thread([hangSeconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long started = g_stepStarted;
            if (started > 0 && nowMs() - started > hangSeconds * 1000LL) {
                sayWhere();
                std::fprintf(stderr, "monkey: no answer after %d s\n", hangSeconds);
                std::_Exit(3);
            }
        }
    }).detach();

    // The program folder is copied into a temporary directory that is removed at exit, so random
    // actions never change the original files.
    QTemporaryDir dir;
    CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
    Monkey monkey(seed, dir.path(), verbose);
    for (long i = 1; i <= steps; ++i) {
        // --steps in the replay line is the current step, so replaying stops right at the failing
        // step. Exit codes are 1 for no answer, 2 for usage, 3 for a hang and 0 when every step
        // answered.
        std::snprintf(g_where, sizeof g_where, "monkey: seed %llu, step %ld (replay: --seed %llu --steps %ld --verbose)\n",
                      static_cast<unsigned long long>(seed), i, static_cast<unsigned long long>(seed), i);
        g_stepStarted = nowMs();
        const QString what = monkey.step();
        if (!monkey.answers()) {
            sayWhere();
            std::fprintf(stderr, "monkey: no answer after %s\n", qPrintable(what));
            return 1;
        }
    }
    // Switches the watchdog off before the summary, which reads the history folder outside any
    // step.
    g_stepStarted = 0;
    std::printf("monkey: seed %llu, %ld steps, all answered; %s\n", static_cast<unsigned long long>(seed), steps,
                qPrintable(monkey.reached()));
    return 0;
}
