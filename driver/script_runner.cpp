#include "script_runner.h"

#include "shell/main_window_state.h"
#include "platform/settings_values.h"
#include "marking/marking_clock.h"
#include "driver_host.h"
#include "print_marks.h"
#include "script_ui.h"
#include "app/shell/own_site.h"

#include <QDir>
#include <QRegularExpression>
#include <stdexcept>

QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return text;
}

namespace {
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& why) { throw CommandError(why.toStdString()); }

QString restAfter(const QString& line, int words)
{
    // The line after the first `words` blank-separated words, blanks inside kept.
    int pos = 0;
    for (int w = 0; w < words; ++w) {
        while (pos < line.size() && line[pos] == QLatin1Char(' ')) ++pos;
        while (pos < line.size() && line[pos] != QLatin1Char(' ')) ++pos;
    }
    if (pos < line.size() && line[pos] == QLatin1Char(' ')) ++pos;
    return line.mid(pos);
}

dom::Node* nthNamed(MainWindowState& f, const QString& name, int k)
{
    const auto all = f.mainPane.document()->all(name);
    if (k < 1 || k > static_cast<int>(all.size())) fail(QStringLiteral("no element ") + name);
    return all[static_cast<size_t>(k - 1)];
}

dom::Node* byText(dom::Node* n, const QString& text)
{
    if (!n) return nullptr;
    if (n->isElement() && n->innerText() == text) {
        // The innermost element with this text.
        for (const auto& c : n->children())
            if (dom::Node* hit = byText(c.get(), text)) return hit;
        return n;
    }
    for (const auto& c : n->children())
        if (dom::Node* hit = byText(c.get(), text)) return hit;
    return nullptr;
}

Timer* timerByName(MainWindowState& f, const QString& name)
{
    if (name == QLatin1String("Timer1")) return &f.stopwatch;
    if (name == QLatin1String("Timer2")) return &f.memoryCountdown;
    if (name == QLatin1String("Timer3")) return &f.startPageDelay;
    if (name == QLatin1String("Timer4")) return &f.clockTicker;
    if (name == QLatin1String("Timer5")) return &f.levelQuestionTimer;
    if (name == QLatin1String("Timer6")) return &f.levelSecondsTimer;
    return nullptr;
}

// The driver's names of the panes.
QString paneName(ScreenPane pane)
{
    switch (pane) {
    case ScreenPane::Main: return QStringLiteral("WebBrowser1");
    case ScreenPane::Side: return QStringLiteral("WebBrowser2");
    case ScreenPane::ClockPanel: return QStringLiteral("Picture2");
    }
    return QString();
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString stateValue(MainWindowState& f, const QString& name)
{
    const QMap<QString, std::function<QString()>> vars = {
        {QStringLiteral("ExerciseOpen"), [&] { return boolText(f.exercise().open()); }},
        {QStringLiteral("ExerciseSeconds"), [&] { return QString::number(f.exercise().seconds()); }},
        {QStringLiteral("AwardCount"), [&] { return QString::number(f.session.awardCount); }},
        {QStringLiteral("Password"), [&] { return f.account.loginPassword; }},
        {QStringLiteral("PassWordOld"), [&] { return f.account.storedPassword; }},
        {QStringLiteral("defaultTiCount"), [&] { return QString::number(f.options.problemCount); }},
        {QStringLiteral("YouXiMiao"), [&] { return QString::number(f.options.memoryGameSeconds); }},
        {QStringLiteral("XiaoShuWeiShu"), [&] { return QString::number(f.options.decimalPlaces); }},
        {QStringLiteral("Font1Size"), [&] { return f.options.pageFontSize; }},
        {QStringLiteral("Input1Height"), [&] { return f.options.answerFieldHeight; }},
        {QStringLiteral("Input1Fontsize"), [&] { return f.options.answerFieldFontSize; }},
        {QStringLiteral("HistoryListShown"), [&] { return boolText(f.session.historyListShown); }},
        {QStringLiteral("CurrentTopicCode"), [&] { return f.session.topicCode; }},
        {QStringLiteral("ChoiceRight"), [&] { return boolText(f.choice.right); }},
        {QStringLiteral("ChoiceMode"), [&] { return boolText(f.choice.byRadio); }},
        {QStringLiteral("AnswerEmpty"), [&] { return boolText(f.choice.fieldEmpty); }},
        {QStringLiteral("LevelQuestionMs"), [&] { return QString::number(f.levelGame.questionMs); }},
        {QStringLiteral("LevelScore"), [&] { return QString::number(f.levelGame.score); }},
        {QStringLiteral("LevelQuestionNo"), [&] { return QString::number(f.levelGame.questionNumber); }},
        {QStringLiteral("MemoryElapsed"), [&] { return QString::number(f.memoryGame.elapsed); }},
        {QStringLiteral("WangluoChengji1"), [&] { return f.upload.pageName; }},
        {QStringLiteral("WangluoChengji2"), [&] { return f.upload.seconds; }},
        {QStringLiteral("WangluoChengji3"), [&] { return f.upload.date; }},
        {QStringLiteral("ClockCenterX"), [&] { return QString::number(f.clock.centerX); }},
        {QStringLiteral("ClockCenterY"), [&] { return QString::number(f.clock.centerY); }},
        {QStringLiteral("ClockRadius"), [&] { return QString::number(f.clock.radius); }},
        {QStringLiteral("Timer1.Enabled"), [&] { return boolText(f.stopwatch.enabled()); }},
        {QStringLiteral("Timer2.Enabled"), [&] { return boolText(f.memoryCountdown.enabled()); }},
        {QStringLiteral("Timer3.Enabled"), [&] { return boolText(f.startPageDelay.enabled()); }},
        {QStringLiteral("Timer4.Enabled"), [&] { return boolText(f.clockTicker.enabled()); }},
        {QStringLiteral("Timer5.Enabled"), [&] { return boolText(f.levelQuestionTimer.enabled()); }},
        {QStringLiteral("Timer6.Enabled"), [&] { return boolText(f.levelSecondsTimer.enabled()); }},
    };
    const auto it = vars.find(name);
    if (it == vars.end()) fail(QStringLiteral("unknown state ") + name);
    return it.value()();
}

QString withoutRoot(const MainWindowState& f, QString address)
{
    address.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The program's own site listens on a port of the moment: print it as one name.
    const QString own = f.ownSiteHost ? f.ownSiteHost() : QString();
    if (!own.isEmpty()) address.replace(QStringLiteral("http://") + own, QStringLiteral("http://OwnSite"));
    const QString root = f.folder.root();
    if (address.startsWith(root)) address = QStringLiteral("App.Path") + address.mid(root.size());
    else if (address.startsWith(QStringLiteral("file://") + root)) address = QStringLiteral("App.Path") + address.mid(root.size() + 7);
    return address;
}
} // namespace

bool ScriptRunner::run(const QString& rawLine)
{
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return true;
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cmd = w[0];
    try {
        MainWindowState& f = host_.state();
        // These only prepare what later commands meet: the window has nothing to settle.
        static const QStringList preparing = {QStringLiteral("seed"), QStringLiteral("clock"), QStringLiteral("host"),
                                              QStringLiteral("window"), QStringLiteral("printto"), QStringLiteral("answer")};
        const bool settles = !preparing.contains(cmd);
        if (cmd == QLatin1String("seed")) {
            if (w.size() < 2) fail(QStringLiteral("seed needs a number"));
            f.rnd.seed(w[1].toULongLong());
        } else if (cmd == QLatin1String("clock")) {
            // Fixes the date and time that records, medals and the own site's uploads carry, so outputs repeat.
            const QDateTime at = QDateTime::fromString(restAfter(line, 1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!at.isValid()) fail(QStringLiteral("clock needs yyyy-MM-dd HH:mm:ss"));
            marking::SetClock([at] { return at; });
            OwnSiteModule::setClock([at] { return at; });
        } else if (cmd == QLatin1String("host")) {
            settingvalues::Save(*f.settings, settingvalues::kWebHost, w.value(1));
        } else if (cmd == QLatin1String("window")) {
            if (w.size() < 2) fail(QStringLiteral("window needs a name"));
            ui_.windowActions[w[1]].push_back(SplitActions(restAfter(line, 2)));
        } else if (cmd == QLatin1String("printto")) {
            if (w.size() < 2) fail(QStringLiteral("printto needs a file"));
            ui_.printTo = restAfter(line, 1);
        } else if (cmd == QLatin1String("answer")) {
            if (w.size() < 2) fail(QStringLiteral("answer needs a button"));
            ui_.answers.push_back(w[1]);
        } else if (cmd == QLatin1String("start")) {
            if (started_) fail(QStringLiteral("already started"));
            started_ = true;
            // Like the program: with no host set, its own site serves; the results stay in the run's folder.
            StartOwnSiteIfNoHost(f, ownSite_, f.programPath() + QStringLiteral("/results.sqlite"));
            host_.start();
            // As the program does once its first page has loaded.
            ownSite_.open();
        } else if (!started_ && cmd != QLatin1String("print")) {
            fail(QStringLiteral("not started"));
        } else if (cmd == QLatin1String("tab")) {
            const QString caption = restAfter(line, 1);
            const int i = f.tabs.captions().indexOf(caption);
            if (i < 0) fail(QStringLiteral("no tab ") + caption);
            f.tabs.select(i);
            f.onTabClicked();
        } else if (cmd == QLatin1String("node")) {
            TreeNode* n = f.tree.item(w.value(1));
            if (!n) fail(QStringLiteral("no node ") + w.value(1));
            f.tree.select(n);
            f.onNodeClicked(n);
        } else if (cmd == QLatin1String("type")) {
            if (w.size() < 2) fail(QStringLiteral("type needs a name"));
            host_.typeInto(nthNamed(f, w[1], 1), restAfter(line, 2));
        } else if (cmd == QLatin1String("click")) {
            if (w.size() < 2) fail(QStringLiteral("click needs a name"));
            host_.clickOn(nthNamed(f, w[1], w.size() > 2 ? w[2].toInt() : 1));
        } else if (cmd == QLatin1String("clicktext")) {
            dom::Node* n = byText(f.mainPane.document()->body(), restAfter(line, 1));
            if (!n) fail(QStringLiteral("no element with text ") + restAfter(line, 1));
            host_.clickOn(n);
        } else if (cmd == QLatin1String("toolbar")) {
            if (!f.toolbar.button(w.value(1))) fail(QStringLiteral("no button ") + w.value(1));
            f.onToolbarButton(w.value(1));
        } else if (cmd == QLatin1String("tick")) {
            Timer* t = timerByName(f, w.value(1));
            if (!t) fail(QStringLiteral("no timer ") + w.value(1));
            const int n = w.size() > 2 ? w[2].toInt() : 1;
            for (int i = 0; i < n; ++i) {
                t->fire();
                host_.settle();
            }
        } else if (cmd == QLatin1String("resize")) {
            if (w.size() < 3) fail(QStringLiteral("resize needs W H"));
            host_.resize(w[1].toInt(), w[2].toInt());
        } else if (cmd == QLatin1String("print")) {
            print(w.value(1), restAfter(line, 2));
        } else if (cmd == QLatin1String("shot")) {
            if (!host_.shot(w.value(1))) fail(QStringLiteral("no screenshot headless"));
        } else {
            fail(QStringLiteral("unknown command ") + cmd);
        }
        if (settles) {
            // A save waiting for another copy's lock ends (and tells) before the next command.
            f.settings->waitForSaves();
            host_.settle();
        }
        for (const QString& e : ui_.errors) out_ << "error: window action " << e << '\n';
        ui_.errors.clear();
        for (const QString& e : ui_.printErrors) out_ << "error: " << e << '\n';
        ui_.printErrors.clear();
    } catch (const std::exception& e) {
        out_ << "error: " << QString::fromStdString(e.what()) << '\n';
        out_.flush();
        return false;
    }
    out_.flush();
    return true;
}

void ScriptRunner::print(const QString& what, const QString& arg)
{
    MainWindowState& f = host_.state();
    dom::Document* doc = f.mainPane.document();
    if (what == QLatin1String("body")) {
        out_ << "== body\n" << OneLine(doc->body() ? doc->body()->innerHTML() : QString()) << '\n';
    } else if (what == QLatin1String("text")) {
        out_ << "== text\n" << OneLine(doc->body() ? doc->body()->innerText() : QString()) << '\n';
    } else if (what == QLatin1String("value")) {
        const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a.isEmpty()) fail(QStringLiteral("print value needs a name"));
        dom::Node* n = nthNamed(f, a[0], a.size() > 1 ? a[1].toInt() : 1);
        out_ << "== value " << arg << '\n' << OneLine(n->value()) << '\n';
    } else if (what == QLatin1String("tree")) {
        out_ << "== tree\n";
        for (const TreeNode* n : f.tree.displayOrder()) {
            int depth = 0;
            for (const TreeNode* p = n->parent; p; p = p->parent) ++depth;
            out_ << QString(depth * 2, QLatin1Char(' ')) << n->key << '\t' << n->text << '\t' << n->tag << '\t' << n->image
                 << '\t' << n->selectedImage << '\t' << (n->expanded ? 1 : 0) << '\t' << (f.tree.selectedItem() == n ? 1 : 0) << '\n';
        }
    } else if (what == QLatin1String("status")) {
        out_ << "== status\n" << f.statusBar.panel(1) << '\n' << f.statusBar.panel(2) << '\n';
    } else if (what == QLatin1String("messages")) {
        out_ << "== messages\n";
        for (const QString& m : ui_.messages) out_ << m << '\n';
        ui_.messages.clear();
    } else if (what == QLatin1String("settings")) {
        out_ << "== settings\n";
        QStringList keys = f.settings->keys(settingvalues::medalSection());
        keys.sort();
        for (const QString& k : keys) out_ << k << '=' << f.settings->setting(settingvalues::medalSection(), k) << '\n';
    } else if (what == QLatin1String("files")) {
        out_ << "== files " << arg << '\n';
        QDir dir(f.programPath(arg));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) out_ << name << '\n';
    } else if (what == QLatin1String("state")) {
        const QString v = stateValue(f, arg);
        out_ << "== state " << arg << '\n' << OneLine(v) << '\n';
    } else if (what == QLatin1String("opened")) {
        out_ << "== opened\n";
        for (const QString& address : ui_.opened) out_ << withoutRoot(f, address) << '\n';
        ui_.opened.clear();
    } else if (what == QLatin1String("marks")) {
        out_ << "== marks\n" << MarksReport(*doc);
    } else if (what == QLatin1String("pane")) {
        out_ << "== pane\n" << paneName(f.zOrder.value(0)) << '\n'
             << "WebBrowser1\t" << withoutRoot(f, f.mainPane.locationUrl()) << '\n'
             << "WebBrowser2\t" << withoutRoot(f, f.sidePane.locationUrl()) << '\n';
    } else if (what == QLatin1String("images")) {
        const std::vector<DriverHost::Picture> pictures = host_.images();
        out_ << "== images\n";
        for (const DriverHost::Picture& p : pictures) out_ << withoutRoot(f, p.address) << '\t' << (p.loaded ? 1 : 0) << '\n';
    } else if (what == QLatin1String("extent")) {
        const auto e = host_.extent();
        if (!e) fail(QStringLiteral("no page layout headless"));
        out_ << "== extent\n" << (*e)[0] << ' ' << (*e)[1] << ' ' << (*e)[2] << ' ' << (*e)[3] << '\n';
    } else {
        fail(QStringLiteral("unknown print ") + what);
    }
}
