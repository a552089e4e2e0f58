"""The real program in a real X session: Xvfb, a window manager, the program with its
settle probe, and a person's mouse and keys through xdotool."""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time


class RealWindow:
    def __init__(self, program_dir, size="1366x768", keep=False):
        self.work = tempfile.mkdtemp(prefix="tavorin-real-")
        self.keep = keep
        self.procs = []
        # The program writes its records and settings beside itself: a copy of its folder.
        self.folder = os.path.join(self.work, "program")
        shutil.copytree(program_dir, self.folder, symlinks=True)
        home = os.path.join(self.work, "home")
        os.makedirs(home)
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp"],
                                pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_RUNTIME_DIR=self.work,
                        QTWEBENGINE_DISABLE_SANDBOX="1", BROWSER="true", QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.procs.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        self.probe_name = os.path.join(self.work, "probe")
        env = dict(self.env, TAVORIN_SETTLE_PROBE=self.probe_name)
        self.log = open(os.path.join(self.work, "program.log"), "w")
        self.program = subprocess.Popen([os.path.join(self.folder, "tavorin")], env=env, stdout=self.log, stderr=self.log,
                                        cwd=self.folder)
        self.procs.append(self.program)
        self.sock = None
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                s.connect(self.probe_name)
                self.sock = s
                break
            except OSError:
                time.sleep(0.1)
        if not self.sock:
            raise RuntimeError("the program did not answer on its probe")
        # The probe answers within seconds even when the program does not settle.
        self.sock.settimeout(60)
        self.reader = self.sock.makefile("r", encoding="utf-8")

    def state(self):
        """The program's state once it has settled (or after about eight seconds)."""
        if self.program.poll() is not None:
            raise RuntimeError("the program ended (status %s)" % self.program.returncode)
        self.sock.sendall(b"state\n")
        line = self.reader.readline()
        if not line:
            raise RuntimeError("the program ended (status %s)" % self.program.poll())
        return json.loads(line)

    def fill_log_in(self):
        """Waits for start-up's log-in window and types the advanced account's first password,
        947, into it. Returns the rectangle of its 确定 (not pressed yet), or None when no
        log-in window came."""
        for _ in range(50):
            s = self.state()
            w = s.get("widgets", {})
            if s.get("modal") and "passwordEdit" in w and "confirmButton" in w:
                break
            time.sleep(0.1)
        else:
            return None
        for _ in range(3):
            self.click_rect(w["passwordEdit"]["rect"])
            self.key("ctrl+a")
            self.type("947")
            time.sleep(0.1)
            if self.state()["widgets"].get("passwordEdit", {}).get("text") == "947":
                break
        return w["confirmButton"]["rect"]

    def log_in(self):
        """Answers the log-in window of start-up as a parent would: the advanced account, whose
        first password is 947, so that pages are marked. Returns the settled state."""
        for _ in range(20):
            s = self.state()
            w = s.get("widgets", {})
            if s.get("modal") and "passwordEdit" in w and "confirmButton" in w:
                self.click_rect(w["passwordEdit"]["rect"])
                self.key("ctrl+a")
                self.type("947")
                self.click_rect(w["confirmButton"]["rect"])
                time.sleep(0.2)
                continue
            if s.get("modal") or s.get("popup"):
                self.key("Escape")
                time.sleep(0.1)
                continue
            return s
        raise RuntimeError("the start-up windows would not close")

    def xdo(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, x, y, button=1):
        self.xdo("mousemove", int(x), int(y), "click", button)

    def click_rect(self, rect, button=1):
        x, y, w, h = rect
        self.click(x + w // 2, y + h // 2, button)

    def key(self, *keys):
        self.xdo("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdo("type", "--delay", 20, text)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
        self.log.close()
        if not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)
