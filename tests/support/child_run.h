#pragma once
// Runs a piece of a test in a child process: to give up on it when it hangs, to kill it at a
// chosen moment, or to run it as another, unprivileged user.
#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childrun {

// The user "nobody": a child run as it cannot read a root-owned file of mode 0600.
inline constexpr uid_t kNobody = 65534;

struct Outcome {
    bool finished = false; // false: it ran past the time and was killed
    bool passed = false;   // it returned true
    int signal = 0;        // the signal it ended with, if any
};

// Runs what in a child; it is killed when it has not finished within ms.
inline Outcome run(int ms, const std::function<bool()>& what, bool asNobody = false)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (asNobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        _exit(what() ? 0 : 1);
    }
    Outcome o;
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > ms) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return o;
        }
        QTest::qSleep(5);
    }
    o.finished = true;
    o.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    o.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return o;
}

} // namespace childrun
