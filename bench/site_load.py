#!/usr/bin/env python3
"""The classroom server under load and under attack, each latency as a ratio to a static
page (a question page read from disk) served by the same server in the same run.

Usage: bench/site_load.py [BUILD_DIR] [--rows] [--quick] [--sizes 1000000,5000000] [--only TEXT] [--files DIR]

At each size (default 1,000,000 and 5,000,000 uploads) a realistic results file is written
as an older server left it (uploads only): every exercise name the program sends at 10, 20
and 50 problems, the 41 places and 10 grades of the upload window, Chinese names of which
some are far more common than others. Then:

  start-up on the older file (the kept tables filled) and again on the same file;
  every ranking and child page alone (the costly ones: a place nobody chose, page 9999, a
      rare place and grade, the most common child's page), beside the static page alone;
  the rankings and the child's page made anew right after an upload, after a pause, beside
      the static page asked after the same upload and pause, in turns;
  the same while 50 clients read rankings, beside the static page alone;
  the static page while 1,000 idle connections from 16 addresses, and then 1,000 that
      trickle a header byte a second, run beside 64 costly requests from one address;
  the start page right after 1,000 rankings sent and dropped from 16 addresses (five times);
  uploads/s from 50 clients alone and while 50 clients read rankings;
  a class of 30 behind one address within 10 s, a fast child (10 sums in 2 s), a flood's
      refusal with its reason; each refusal of a name with its cause; a HEAD and a retry;
  1,000 uploads sent at the same moment from 1,000 computers;
  the memory of the server while 100,000 distinct ranking and child addresses are asked for;
  the -wal log deleted, then the server killed: every acknowledged upload still in the file;
  the file damaged: uploads refused with the reason.
After the sizes, the memory of the program's own site (its module, as the program opens it,
in build/bench/own_site_host) under the same 100,000 addresses.

--only TEXT measures only the pages alone and made anew whose label holds TEXT (e.g. "child"),
beside the static page, and skips the rest.

--files DIR keeps each size's written file in DIR (rowsN.sqlite) and measures on a copy of it;
a later run with the same DIR copies it again instead of writing it anew (minutes at 5M rows).

Every client has a loopback address of its own (127.x.y.z), standing for another computer;
no traffic leaves the machine, and every loop is bounded in count and time. --rows prints
the figures as JSON lines for run_all.py; --quick runs 100,000 uploads only.
"""
import asyncio
import json
import os
import random
import re
import resource
import socket
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

# A thousand computers at once need a thousand sockets.
_, files_hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(files_hard, 65536), files_hard))

args = sys.argv[1:]
as_rows = "--rows" in args
quick = "--quick" in args
sizes = [1_000_000, 5_000_000]
if "--sizes" in args:
    i = args.index("--sizes")
    sizes = [int(s) for s in args[i + 1].split(",")]
    del args[i:i + 2]
files = None
if "--files" in args:
    i = args.index("--files")
    files = os.path.abspath(args[i + 1])
    del args[i:i + 2]
only = None
if "--only" in args:
    i = args.index("--only")
    only = args[i + 1]
    del args[i:i + 2]
if quick:
    sizes = [100_000]
args = [a for a in args if not a.startswith("--")]
build = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build"))
program = os.path.join(build, "program")
server_exe = os.path.join(program, "tavorin-server")

q = urllib.parse.quote
PROVINCES = ("北京 上海 天津 重庆 海南 浙江 福建 广东 广西 江苏 安徽 江西 湖南 四川 贵州 云南 黑龙江 吉林 辽宁 河北 内蒙古 山西 河南 山东 "
             "陕西 宁夏 甘肃 新疆 青海 西藏 澳门 香港 台湾 日本 韩国 欧洲 北美洲 南美洲 大洋洲 非洲 亚洲其他国家").split()
GRADES = "幼儿园 学前班 一年级 二年级 三年级 四年级 五年级 六年级 初中以上 家长".split()
SURNAMES = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤"
GIVEN = "伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰萍红鹏辉建国志文斌浩宇轩涵欣怡梓睿子墨一诺思雨佳琪俊熙博文若曦"
STATIC = "/tavrn/jht/jht.asp?ID=1"


def upload_kinds():
    """Exercise names the server accepts, with their problem counts, from the list the build wrote."""
    with open(os.path.join(build, "server", "upload_values_list.cpp"), encoding="utf-8") as f:
        text = f.read()
    lines = re.search(r'kUploadKinds = R"tavorin\((.*?)\)tavorin"', text, re.S).group(1).split("\n")
    out = []
    for line in lines:
        name, _, counts = line.partition("\t")
        if name.startswith("/"):
            continue
        out.append((name, [int(n) for n in counts.split()]))
    return out


KINDS = upload_kinds()
ALL_KINDS = [f"{name}【{n}题】" for name, counts in KINDS for n in (10, 20, 50) if n in counts]


def address(group, i):
    """Loopback address i of a group of clients: 127.group.x.y."""
    return f"127.{group}.{i // 250}.{1 + i % 250}"


class Server:
    def __init__(self, db, extra=()):
        self.log = open(db + ".log", "a")
        started = time.monotonic()
        self.p = subprocess.Popen([server_exe, "--listen", "127.0.0.1:0", "--db", db, "--pages", os.path.join(program, "site"), *extra],
                                  stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.p.stdout.readline()
        self.start_seconds = time.monotonic() - started
        m = re.match(r"listening on http://127\.0\.0\.1:(\d+)", line)
        if not m:
            raise SystemExit(f"server did not start: {line!r}")
        self.port = int(m.group(1))

    def stop(self):
        self.p.terminate()
        try:
            self.p.wait(30)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()
        self.log.close()


def fetch(port, target, source="127.0.0.1", timeout=30):
    """One request on a connection of its own: ms, status and body."""
    started = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=timeout, source_address=(source, 0)) as s:
            s.sendall(f"GET {target} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n".encode())
            data = b""
            while b"\r\n\r\n" not in data and (chunk := s.recv(1 << 16)):
                data += chunk
            head, _, body = data.partition(b"\r\n\r\n")
            m = re.search(rb"(?i)content-length: *(\d+)", head)
            while m and len(body) < int(m.group(1)) and (chunk := s.recv(1 << 16)):
                body += chunk
    except OSError:
        return (time.monotonic() - started) * 1000, 0, b""
    return (time.monotonic() - started) * 1000, int(data[9:12]) if len(data) >= 12 else 0, body


def median_ms(port, target, count, source="127.0.0.1"):
    ms = [fetch(port, target, source)[0] for _ in range(count)]
    return statistics.median(ms), max(ms)


def chinese_names(rng, count):
    """count names, the first ones far more common than the rest (as 张伟 is)."""
    names = set()
    while len(names) < count:
        names.add(rng.choice(SURNAMES) + "".join(rng.choice(GIVEN) for _ in range(rng.choice((1, 2)))))
    return sorted(names, key=lambda n: rng.random())


def write_uploads(db, count):
    """An older server's file of count uploads by 200,000 children over every kind, place and grade."""
    rng = random.Random(count)
    con = sqlite3.connect(db)
    con.execute("PRAGMA journal_mode=OFF")
    con.execute("PRAGMA synchronous=OFF")
    con.execute("CREATE TABLE uploads (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, seconds INTEGER NOT NULL,"
                " name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL, sex TEXT NOT NULL, date TEXT NOT NULL,"
                " code TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL)")
    names = chinese_names(rng, 20000)
    # A few names far more common than the rest: name i has weight 1/sqrt(i+1).
    weights = [1 / (i + 1) ** 0.5 for i in range(len(names))]
    children = [(n, rng.choice(PROVINCES), rng.choice(GRADES)) for n in rng.choices(names, weights, k=200_000)]
    # Places and grades as a real year has them: a few big provinces, primary grades mostly.
    place_weights = [1 / (i + 1) for i in range(len(PROVINCES))]

    def rows():
        for i in range(count):
            name, place, grade = children[rng.randrange(len(children))]
            if rng.random() < 0.5:
                place = rng.choices(PROVINCES, place_weights)[0]
            kind = ALL_KINDS[int(rng.random() ** 2 * len(ALL_KINDS))]
            yield (kind, rng.randint(5, 900), name, place, grade, "【女】", f"2026/{1 + i % 12}/{1 + i % 28}", "x",
                   "2026-12-01T10:00:00", address(10, i % 1000))

    con.executemany("INSERT INTO uploads (kind, seconds, name, location, grade, sex, date, code, received, sender)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows())
    con.execute("CREATE INDEX uploads_by_child ON uploads (name, location)")
    con.execute("CREATE INDEX uploads_by_kind ON uploads (kind, seconds)")
    con.commit()
    con.close()
    return common_and_rare(db)


def common_and_rare(db):
    """The most common child name with its uploads, and the rarest place and grade."""
    con = sqlite3.connect(db)
    common = con.execute("SELECT name, COUNT(*) c FROM uploads GROUP BY name ORDER BY c DESC LIMIT 1").fetchone()
    rare = con.execute("SELECT location, grade, COUNT(*) c FROM uploads GROUP BY location, grade ORDER BY c LIMIT 1").fetchone()
    con.close()
    return common, rare


def upload_target(kind, name, seconds=60, place="北京", grade="三年级"):
    return (f"/bao/tavrn.asp?difsort={q(kind)}&fenshutime={seconds}&name={q(name)}&location={q(place)}&age={q(grade)}"
            f"&xingbie={q('【女】')}&code=bench")


async def read_answer(reader):
    head = await reader.readuntil(b"\r\n\r\n")
    status = int(head[9:12])
    m = re.search(rb"(?i)content-length: *(\d+)", head)
    body = await reader.readexactly(int(m.group(1))) if m else b""
    return status, body


async def keepalive_client(port, source, targets, stop, latencies, statuses, until):
    """One computer asking for targets in turn on one kept-alive connection until stop or the deadline."""
    try:
        reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(source, 0))
    except OSError:
        statuses.append(0)
        return
    try:
        n = 0
        while not stop.is_set() and time.monotonic() < until and n < 100000:
            target = targets[n % len(targets)]
            n += 1
            started = time.monotonic()
            writer.write(f"GET {target} HTTP/1.1\r\nHost: bench\r\n\r\n".encode())
            try:
                status, _ = await asyncio.wait_for(read_answer(reader), 30)
            except (asyncio.TimeoutError, asyncio.IncompleteReadError, ConnectionError):
                statuses.append(0)
                return
            latencies.append(time.monotonic() - started)
            statuses.append(status)
    finally:
        writer.close()


class Background:
    """asyncio clients on a thread of their own, stopped on request (or at their deadline)."""

    def __init__(self, make, seconds=120):
        self.latencies, self.statuses, self.sockets = [], [], []
        self.until = time.monotonic() + seconds
        self.loop = asyncio.new_event_loop()
        self.stop_event = None
        ready = threading.Event()

        def run():
            asyncio.set_event_loop(self.loop)
            self.stop_event = asyncio.Event()
            ready.set()
            self.loop.run_until_complete(make(self))

        self.thread = threading.Thread(target=run, daemon=True)
        self.thread.start()
        ready.wait()

    def stop(self):
        self.loop.call_soon_threadsafe(self.stop_event.set)
        self.thread.join(60)


def readers(port, group, count, targets, seconds=120):
    async def make(bg):
        await asyncio.gather(*(keepalive_client(port, address(group, i), targets, bg.stop_event, bg.latencies, bg.statuses, bg.until)
                               for i in range(count)))
    return Background(make, seconds)


def one_address(port, source, count, targets, seconds=120):
    """count kept-alive connections from one address, each asking for targets in turn."""
    async def make(bg):
        await asyncio.gather(*(keepalive_client(port, source, targets, bg.stop_event, bg.latencies, bg.statuses, bg.until)
                               for _ in range(count)))
    return Background(make, seconds)


def idle_connections(port, group, addresses, count, trickle=False, seconds=120):
    """count connections from `addresses` addresses that send nothing, or a header byte a second."""
    async def make(bg):
        writers = []
        for i in range(count):
            try:
                _, w = await asyncio.open_connection("127.0.0.1", port, local_addr=(address(group, i % addresses), 0))
                writers.append(w)
                if trickle:
                    w.write(b"GET /daili/49.htm HTTP/1.1\r\n")
            except OSError:
                bg.statuses.append(0)
        bg.sockets = writers
        while not bg.stop_event.is_set() and time.monotonic() < bg.until:
            try:
                await asyncio.wait_for(bg.stop_event.wait(), 1)
            except asyncio.TimeoutError:
                pass
            for i, w in enumerate(writers):
                if w.is_closing():
                    # Cut by the server: the attacker opens it again.
                    try:
                        _, writers[i] = await asyncio.open_connection("127.0.0.1", port, local_addr=(address(group, i % addresses), 0))
                        bg.statuses.append(1)
                        if trickle:
                            writers[i].write(b"GET /daili/49.htm HTTP/1.1\r\n")
                    except OSError:
                        pass
                elif trickle:
                    w.write(b"X")
        for w in writers:
            w.close()
    return Background(make, seconds)


def upload_rate(port, group, clients, each, stamp):
    """Uploads/s, p99 ms and failures of clients x each uploads, each client its own computer."""
    latencies, statuses = [], []

    async def one(c):
        reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(address(group, c), 0))
        try:
            for n in range(each):
                started = time.monotonic()
                writer.write(f"GET {upload_target(ALL_KINDS[(c * 7 + n) % len(ALL_KINDS)], f'上传{stamp}-{c}-{n}')} HTTP/1.1\r\nHost: b\r\n\r\n".encode())
                status, _ = await asyncio.wait_for(read_answer(reader), 30)
                latencies.append(time.monotonic() - started)
                statuses.append(status)
        finally:
            writer.close()

    async def run():
        await asyncio.gather(*(one(c) for c in range(clients)))

    started = time.monotonic()
    asyncio.run(run())
    seconds = time.monotonic() - started
    latencies.sort()
    return clients * each / seconds, latencies[int(len(latencies) * 0.99)] * 1000, sum(s != 200 for s in statuses)


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def distinct_addresses(count, stamp):
    """count addresses no one asked before: made-up places, page numbers of a real filter, names."""
    out = []
    for i in range(count):
        out.append((f"/tavrnall.asp?location=x{stamp}{i}", f"/tavrnall.asp?location={q('北京')}&page={i + 2}",
                    f"/tavrnn.asp?name={q(f'无名{stamp}{i}')}")[i % 3])
    return out


def memory_under(port, pid, targets, group):
    """The process's memory (MB) before, at its highest while 50 clients ask for targets, and 5 s after; seconds; failures."""
    start = rss_mb(pid)
    peak = [start]
    done = threading.Event()

    def watch():
        while not done.is_set():
            peak[0] = max(peak[0], rss_mb(pid))
            time.sleep(0.1)

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    statuses = []

    async def client(c, mine):
        reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(address(group, c), 0))
        try:
            for target in mine:
                writer.write(f"GET {target} HTTP/1.1\r\nHost: b\r\n\r\n".encode())
                status, _ = await asyncio.wait_for(read_answer(reader), 30)
                statuses.append(status)
        finally:
            writer.close()

    async def run():
        await asyncio.gather(*(client(c, targets[c::50]) for c in range(50)))

    started = time.monotonic()
    asyncio.run(run())
    seconds = time.monotonic() - started
    time.sleep(5)
    done.set()
    watcher.join()
    return start, peak[0], rss_mb(pid), seconds, sum(s != 200 for s in statuses)


# The bound the memory rows hold to: the kept ranking pages (64 MB) and children's pages
# (64 MB), with room for the file's own caches.
MEMORY_GROWTH_MB = 256


def memory_row(label, figures):
    start, peak, after, seconds, failed = figures
    row(label, f"highest <= start + {MEMORY_GROWTH_MB} MB, given back",
        f"{start:.0f} MB at start, {peak:.0f} MB at most, {after:.0f} MB 5 s after; {seconds:.0f} s, {failed} not 200",
        peak - start <= MEMORY_GROWTH_MB and after <= peak and failed == 0)


def burst(port, group, count, stamp):
    """count computers each send one upload at the same moment: statuses."""
    statuses = []

    async def run():
        conns = []
        for c in range(count):
            try:
                conns.append(await asyncio.open_connection("127.0.0.1", port, local_addr=(address(group, c), 0)))
            except OSError:
                statuses.append(0)
        for c, (_, writer) in enumerate(conns):
            writer.write(f"GET {upload_target(ALL_KINDS[c % len(ALL_KINDS)], f'课间{stamp}-{c}', 60 + c % 50)} HTTP/1.1\r\nHost: b\r\n\r\n".encode())

        async def answer(reader, writer):
            try:
                statuses.append((await asyncio.wait_for(read_answer(reader), 60))[0])
            except (asyncio.TimeoutError, asyncio.IncompleteReadError, ConnectionError):
                statuses.append(0)
            finally:
                writer.close()

        await asyncio.gather(*(answer(r, w) for r, w in conns))

    started = time.monotonic()
    asyncio.run(run())
    return statuses, time.monotonic() - started


def head(port, target, source):
    """A HEAD request: its status."""
    with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0)) as s:
        s.sendall(f"HEAD {target} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n".encode())
        data = b""
        while b"\r\n\r\n" not in data and (chunk := s.recv(1 << 16)):
            data += chunk
    return int(data[9:12]) if len(data) >= 12 else 0


def stored_as(db, name):
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    try:
        return con.execute("SELECT COUNT(*) FROM uploads WHERE name = ?", (name,)).fetchone()[0]
    finally:
        con.close()


def reason(body):
    m = re.search(r'<p id="reason">([^<]*)</p>', body.decode("utf-8", "replace"))
    return m.group(1) if m else ""


def wait_for_log(path, text, seconds):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        with open(path, encoding="utf-8", errors="replace") as f:
            if text in f.read():
                return True
        time.sleep(0.2)
    return False


results = []


def row(measure, goal, figure, ok=True):
    results.append((measure, goal, figure, ok))
    if not as_rows:
        print(f"{measure}  [{goal}]  {figure}  {'yes' if ok else 'NO'}", file=sys.stderr, flush=True)


tmp = tempfile.mkdtemp(prefix="tavorin-site-load-")

for count in sizes:
    n = f"{count:,}"
    db = os.path.join(tmp, f"rows{count}.sqlite")
    t0 = time.monotonic()
    kept = os.path.join(files, f"rows{count}.sqlite") if files else None
    if kept and os.path.exists(kept):
        subprocess.run(["cp", "--reflink=auto", kept, db], check=True)
        (common, common_count), (rare_place, rare_grade, _) = common_and_rare(db)
        row(f"[{n}] results file copied", "report", f"{time.monotonic() - t0:.0f} s, {os.path.getsize(db) >> 20} MB")
    else:
        (common, common_count), (rare_place, rare_grade, _) = write_uploads(db, count)
        row(f"[{n}] results file written", "report", f"{time.monotonic() - t0:.0f} s, {os.path.getsize(db) >> 20} MB")
        if kept:
            os.makedirs(files, exist_ok=True)
            subprocess.run(["cp", "--reflink=auto", db, kept], check=True)
    server = Server(db)
    row(f"[{n}] first start on an older file (kept tables filled)", "report", f"{server.start_seconds:.1f} s")
    server.stop()
    server = Server(db)
    row(f"[{n}] start again on the same file", "report", f"{server.start_seconds:.1f} s")
    port = server.port
    static, _ = median_ms(port, STATIC, 40)
    row(f"[{n}] static page alone", "baseline", f"{static:.2f} ms median")

    costly = {
        "ranking, all": "/tavrnall.asp",
        "ranking, a place nobody chose": "/tavrnall.asp?location=zz",
        "ranking, page 9999": "/tavrnall.asp?page=9999",
        "ranking, one province": f"/tavrnall.asp?location={q('北京')}",
        "ranking, rare place and grade": f"/tavrnall.asp?location={q(rare_place)}&age={q(rare_grade)}",
        "ranking, rare place and grade, page 2": f"/tavrnall.asp?location={q(rare_place)}&age={q(rare_grade)}&page=2",
        f"most common child's page ({common_count:,} uploads)": f"/tavrnn.asp?name={q(common)}",
        "start page": "/daili/49.htm",
    }
    for label, target in costly.items():
        if only and only not in label:
            continue
        med, worst = median_ms(port, target, 15)
        row(f"[{n}] {label}, alone", "<= 10x static", f"{med:.2f} ms = {med / static:.1f}x (first, made anew: {worst:.2f} ms)",
            med / static <= 10)
    # After an upload that shows on it, a page is made anew. Each such request comes after a
    # pause, when the machine has gone idle: it is set beside the static page asked after the
    # same kind of upload and pause, in turns, as well as beside the static page alone.
    for label, target in (("ranking, all", "/tavrnall.asp"), ("ranking, one province", f"/tavrnall.asp?location={q('北京')}"),
                          ("most common child's page", f"/tavrnn.asp?name={q(common)}")):
        if only and only not in label:
            continue
        ms, paused = [], []
        for i in range(10):
            fetch(port, upload_target(ALL_KINDS[i], common if "child" in label else f"新{i}", 30), address(95, i))
            time.sleep(0.3)  # past the moment a page just made is given as it is
            ms.append(fetch(port, target, "127.96.0.1")[0])
            fetch(port, upload_target(ALL_KINDS[i], f"停{i}", 30), address(95, 100 + i))
            time.sleep(0.3)
            paused.append(fetch(port, STATIC, "127.96.0.2")[0])
        med, after = statistics.median(ms), statistics.median(paused)
        row(f"[{n}] {label}, made anew after an upload", "<= 10x static after the same pause",
            f"{med:.2f} ms = {med / after:.1f}x the static page after an upload and the same pause ({after:.2f} ms); "
            f"{med / static:.1f}x the static page alone", med / after <= 10)
    if only:
        server.stop()
        os.remove(db)
        continue

    bg = readers(port, 20, 50, list(costly.values())[:-1])
    time.sleep(1)
    for label, target in costly.items():
        med, worst = median_ms(port, target, 10, "127.30.0.1")
        row(f"[{n}] {label}, under 50 ranking clients", "<= 20x static alone", f"{med:.2f} ms = {med / static:.1f}x", med / static <= 20)
    st, st_worst = median_ms(port, STATIC, 20, "127.30.0.2")
    bg.stop()
    row(f"[{n}] static page under 50 ranking clients", "report", f"{st:.2f} ms median ({st / static:.1f}x), {st_worst:.1f} ms worst")
    rankings_done = len(bg.latencies)
    row(f"[{n}] rankings answered to 50 clients", "report", f"{rankings_done} in the run, {sum(s == 503 for s in bg.statuses)} refused (503)")

    for how in ("idle", "trickling"):
        attack = idle_connections(port, 40, 16, 1000, trickle=(how == "trickling"))
        # The 64 costly clients come from one address.
        costly_one = one_address(port, "127.51.0.1", 64, ["/tavrnall.asp?page=9999", "/tavrnall.asp?location=zz",
                                                           f"/tavrnall.asp?location={q(rare_place)}&age={q(rare_grade)}"])
        time.sleep(2)
        st, st_worst = median_ms(port, STATIC, 20, "127.60.0.1")
        costly_one.stop()
        attack.stop()
        row(f"[{n}] static page beside 1,000 {how} connections (16 addresses) and 64 costly requests from one address",
            "<= 10x static alone", f"{st:.2f} ms median = {st / static:.1f}x, {st_worst:.1f} ms worst", st / static <= 10)
    hog = one_address(port, "127.52.0.1", 64, ["/tavrnall.asp?page=9999", "/tavrnall.asp?location=zz"])
    time.sleep(1)
    st, st_worst = median_ms(port, STATIC, 20, "127.60.0.2")
    hog.stop()
    row(f"[{n}] static page beside 64 costly connections from one address", "<= 10x static alone",
        f"{st:.2f} ms median = {st / static:.1f}x, {st_worst:.1f} ms worst; their answers {len(hog.latencies)}", st / static <= 10)

    # 1,000 rankings sent and dropped at once from 16 addresses, five times: one page's time
    # is as much the machine's as the server's.
    after_drop, statuses = [], []
    for round_ in range(5):
        for i in range(1000):
            try:
                s = socket.create_connection(("127.0.0.1", port), source_address=(address(70, i % 16), 0))
                s.sendall(f"GET /tavrnall.asp?page={9000 + 1000 * round_ + i} HTTP/1.1\r\nHost: b\r\n\r\n".encode())
                s.close()
            except OSError:
                pass
        ms, status, _ = fetch(port, "/daili/49.htm", f"127.71.0.{1 + round_}")
        after_drop.append(ms)
        statuses.append(status)
        time.sleep(0.5)
    med = statistics.median(after_drop)
    row(f"[{n}] start page right after 1,000 rankings sent and dropped (5 times)", "<= 10x static alone",
        f"{med:.1f} ms median = {med / static:.1f}x, worst {max(after_drop):.1f} ms = {max(after_drop) / static:.1f}x, statuses {sorted(set(statuses))}",
        med / static <= 10 and statuses == [200] * 5)

    # Uploads alone and while 50 clients read rankings.
    alone = upload_rate(port, 80, 50, 20, f"a{count}")
    bg = readers(port, 81, 50, ["/tavrnall.asp", f"/tavrnall.asp?location={q('北京')}"])
    time.sleep(0.5)
    beside = upload_rate(port, 82, 50, 20, f"b{count}")
    bg.stop()
    row(f"[{n}] uploads from 50 clients alone", "baseline", f"{alone[0]:.0f}/s, p99 {alone[1]:.1f} ms, {alone[2]} failed", alone[2] == 0)
    row(f"[{n}] uploads from 50 clients while 50 read rankings", ">= 0.5x alone",
        f"{beside[0]:.0f}/s = {beside[0] / alone[0]:.2f}x, p99 {beside[1]:.1f} ms, {beside[2]} failed",
        beside[0] / alone[0] >= 0.5 and beside[2] == 0)

    # A class of 30 behind one address within 10 s; a fast child; a flood told why.
    statuses = [fetch(port, upload_target("加法/10以内加法【10题】", f"班{count}-{i}", 20 + i), "127.90.0.1")[1] for i in range(30)]
    row(f"[{n}] a class of 30 behind one address", "all stored", f"{statuses.count(200)} of 30 stored", statuses.count(200) == 30)
    ms, status, _ = fetch(port, upload_target("加法/10以内加法【10题】", f"快手{count}", 2), "127.91.0.1")
    row(f"[{n}] a fast child: 10 sums in 2 s", "stored", f"status {status}", status == 200)
    flood = [fetch(port, upload_target("加法/10以内加法【10题】", f"洪{count}-{i}", 30), "127.92.0.1") for i in range(130)]
    refused = [b for _, s, b in flood if s == 429]
    told = bool(refused) and "上传得太快了" in refused[0].decode("utf-8", "replace")
    row(f"[{n}] a flood of 130 from one address", "cut, with its reason", f"{len(refused)} refused (429), reason given: {told}", told)
    bogus, status, body = fetch(port, upload_target("加法/10以内加法【11题】", f"数{count}", 60), "127.93.0.1")
    row(f"[{n}] a problem count the program cannot send", "refused, with its reason", f"status {status}",
        status == 400 and "练习的名称不对" in body.decode("utf-8", "replace"))

    # Each refusal of a name names its cause; 32 characters are 32 whatever UTF-16 makes of them.
    for i, (label, name, expected) in enumerate((
            ("a name of 300 characters", "字" * 300, "姓名太长了"),
            ("a name of 3 characters with a tab", "小\t明", "看不见的字符"),
            ("a name of 17 emoji", "\U0001F600" * 17, None))):
        _, status, body = fetch(port, upload_target("加法/10以内加法【10题】", name + str(count), 60), address(94, i))
        ok = status == 200 if expected is None else expected in reason(body)
        row(f"[{n}] {label}", "stored" if expected is None else "refused, naming the name", f"status {status}, {reason(body) or 'stored'}", ok)
    _, status, _ = fetch(port, upload_target("加法/10以内加法【10题】", "字" * 2000, 60), address(94, 9))
    row(f"[{n}] a name of 2,000 characters", "414 (the upload window names the name)", f"status {status}", status == 414)
    # A HEAD stores nothing; a retry of the same upload is stored once.
    target = upload_target("加法/10以内加法【10题】", f"再{count}", 61)
    status = head(port, target, address(94, 10))
    row(f"[{n}] a HEAD of an upload", "nothing stored", f"status {status}, {stored_as(db, f'再{count}')} stored",
        stored_as(db, f"再{count}") == 0)
    statuses = [fetch(port, target, address(94, 11))[1] for _ in range(2)]
    row(f"[{n}] the same upload sent twice (a retry)", "both answered stored, stored once",
        f"statuses {statuses}, {stored_as(db, f'再{count}')} stored", statuses == [200, 200] and stored_as(db, f"再{count}") == 1)

    # A school's break: 1,000 computers hand in at the same moment.
    statuses, seconds = burst(port, 100, 1000, count)
    row(f"[{n}] 1,000 uploads sent at the same moment", "all stored",
        f"{statuses.count(200)} of 1,000 stored in {seconds:.1f} s, others {sorted(set(statuses) - {200})}", statuses.count(200) == 1000)

    # A flood of addresses no one asked before: the server's memory stays within its bound.
    memory_row(f"[{n}] server memory under 100,000 distinct ranking and child addresses",
               memory_under(port, server.p.pid, distinct_addresses(100_000, count), 110))

    # The -wal log deleted, then the server killed: every acknowledged upload is in the file.
    names = [f"留{count}-{i}" for i in range(50)]
    acknowledged = [nm for i, nm in enumerate(names) if fetch(port, upload_target("加法/10以内加法【10题】", nm, 62), address(98, i))[1] == 200]
    os.remove(db + "-wal")
    t0 = time.monotonic()
    written = wait_for_log(db + ".log", "written back", 600)
    said = time.monotonic() - t0
    server.p.kill()
    server.p.wait()
    server.log.close()
    con = sqlite3.connect(db)
    kept_names = {r[0] for r in con.execute(f"SELECT name FROM uploads WHERE name IN ({','.join('?' * len(names))})", names)}
    con.close()
    lost = [nm for nm in acknowledged if nm not in kept_names]
    row(f"[{n}] -wal deleted, then kill -9", "no acknowledged upload lost",
        f"{len(acknowledged)} acknowledged, {len(lost)} lost; written back and said in {said:.1f} s", bool(written and not lost and acknowledged))

    # The file damaged: a start refuses it, or (a big file, checked while serving) uploads are refused with the reason.
    size = os.path.getsize(db)
    with open(db, "r+b") as f:
        f.seek(size // 2)
        f.write(b"\x5a" * (1 << 20))
    try:
        server = Server(db)
    except SystemExit:
        row(f"[{n}] the file damaged", "refused, with the reason", "the start refused it", True)
    else:
        checked = wait_for_log(db + ".log", "uploads are refused and the rankings show the damage", 600)
        _, status, body = fetch(port=server.port, target=upload_target("加法/10以内加法【10题】", f"坏{count}", 60), source=address(99, 1))
        row(f"[{n}] the file damaged ({size >> 20} MB, checked while serving)", "uploads refused, with the reason",
            f"damage said: {checked}; upload status {status}, {reason(body)}", checked and status == 503 and "坏了" in reason(body))
        server.stop()
    os.remove(db)

# The program's own site: its memory under the same flood of addresses.
own_db = os.path.join(tmp, "own.sqlite")
own = subprocess.Popen([os.path.join(build, "bench", "own_site_host"), own_db], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
m = re.match(r"listening on http://127\.0\.0\.1:(\d+)", own.stdout.readline())
if m:
    own_port = int(m.group(1))
    for i in range(20):
        fetch(own_port, upload_target(ALL_KINDS[i], f"自己{i}", 60), address(120, i))
    memory_row("the program's own site: memory under 100,000 distinct ranking and child addresses",
               memory_under(own_port, own.pid, distinct_addresses(100_000, "own"), 121))
else:
    row("the program's own site", "starts", "it did not start", False)
own.stdin.close()
own.wait(30)

if as_rows:
    for r in results:
        print(json.dumps(r, ensure_ascii=False))
else:
    width = max(len(r[0]) for r in results)
    for measure, goal, figure, ok in results:
        print(f"{measure:<{width}}  {goal:<22}  {figure}  {'yes' if ok else 'NO'}")
