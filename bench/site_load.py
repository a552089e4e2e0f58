#!/usr/bin/env python3
"""The classroom server under load, each figure beside a static page served by the same
server in the same run.

Usage: bench/site_load.py [BUILD_DIR] [--rows] [--quick] [--baseline-server OLD_SERVER]

  uploads/s and p99 at 50, 200 and 1,000 clients (each client a machine of its own: its
      own loopback address, one kept-alive connection), beside a question page read from disk;
  the ranking at 100,000 and 1,000,000 uploads, beside the same question page;
  the start page while five ranking requests are in flight, at 1,000,000 uploads;
  300 idle connections and a 100 MB header: a normal client's time and the server's memory.

The databases are written as an older server left them (uploads only), so each start also
times the filling of the kept tables. --rows prints the figures as JSON lines for
run_all.py; --quick stops at 100,000 rows; --baseline-server also times an older build's
server on the same files.
"""
import asyncio
import json
import os
import random
import re
import socket
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

args = sys.argv[1:]
baseline = None
if "--baseline-server" in args:
    i = args.index("--baseline-server")
    baseline = os.path.abspath(args[i + 1])
    del args[i:i + 2]
as_rows = "--rows" in args
quick = "--quick" in args
args = [a for a in args if not a.startswith("--")]
build = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), "..", "build"))
program = os.path.join(build, "program")
server_exe = os.path.join(program, "tavorin-server")

q = urllib.parse.quote
PROVINCES = "北京 上海 天津 重庆 海南 浙江 福建 广东 广西 江苏 安徽 江西 湖南 四川 贵州 云南 黑龙江 吉林 辽宁 河北 内蒙古 山西 河南 山东".split()
GRADES = "一年级 二年级 三年级 四年级 五年级 六年级".split()


def upload_kinds():
    """Exercise names the server accepts, read from the list the build wrote."""
    with open(os.path.join(build, "server", "upload_values_list.cpp"), encoding="utf-8") as f:
        text = f.read()
    kinds = re.search(r'kUploadKinds = R"tavorin\((.*?)\)tavorin"', text, re.S).group(1).split("\n")
    return [k for k in kinds if not k.startswith("/")]


KINDS = upload_kinds()
STATIC = "/tavrn/jht/jht.asp?ID=1"


def address(i):
    """The loopback address of client i: 127.1.x.y, never 127.0.0.1."""
    return f"127.1.{i // 250}.{1 + i % 250}"


class Server:
    def __init__(self, db, extra=(), exe=server_exe):
        self.log = open(os.devnull, "w")
        started = time.monotonic()
        limits = ["--uploads-per-minute", "0"] if exe == server_exe else []
        self.p = subprocess.Popen([exe, "--listen", "127.0.0.1:0", "--db", db, "--pages", os.path.join(program, "site"), *limits, *extra],
                                  stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.p.stdout.readline()
        self.start_seconds = time.monotonic() - started
        m = re.match(r"listening on http://127\.0\.0\.1:(\d+)", line)
        if not m:
            raise SystemExit(f"server did not start: {line!r}")
        self.port = int(m.group(1))

    def memory_mb(self, field):
        with open(f"/proc/{self.p.pid}/status") as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024
        return 0

    def stop(self):
        self.p.kill()
        self.p.wait()
        self.log.close()


async def read_answer(reader):
    head = await reader.readuntil(b"\r\n\r\n")
    status = int(head[9:12])
    m = re.search(rb"(?i)content-length: *(\d+)", head)
    body = await reader.readexactly(int(m.group(1))) if m else b""
    return status, body


async def client(port, i, targets, latencies, failures):
    reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(address(i), 0))
    try:
        for target in targets:
            started = time.monotonic()
            writer.write(f"GET {target} HTTP/1.1\r\nHost: bench\r\n\r\n".encode())
            status, _ = await read_answer(reader)
            latencies.append(time.monotonic() - started)
            if status != 200:
                failures.append(status)
    finally:
        writer.close()


def upload_target(c, n):
    kind = random.choice(KINDS) + "【10题】"
    return (f"/bao/tavrn.asp?difsort={q(kind)}&fenshutime={random.randint(10, 900)}&name={q(f'学生{c}-{n}')}"
            f"&location={q(random.choice(PROVINCES))}&age={q(random.choice(GRADES))}&code=bench")


def load(port, clients, each, target):
    """Requests per second, p50 and p99 in ms, and the failures, of clients x each requests."""
    latencies, failures = [], []

    async def run():
        await asyncio.gather(*(client(port, c, [target(c, n) for n in range(each)], latencies, failures) for c in range(clients)))

    started = time.monotonic()
    asyncio.run(run())
    seconds = time.monotonic() - started
    latencies.sort()
    return (clients * each / seconds, latencies[len(latencies) // 2] * 1000, latencies[int(len(latencies) * 0.99)] * 1000,
            len(failures))


def fetch_ms(port, target, source="127.0.0.1"):
    """One request on a connection of its own: ms and status (read by its length: an older
    server may not close)."""
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), source_address=(source, 0)) as s:
        s.sendall(f"GET {target} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n".encode())
        data = b""
        while b"\r\n\r\n" not in data and (chunk := s.recv(1 << 16)):
            data += chunk
        head, _, body = data.partition(b"\r\n\r\n")
        m = re.search(rb"(?i)content-length: *(\d+)", head)
        while m and len(body) < int(m.group(1)) and (chunk := s.recv(1 << 16)):
            body += chunk
    return (time.monotonic() - started) * 1000, int(data[9:12]) if len(data) >= 12 else 0


def timings(port, target, count, source="127.0.0.1"):
    ms = [fetch_ms(port, target, source)[0] for _ in range(count)]
    return statistics.median(ms), max(ms)


def write_uploads(db, count):
    """An older server's file: count uploads by 20,000 children, 300 kinds, as GROUP BY-heavy as a real year."""
    rng = random.Random(count)
    kinds = [k + f"【{n}题】" for k in rng.sample(KINDS, 100) for n in (10, 20, 50)]
    con = sqlite3.connect(db)
    con.execute("CREATE TABLE uploads (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, seconds INTEGER NOT NULL,"
                " name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL, sex TEXT NOT NULL, date TEXT NOT NULL,"
                " code TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL)")
    con.execute("CREATE INDEX uploads_by_child ON uploads (name, location)")
    con.execute("CREATE INDEX uploads_by_kind ON uploads (kind, seconds)")
    children = [(f"孩子{i}", rng.choice(PROVINCES), rng.choice(GRADES)) for i in range(20000)]

    def rows():
        for i in range(count):
            name, place, grade = children[rng.randrange(len(children))]
            yield (rng.choice(kinds), rng.randint(10, 3000), name, place, grade, "【女】", "2026/12/1", "x", "2026-12-01T10:00:00",
                   address(i % 1000))

    con.executemany("INSERT INTO uploads (kind, seconds, name, location, grade, sex, date, code, received, sender)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows())
    con.commit()
    con.close()


def start_page_beside_rankings(server, count):
    """ms of count start pages while five clients ask for the ranking all the time."""
    async def busy(stop):
        async def one(i):
            while not stop.is_set():
                await asyncio.to_thread(fetch_ms, server.port, "/tavrnall.asp", address(900 + i))
        await asyncio.gather(*(one(i) for i in range(5)))

    async def measure():
        stop = asyncio.Event()
        task = asyncio.create_task(busy(stop))
        await asyncio.sleep(0.3)
        ms = [(await asyncio.to_thread(fetch_ms, server.port, "/daili/49.htm"))[0] for _ in range(count)]
        stop.set()
        await task
        return ms

    return asyncio.run(measure())


results = []


def row(measure, goal, figure, ok=True):
    results.append((measure, goal, figure, ok))


tmp = tempfile.mkdtemp(prefix="tavorin-site-load-")

# Uploads, beside the question page, at 50, 200 and 1,000 clients.
server = Server(os.path.join(tmp, "uploads.sqlite"))
for clients, each in ((50, 40), (200, 10), (1000, 4)):
    up = load(server.port, clients, each, upload_target)
    st = load(server.port, clients, each, lambda c, n: STATIC)
    row(f"uploads at {clients} clients ({clients * each} uploads)", "none lost; report",
        f"{up[0]:.0f}/s p50 {up[1]:.1f} ms p99 {up[2]:.1f} ms; question page {st[0]:.0f}/s p99 {st[2]:.1f} ms", up[3] == 0)
server.stop()

# The ranking at 100,000 and 1,000,000 uploads.
for count in ((100_000,) if quick else (100_000, 1_000_000)):
    db = os.path.join(tmp, f"rows{count}-{len(results)}.sqlite")
    write_uploads(db, count)
    server = Server(db)
    row(f"start on an older file of {count:,} uploads (kept tables filled)", "report", f"{server.start_seconds:.1f} s")
    static = timings(server.port, STATIC, 20)
    for label, target in (("all", "/tavrnall.asp"), ("one province", f"/tavrnall.asp?location={q('北京')}"),
                          ("one province and grade", f"/tavrnall.asp?location={q('北京')}&age={q('三年级')}")):
        median, worst = timings(server.port, target, 20)
        row(f"ranking ({label}) at {count:,} uploads", "< 300 ms",
            f"{median:.1f} ms median, {worst:.1f} ms worst; question page {static[0]:.1f} ms", worst < 300)
    if count == 1_000_000 or quick:
        ms = start_page_beside_rankings(server, 30)
        row(f"start page with five rankings in flight, {count:,} uploads", "< 100 ms",
            f"{statistics.median(ms):.1f} ms median, {max(ms):.1f} ms worst", max(ms) < 100)

        # 300 idle connections from 30 machines and a 100 MB header from another.
        idle = []
        for i in range(300):
            s = socket.create_connection(("127.0.0.1", server.port), source_address=(f"127.2.0.{1 + i // 10}", 0))
            idle.append(s)
        flood = socket.create_connection(("127.0.0.1", server.port), source_address=("127.3.0.1", 0))
        sent = 0
        try:
            flood.sendall(b"GET /daili/49.htm HTTP/1.1\r\nHost: bench\r\nX-Pad: ")
            chunk = b"a" * (1 << 20)
            while sent < 100 << 20:
                flood.sendall(chunk)
                sent += len(chunk)
        except OSError:
            pass  # refused early, as it should be
        answer = flood.recv(64) if sent < 100 << 20 else b""
        flood.close()
        normal_ms, status = fetch_ms(server.port, "/daili/49.htm", "127.4.0.1")
        rss, peak = server.memory_mb("VmRSS"), server.memory_mb("VmHWM")
        for s in idle:
            s.close()
        row("100 MB header", "refused early", f"cut after {sent >> 20} MB, answer {answer[:12].decode(errors='replace')!r}",
            sent < 100 << 20)
        row(f"normal client beside 300 idle connections ({count:,} uploads)", "served", f"{normal_ms:.1f} ms, status {status}",
            status == 200)
        row("server memory after all of it", "< 300 MB", f"{rss:.0f} MB now, {peak:.0f} MB at most", peak < 300)
    server.stop()
    server = Server(db)
    row(f"start again on the same file ({count:,} uploads; file checked whole)", "report", f"{server.start_seconds:.1f} s")
    server.stop()
    if baseline:
        # The given older server on the same file: its ranking and its start page beside five rankings.
        server = Server(db, exe=baseline)
        median, worst = timings(server.port, "/tavrnall.asp", 3)
        row(f"  older server: ranking (all) at {count:,} uploads", "report", f"{median:.0f} ms median, {worst:.0f} ms worst")
        ms = start_page_beside_rankings(server, 3)
        row(f"  older server: start page with five rankings in flight", "report", f"{statistics.median(ms):.0f} ms median, {max(ms):.0f} ms worst")
        server.stop()

if as_rows:
    for r in results:
        print(json.dumps(r, ensure_ascii=False))
else:
    width = max(len(r[0]) for r in results)
    for measure, goal, figure, ok in results:
        print(f"{measure:<{width}}  {goal:<18}  {figure}  {'yes' if ok else 'NO'}")
