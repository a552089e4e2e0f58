#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure beside its goal, where it can be as a ratio
to its baseline measured in the same run.

Usage: bench/run_all.py [BUILD_DIR] [--runs N] [--only startup]

--only startup prints the start-up rows alone.

Start-up is timed from launching the process to the first page painted (the page's own
clock, read by a probe after its first frame): the program's real window through the
driver, with its log-in window, against a bare web view painting one small local page.
The two launch in turns and each pair gives a ratio; the figure is the median ratio, on
the offscreen platform and, when Xvfb is installed, under Xvfb. A third launch in each
round, the bare view painting the program's start page (with its own default fonts),
shows how much of the ratio is that page's own drawing. Memory is the resident memory of
the program and all its web processes summed, after 10, 100 and 1,000 pages.
"""
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

args = [a for a in sys.argv[1:]]
runs = 10
if "--runs" in args:
    i = args.index("--runs")
    runs = int(args[i + 1])
    del args[i:i + 2]
only = None
if "--only" in args:
    i = args.index("--only")
    only = args[i + 1]
    del args[i:i + 2]
    if only != "startup":
        sys.exit(f"--only takes: startup (not {only})")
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


# Start-up to the first page painted, against the bare web view painting a small page.
def launch_painted(cmd, script, env_extra):
    """Milliseconds from launch to the first page painted, with the processes then alive
    and their memory; None when nothing was painted within 30 seconds."""
    start = time.time()
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         env=dict(env, TAVORIN_REPORT_FIRST_PAINT="1", **env_extra), start_new_session=True)
    killer = threading.Timer(30, lambda: os.killpg(p.pid, signal.SIGKILL))
    killer.start()
    if script:
        p.stdin.write(script)
        p.stdin.flush()
    ms = None
    for line in p.stdout:
        if line.startswith("painted "):
            ms = float(line.split()[1]) - start * 1000
            break
    killer.cancel()
    pids = tree_pids(p.pid)
    mb = pss_mb(pids)
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except OSError:
        pass
    p.wait()
    return ms, len(pids), mb


def startup_pairs(env_extra):
    """Per round: (bare, program, bare showing the program's start page), in turns; each is
    (ms, processes, MB)."""
    program = tempfile.mkdtemp(prefix="tavorin-bench-")
    shutil.rmtree(program)
    shutil.copytree(os.path.join(build, "program"), program)
    # The shot keeps the driver's event loop turning until the page has been painted.
    script = f"window Form2 set Text2=947 click Command2\nstart\nshot {os.path.join(program, 'shot.png')}\n"
    pairs = []
    for _ in range(runs):
        bare = launch_painted([os.path.join(bench, "bare_web_view")], "", env_extra)
        app = launch_painted([os.path.join(build, "program", "tavorin-driver"), "--gui", "--dir", program], script, env_extra)
        start_page = launch_painted([os.path.join(bench, "bare_web_view"), os.path.join(program, "help.htm")], "", env_extra)
        if bare[0] and app[0] and start_page[0]:
            pairs.append((bare, app, start_page))
    shutil.rmtree(program, ignore_errors=True)
    return pairs


def startup_rows(platform, env_extra):
    pairs = startup_pairs(env_extra)
    if not pairs:
        row(f"start-up to the first page painted ({platform})", "<= 1.2 x bare web view", "nothing painted", False)
        return
    ratio = statistics.median(a[0] / b[0] for b, a, _ in pairs)
    row(f"start-up to the first page painted ({platform})", "<= 1.2 x bare web view painting a small page",
        f"{statistics.median(a[0] for _, a, _ in pairs):.0f} ms vs {statistics.median(b[0] for b, _, _ in pairs):.0f} ms: "
        f"{ratio:.2f} x (median of {len(pairs)} pairs)", ratio <= 1.2)
    # What the start page itself costs: the same bare view painting it instead of the small page.
    page = statistics.median(p[0] / b[0] for b, _, p in pairs)
    own = statistics.median(a[0] / p[0] for _, a, p in pairs)
    row("  bare web view painting the program's start page", "report",
        f"{statistics.median(p[0] for _, _, p in pairs):.0f} ms: {page:.2f} x the small page; the program {own:.2f} x it", True)
    if platform == "offscreen":
        # A process whose memory could not be read (it went away meanwhile) gives no pair.
        read = [(b, a) for b, a, _ in pairs if b[2] > 0 and a[2] > 0]
        if read:
            mb = statistics.median(a[2] / b[2] for b, a in read)
            row("  memory at the first paint, all processes (PSS)", "report",
                f"{statistics.median(a[2] for _, a in read):.0f} MB vs {statistics.median(b[2] for b, _ in read):.0f} MB: {mb:.2f} x", True)


startup_rows("offscreen", {})
if shutil.which("Xvfb"):
    # Xvfb picks a free display itself and names it once it is ready.
    ready_r, ready_w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ready_w), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(ready_w,))
    os.close(ready_w)
    with os.fdopen(ready_r) as ready:
        display = ":" + ready.readline().strip()
    try:
        startup_rows("Xvfb", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display})
    finally:
        xvfb.terminate()
        xvfb.wait()


def print_rows():
    width = max(len(r[0]) for r in rows)
    gw = max(len(r[1]) for r in rows)
    fw = max(len(r[2]) for r in rows)
    print(f"{'measure':<{width}}  {'goal':<{gw}}  {'figure':<{fw}}  met")
    for m, g, f, ok in rows:
        print(f"{m:<{width}}  {g:<{gw}}  {f:<{fw}}  {ok}")


if only == "startup":
    print_rows()
    sys.exit(0)

# Memory over a long session in the real window, all processes summed: pages of one exercise,
# then every leaf of 学习奥数 in turn (lessons from files and written problems).
for what, extra in (("", []), (" of 学习奥数's leaves in turn", ["10000", "--mixed"])):
    mem = {}
    for line in subprocess.run([os.path.join(bench, "window_memory"), "1000"] + extra, capture_output=True, text=True, env=env,
                               check=True).stdout.splitlines():
        w = line.split()
        mem[int(w[1])] = {w[i]: float(w[i + 1]) for i in range(2, len(w) - 1, 2)}
    for pages in (100, 1000):
        now, base = mem[pages], mem[10]
        r = now["rested_rss_mb"] / base["rested_rss_mb"]
        goal = pages == 1000 and not extra
        row(f"memory after {pages:,} pages{what} vs after 10, all processes, after a rest", "<= 1.1" if goal else "report",
            f"{now['rested_rss_mb']:.0f} MB vs {base['rested_rss_mb']:.0f} MB: {r:.2f} x (renderer {base['rested_renderer_mb']:.0f} "
            f"-> {now['rested_renderer_mb']:.0f} MB)", r <= 1.1 if goal else True)
        r = now["rss_mb"] / base["rss_mb"]
        row(f"  the same right after the page", "report",
            f"{now['rss_mb']:.0f} MB vs {base['rss_mb']:.0f} MB: {r:.2f} x (renderer {base['renderer_mb']:.0f} -> {now['renderer_mb']:.0f} MB)",
            True)

# A catalogue click in the real window until the page is settled and painted, every leaf.
def click_line(line):
    """'tab CAPTION leaves N median_ms M ... worst LABEL' as (kind, name, {key: number}, label)."""
    w = line.split()
    at = w.index("worst")
    return w[0], w[1], {w[i]: float(w[i + 1]) for i in range(2, at - 1, 2)}, " ".join(w[at + 1:])


def bare_writes(count):
    """A bare web view writing the program's pages in place, `count` of them in turn: its median,
    slowest and number over 30 ms, the tail the machine gives any web view over that many."""
    w = subprocess.run([os.path.join(bench, "file_navigation_floor"), "--writes", str(count)], capture_output=True,
                       text=True, env=env, check=True).stdout.split()
    return {key: float(w[w.index(key) + 1]) for key in ("median_ms", "worst_ms", "over_30ms")}


clicks = subprocess.run([os.path.join(bench, "catalogue_clicks_painted"), "--sweeps", "2"], capture_output=True, text=True,
                        env=env, check=True).stdout.splitlines()
frame_ms = next((float(line.split()[2]) for line in clicks if line.startswith("frame ")), None)
paused = next((line.split() for line in clicks if line.startswith("machine pauses ")), None)
for line in clicks:
    if line.startswith(("frame ", "machine ")):
        continue
    kind, name, f, label = click_line(line)
    tail = f"p95 {f['p95_ms']:.1f} ms, {f['over_30ms']:.0f} of {f['leaves']:.0f} leaves over 30 ms"
    if kind == "all":
        floor = f" (next frame after a change at the same moment: {frame_ms:.1f} ms)" if frame_ms else ""
        row(f"catalogue click until painted, all {f['leaves']:.0f} leaves, median", "<= 15 ms", f"{f['median_ms']:.1f} ms{floor}",
            f["median_ms"] <= 15)
        row("  slowest leaf", "<= 30 ms", f"{f['worst_ms']:.1f} ms ({label}); {tail}", f["worst_ms"] <= 30)
        b = bare_writes(int(f["leaves"]))
        row("  the same tail in a bare web view writing the pages in place as many times, right after", "report",
            f"median {b['median_ms']:.1f} ms, slowest {b['worst_ms']:.1f} ms, {b['over_30ms']:.0f} of {f['leaves']:.0f} over 30 ms",
            True)
    elif kind == "quiet-all":
        pauses = f", the whole machine stood still {paused[2]} times during the sweep, in {paused[4]} clicks" if paused else ""
        row("  slowest leaf, the clicks the machine paused taken again", "report",
            f"{f['worst_ms']:.1f} ms ({label}); {tail}{pauses}", True)
    elif kind == "tab":
        row(f"  tab {name}: median, slowest", "report", f"{f['median_ms']:.1f} ms, {f['worst_ms']:.1f} ms ({label}); {tail}", True)
    elif kind == "steady-all":
        row("  each leaf's faster click of two sweeps: median, slowest", "report",
            f"{f['median_ms']:.1f} ms, {f['worst_ms']:.1f} ms ({label}); {tail}", True)

# The games: pages that come as documents loaded anew, against a bare web view navigating the same
# pages after the same kind of rest, in turns. Like for like: the program's first sweep (each game
# shown for the first time) against the bare view's first round, and its second sweep against the
# bare view's later rounds. The first row sets the program's first visits beside the bare view's
# later ones, as this row was measured before.
def games_line(lines, head):
    return next((click_line(line)[2] for line in lines if line.startswith(head + " ")), None)


def bare_games_line(words, head):
    text = " ".join(words)
    at = text.find(head)
    if at < 0:
        return None
    w = text[at + len(head):].split()
    return {key: float(w[w.index(key) + 1]) for key in ("median_ms", "worst_ms")}


first_pairs, again_pairs, mixed_pairs = [], [], []
for _ in range(3):
    tab = subprocess.run([os.path.join(bench, "catalogue_clicks_painted"), "数学游戏", "--sweeps", "2"], capture_output=True,
                         text=True, env=env, check=True).stdout.splitlines()
    first, again = games_line(tab, "anew-tab"), games_line(tab, "again-anew-tab")
    bare = subprocess.run([os.path.join(bench, "file_navigation_floor"), "--games"], capture_output=True, text=True, env=env,
                          check=True).stdout.split()
    bare_again, bare_first = bare_games_line(bare, "bare game navigation"), bare_games_line(bare, "bare game first visits")
    if first and bare_again:
        mixed_pairs.append((first["median_ms"], bare_again["median_ms"], first["worst_ms"]))
    if first and bare_first:
        first_pairs.append((first["median_ms"], bare_first["median_ms"], first["worst_ms"]))
    if again and bare_again:
        again_pairs.append((again["median_ms"], bare_again["median_ms"], again["worst_ms"]))


def games_row(label, pairs, goal):
    if not pairs:
        return
    r = statistics.median(a / b for a, b, _ in pairs)
    row(label, "<= 1.2" if goal else "report",
        f"{statistics.median(a for a, _, _ in pairs):.1f} ms vs {statistics.median(b for _, b, _ in pairs):.1f} ms: "
        f"{r:.2f} x (median of {len(pairs)} pairs; slowest game, median of the pairs: {statistics.median(w for _, _, w in pairs):.1f} ms)",
        r <= 1.2 if goal else True)


games_row("  games (loaded anew), first visits vs a bare web view's later rounds after a rest, median", mixed_pairs, False)
games_row("  games, each shown for the first time, vs a bare web view's first round, median", first_pairs, True)
games_row("  games, each shown again, vs a bare web view's later rounds, median", again_pairs, True)


def machine_stalls(seconds=20):
    """How quiet the machine is: a task of about a third of a millisecond, run every 2 ms; the longest
    it took and how often it took over 20 ms. A stall here is the machine's, not the program's."""
    import gc
    gc.disable()
    took = []
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        t = time.perf_counter()
        sum(range(20000))
        took.append((time.perf_counter() - t) * 1000)
        time.sleep(0.002)
    gc.enable()
    took.sort()
    return took[len(took) // 2], took[-1], sum(1 for x in took if x > 20), len(took)


median_task, longest, over20, tasks = machine_stalls()
row("  the machine itself: a short task every 2 ms for 20 s, the longest", "report",
    f"{longest:.1f} ms (median {median_task:.2f} ms; {over20} of {tasks} over 20 ms)", True)
stalls = subprocess.run([os.path.join(bench, "event_loop_stalls")], capture_output=True, text=True, env=env,
                        check=True).stdout.split()
stalls = {stalls[i]: float(stalls[i + 1]) for i in range(2, len(stalls) - 1, 2)}
row("  the machine itself: a bare Qt event loop waking every 2 ms for 15 s, latest wake-up", "report",
    f"{stalls['worst_late_ms']:.1f} ms late (median {stalls['median_late_ms']:.2f} ms; {stalls['over_20ms']:.0f} of "
    f"{stalls['ticks']:.0f} over 20 ms)", True)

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
# The record list: the core's click against a headless start of the driver, in turns.
def headless_start_ms():
    program = tempfile.mkdtemp(prefix="tavorin-bench-")
    shutil.rmtree(program)
    shutil.copytree(os.path.join(build, "program"), program)
    login = "window Form2 set Text2=947 click Command2\nstart\nprint pane\n"
    seconds = launch([os.path.join(build, "program", "tavorin-driver"), "--dir", program], login, "== pane")[0]
    shutil.rmtree(program, ignore_errors=True)
    return seconds * 1000


starts, cores = [], []
for _ in range(runs):
    starts.append(headless_start_ms())
    cores.append(gbench("history_list_bench", "HistoryListShown/10000$", 3)["HistoryListShown/10000"])
ratio = statistics.median(c / s for c, s in zip(cores, starts))
row("record list in the core, 10,000 records, per click", "<= 0.4 x a headless start",
    f"{statistics.median(cores):.1f} ms vs {statistics.median(starts):.0f} ms: {ratio:.2f} x", ratio <= 0.4)
hist = gbench("history_list_bench", "HistoryListShown/")
for n in (1000, 50000):
    row(f"  record list in the core, {n:,} records", "report", f"{hist[f'HistoryListShown/{n}']:.1f} ms", True)
painted = subprocess.run([os.path.join(bench, "record_list_painted"), str(runs)], capture_output=True, text=True, env=env,
                         check=True).stdout
goals = {10000: 100, 50000: 400}
for line in painted.splitlines():
    _, n, _, ms = line.split()
    n, ms = int(n), float(ms)
    goal = goals.get(n)
    row(f"record list in the real window until painted, {n:,} records", f"<= {goal} ms" if goal else "report", f"{ms:.0f} ms",
        ms <= goal if goal else True)
for run in gbench_runs("long_session_bench", ".", 1).values():
    ratio = run["ratio"]
    row("heap of the headless core after 1,000 node clicks vs after 10", "<= 1.1",
        f"{run['heap_after_1000'] / 1024:.0f} KB vs {run['heap_after_10'] / 1024:.0f} KB = {ratio:.2f} x", ratio <= 1.1)

# The classroom server under load (its own script: a server process and many clients).
site_load = subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "site_load.py"), build, "--rows"],
                           capture_output=True, text=True, check=True).stdout
for line in site_load.splitlines():
    row(*json.loads(line))

print_rows()
