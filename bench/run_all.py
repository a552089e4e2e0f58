#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure beside its goal.

Usage: bench/run_all.py [BUILD_DIR] [--runs N]

Start-up is timed from launching the process to the first page shown: the program's real
window (through the driver, on the offscreen platform) with its log-in window, and a bare
web view showing one small local page as the baseline. Memory is the sum over the
process and all its children (the browser's helper processes too) at that moment.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

args = [a for a in sys.argv[1:]]
runs = 10
if "--runs" in args:
    i = args.index("--runs")
    runs = int(args[i + 1])
    del args[i:i + 2]
build = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build"))
bench = os.path.join(build, "bench")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QTWEBENGINE_DISABLE_SANDBOX="1")


def tree_pids(root):
    """The process and all its descendants."""
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            continue
        children.setdefault(ppid, []).append(int(pid))
    out, todo = [], [root]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children.get(p, []))
    return out


def pss_mb(pids):
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def launch(cmd, script, marker):
    """Seconds from launch to the marker line, the processes then alive and their memory."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    if script:
        p.stdin.write(script)
        p.stdin.flush()
    for line in p.stdout:
        if line.startswith(marker):
            break
    seconds = time.monotonic() - start
    pids = tree_pids(p.pid)
    mb = pss_mb(pids)
    p.stdin.close()
    p.wait()
    return seconds, len(pids), mb


def medians_of(*launches):
    """Each launch's median seconds, most processes and median memory; the launches take
    turns, so a busy moment of the machine falls on all of them alike."""
    samples = [[] for _ in launches]
    for _ in range(runs):
        for i, (cmd, script, marker) in enumerate(launches):
            samples[i].append(launch(cmd, script, marker))
    return [(statistics.median(s[0] for s in ss), max(s[1] for s in ss), statistics.median(s[2] for s in ss)) for ss in samples]


def gbench(name, filt, repetitions=10):
    """Median real times in ms of a Google Benchmark program, by benchmark name (with its label)."""
    return {(k + " " + v.get("label", "")).strip(): v["real_time"] for k, v in gbench_runs(name, filt, repetitions).items()}


def gbench_runs(name, filt, repetitions):
    """Each benchmark's median run (times in ms, counters as reported)."""
    out = subprocess.run([os.path.join(bench, name), f"--benchmark_filter={filt}", f"--benchmark_repetitions={repetitions}",
                          "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                         capture_output=True, text=True, env=env, check=True).stdout
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    found = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median" or repetitions == 1:
            b["real_time"] = b["real_time"] * scale[b["time_unit"]]
            found[b["run_name"]] = b
    return found


rows = []


def row(measure, goal, figure, ok):
    rows.append((measure, goal, figure, "yes" if ok else "NO"))


# Start-up, against the bare web view.
program = tempfile.mkdtemp(prefix="tavorin-bench-")
shutil.rmtree(program)
shutil.copytree(os.path.join(build, "program"), program)
# The bare web view shows the program's own first page, so the ratio is the program's own
# cost; the same view showing a line of Latin text is reported beside it.
login = "window Form2 set Text2=947 click Command2\nstart\nprint pane\n"
(base_s, base_n, base_mb), (latin_s, _, _), (app_s, app_n, app_mb) = medians_of(
    ([os.path.join(bench, "bare_web_view"), os.path.join(program, "help.htm")], "", "shown"),
    ([os.path.join(bench, "bare_web_view")], "", "shown"),
    ([os.path.join(build, "program", "tavorin-driver"), "--gui", "--dir", program], login, "== pane"))
shutil.rmtree(program, ignore_errors=True)
row("start-up to help.htm shown (window, web view, log-in window)", "<= 1.2 x bare web view showing help.htm",
    f"{app_s * 1000:.0f} ms vs {base_s * 1000:.0f} ms = {app_s / base_s:.2f} x", app_s <= 1.2 * base_s)
row("  bare web view showing a line of Latin text instead", "report",
    f"{latin_s * 1000:.0f} ms; the program takes {app_s / latin_s:.2f} x that", True)
row("memory at start-up, all processes", "report",
    f"{app_mb:.0f} MB in {app_n} processes vs {base_mb:.0f} MB in {base_n} = {app_mb / base_mb:.2f} x", True)

# Core figures.
click = gbench("startup_bench", "NodeClick")
row("node click in the core, 50 problems (q13)", "< 1 ms", f"{click['NodeClick']:.3f} ms", click["NodeClick"] < 1)
pages = gbench("four_operations_bench", "FiftyProblemPage")
slowest = max(pages.items(), key=lambda kv: kv[1])
row("core, slowest 50-problem four-operation page", "< 1 ms", f"{slowest[1]:.3f} ms ({slowest[0]})", slowest[1] < 1)
for name, ms in sorted(pages.items()):
    row(f"  {name}", "< 1 ms", f"{ms:.3f} ms", ms < 1)
mark = gbench("marking_bench", ".")
for name, ms in sorted(mark.items()):
    row(f"marking with its record: {name}", "< 5 ms", f"{ms:.3f} ms", ms < 5)
tf = gbench("twenty_four_bench", "SolveEveryHand")
row("24-point search, all 1,820 hands of 1 to 13", "< 20 ms", f"{tf['SolveEveryHand']:.1f} ms", tf["SolveEveryHand"] < 20)
hist = gbench("history_list_bench", "HistoryListShown$|HistoryListShown/")
for n in (1000, 10000, 50000):
    ms = hist[f"HistoryListShown/{n}"]
    row(f"record list in the core, {n} records", "< 20 ms at 10,000" if n == 10000 else "report", f"{ms:.1f} ms",
        ms < 20 if n == 10000 else True)
painted = subprocess.run([os.path.join(bench, "record_list_painted"), str(runs)], capture_output=True, text=True, env=env,
                         check=True).stdout
for line in painted.splitlines():
    _, n, _, ms = line.split()
    n, ms = int(n), float(ms)
    row(f"record list in the real window until painted, {n} records", "< 100 ms at 10,000" if n == 10000 else "report",
        f"{ms:.0f} ms", ms < 100 if n == 10000 else True)
for run in gbench_runs("long_session_bench", ".", 1).values():
    ratio = run["ratio"]
    row("heap after 1,000 node clicks on one tab vs after 10", "within 10 %",
        f"{run['heap_after_1000'] / 1024:.0f} KB vs {run['heap_after_10'] / 1024:.0f} KB = {ratio:.2f} x", ratio <= 1.1)

# The classroom server under load (its own script: a server process and many clients).
site_load = subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "site_load.py"), build, "--rows"],
                           capture_output=True, text=True, check=True).stdout
for line in site_load.splitlines():
    row(*json.loads(line))

width = max(len(r[0]) for r in rows)
gw = max(len(r[1]) for r in rows)
print(f"{'measure':<{width}}  {'goal':<{gw}}  {'figure':<50}  met")
for m, g, f, ok in rows:
    print(f"{m:<{width}}  {g:<{gw}}  {f:<50}  {ok}")
