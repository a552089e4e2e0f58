#!/usr/bin/env python3
"""The real-window monkey: the real program under Xvfb and a window manager, driven with real
mouse and key events at a person's uneven pace (20 ms to 1 s between actions), seeded.
Besides single clicks it double-clicks tree items, types within 200 ms of a tree click (also
one whose page must load, after 帮助), and, from the second seed on, clicks an exercise soon
after the log-in closes (where the first seed's session showed its item) and types at once.
After each burst of actions, once the program has settled, it checks that the view has the
document its mirror holds and shows its text, that the tree's selection names the page a tree
click drew, that the keyboard is in that page's first answer field and what was typed after the
click is in it, and that 提交答案 on a freshly drawn page marks it. A failure prints its seed
and step.

    monkey_gui.py --program build/program --seed 1 --steps 300
"""
import argparse
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window import RealWindow  # noqa: E402

# Toolbar buttons a child may press; 打印 opens the system's print dialog and is left out.
TOOLBAR = ["帮助", "成绩", "纪录", "普通", "竖式", "最大", "两列", "选项", "登陆", "密码"]
ODD_TEXTS = ["1", "12", "7", "0", "3.5", "1/2", "abc", "-4", "99999999", " 8 "]


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, window, seed, verbose):
        self.w = window
        self.seed = seed
        self.rnd = random.Random(seed)
        self.verbose = verbose
        self.step = 0
        self.trail = []
        self.expect_key = None  # the node a tree click last drew, while nothing else drew since
        self.fresh = False      # the page in view was drawn by that click and not handed in yet
        self.last_tree = False  # the burst's last action was a tree click
        self.before_text = None # the mirror's text before the burst
        self.moved = False      # the tree may have changed since the last settled state (the items' places are old)
        self.typed = None       # what was typed right after that tree click

    def log(self, what):
        self.trail.append("%d: %s" % (self.step, what))
        self.trail = self.trail[-25:]
        if self.verbose:
            print("  step %d: %s" % (self.step, what), flush=True)

    def fail(self, why, state=None):
        raise Failure("seed %d step %d: %s" % (self.seed, self.step, why))

    def settled(self):
        """The state once settled, with message boxes, windows and menus closed as a person would."""
        for attempt in range(8):
            s = self.w.state()
            if not s.get("modal") and not s.get("popup"):
                if not s["settled"]:
                    self.fail("the program did not settle")
                return s
            self.log("close %s" % (s.get("modal") or "menu"))
            # What was clicked while it was open went to it, not to the tree.
            self.expect_key = None
            self.fresh = False
            self.moved = True
            if attempt >= 2 and s.get("modal"):
                # A window the window manager left without the keyboard: a person clicks it first.
                self.w.xdo("search", "--name", s["modal"], "windowactivate", "--sync")
            self.w.key("Escape")
            time.sleep(0.05)
        self.fail("a window would not close: %s" % s.get("modal"))

    def pause(self):
        # Half the time quick (a double take), half at reading pace.
        if self.rnd.random() < 0.5:
            time.sleep(self.rnd.uniform(0.02, 0.15))
        else:
            time.sleep(self.rnd.uniform(0.15, 1.0))

    def in_pane(self, s):
        x, y, w, h = s["pane"]
        return x + self.rnd.randint(w // 4, 3 * w // 4), y + self.rnd.randint(h // 4, 3 * h // 4)

    # One action, chosen by weight; it returns without waiting for the program.
    def act(self, s):
        r = self.rnd.random() * 100
        if r < 5 and s["tree"]:
            # The start page, then two exercises in a row, at a person's pace: the web page in
            # the pane is where written pages went astray.
            b = [b for b in s["toolbar"] if b["text"] == "帮助"][0]
            first, second = self.rnd.choice(s["tree"]), self.rnd.choice(s["tree"])
            self.log("toolbar 帮助, tree %s, tree %s" % (first["key"], second["key"]))
            self.w.click_rect(b["rect"])
            self.pause()
            self.w.click_rect(first["rect"])
            self.pause()
            self.w.click_rect(second["rect"])
            # The first click may scroll or open the tree: what the second hit is not known.
            self.tree_clicked(first)
            self.expect_key = None
        elif r < 8 and s["tree"]:
            # A page on the web first, so that the exercise's page must load; digits typed at once.
            b = [b for b in s["toolbar"] if b["text"] == "帮助"][0]
            self.log("toolbar 帮助")
            self.w.click_rect(b["rect"])
            time.sleep(self.rnd.uniform(0.3, 1.0))
            self.click_and_type(s, False)
        elif r < 13 and s["tree"]:
            self.click_and_type(s, True)
        elif r < 34 and s["tree"]:
            item = self.rnd.choice(s["tree"])
            self.log("tree %s %s" % (item["key"], item["text"]))
            self.w.click_rect(item["rect"])
            self.tree_clicked(item)
        elif r < 40 and s["tabs"]:
            tab = self.rnd.choice(s["tabs"])
            self.log("tab %s" % tab["text"])
            self.w.click_rect(tab["rect"])
            self.moved = True
            self.expect_key = None
            self.fresh = False
        elif r < 46:
            buttons = [b for b in s["toolbar"] if b["text"] in TOOLBAR]
            # 帮助 most: a web page in the pane is where written pages went astray.
            b = self.rnd.choice(buttons + [b for b in buttons if b["text"] == "帮助"] * 4)
            self.log("toolbar %s" % b["text"])
            self.w.click_rect(b["rect"])
            # A window or message box may stand in front: later clicks of the burst may go
            # nowhere (an Escape can close it unseen).
            self.moved = True
            if b["text"] not in ("选项", "登陆", "密码"):
                self.expect_key = None
                self.fresh = False
        elif r < 58 and s.get("field"):
            text = self.rnd.choice(ODD_TEXTS)
            self.log("type %r" % text)
            self.w.click_rect(s["field"])
            self.w.type(text)
            self.w.key("Tab")
        elif r < 64 and s.get("finish"):
            self.log("提交答案")
            self.w.click_rect(s["finish"])
            self.fresh = False
            self.moved = True  # the upload question may come
        elif r < 72:
            button = 8 if self.rnd.random() < 0.75 else 9
            x, y = self.in_pane(s)
            self.log("mouse %s" % ("back" if button == 8 else "forward"))
            self.w.click(x, y, button)
            self.expect_key = None
            self.fresh = False
        elif r < 77:
            self.log("Alt+Left")
            self.w.key("alt+Left")
            self.expect_key = None
            self.fresh = False
        elif r < 81:
            x, y = self.in_pane(s)
            self.log("right-click menu")
            self.w.click(x, y, 3)
            time.sleep(self.rnd.uniform(0.05, 0.3))
            self.w.key("Escape")
        elif r < 86:
            x, y = self.in_pane(s)
            wheel = self.rnd.choice([4, 5])
            self.log("wheel %s" % ("up" if wheel == 4 else "down"))
            self.w.click(x, y, wheel)
        elif r < 93 and s["tree"]:
            item = self.rnd.choice(s["tree"])
            key = self.rnd.choice(["Return", "space"])
            self.log("tree %s %s by %s" % (item["key"], item["text"], key))
            self.w.click_rect(item["rect"])
            time.sleep(self.rnd.uniform(0.02, 0.2))
            self.w.key(key)
            self.tree_clicked(item)
        else:
            keys = self.rnd.choice(["ctrl+Tab", "ctrl+shift+Tab"])
            self.log(keys)
            self.w.key(keys)
            self.moved = True
            self.expect_key = None
            self.fresh = False

    def click_and_type(self, s, double):
        """A click (or a double-click) on a tree item, then digits typed 20-200 ms later."""
        item = self.rnd.choice(s["tree"])
        text = str(self.rnd.randint(1, 99))
        self.log("tree %s %s %s, type %s" % ("double-click" if double else "click", item["key"], item["text"], text))
        x, y, w, h = item["rect"]
        self.w.xdo("mousemove", x + w // 2, y + h // 2, "click", "--repeat", 2 if double else 1, "--delay", self.rnd.randint(60, 160), 1)
        time.sleep(self.rnd.uniform(0.02, 0.2))
        self.w.type(text)
        self.tree_clicked(item)
        self.typed = text

    def tree_clicked(self, item):
        # Where the tree changed since the places were read, what lies under the mouse is unknown.
        self.expect_key = None if self.moved else item["key"]
        self.last_tree = True
        self.typed = None
        self.fresh = True
        # The tree scrolls to the item clicked and may open it: the places read are old.
        self.moved = True

    def check(self, s):
        self.check_pages(s)
        # After a tree click draws an exercise, typing goes into its first answer field (a
        # group's node may leave the page as it was).
        drew = s["mirrorText"] != self.before_text and not s["memoryGame"]  # its boxes come after a countdown
        if self.last_tree and drew and self.expect_key and s["front"] == "main" and s["view"].get("firstField"):
            if s["focus"] != "mainPane" or s["view"].get("active") != "INPUT:" + s["view"]["firstField"]:
                self.fail("after the tree click the keyboard is in %s (%s), not in %s"
                          % (s["focus"], s["view"].get("active"), s["view"]["firstField"]))
            first = s["view"]["fields"][0] if s["view"].get("fields") else None
            if self.typed and first and first[0] == s["view"]["firstField"] and first[2] != self.typed:
                self.fail("%r typed after the tree click is not in the page's first box (it holds %r)" % (self.typed, first[2]))

    def check_pages(self, s):
        if s["front"] == "main":
            v = s["view"]
            if "text" not in v:
                self.fail("the view has no document; the program holds %s: %.80s" % (s["mirrorAddress"], s["mirrorText"]))
            if s["mirrorScripts"]:
                if not v.get("scripts"):
                    self.fail("the mirror holds a page with scripts (%s), the view one without: %.80s"
                              % (s["mirrorAddress"], v.get("text", "")))
            elif v.get("text") != s["mirrorText"]:
                self.fail("the view shows another page than its mirror holds\n  view:   %.160s\n  mirror: %.160s"
                          % (v.get("text"), s["mirrorText"]))
        # Digits typed after a pick that drew no answer fields go to the tree, whose type-ahead
        # moves the highlight on.
        if self.typed and not (s["front"] == "main" and s["view"].get("firstField")):
            return
        if s["treeCurrent"] != s["selected"]:
            self.fail("the tree highlights %r, its model selected %r" % (s["treeCurrent"], s["selected"]))
        if self.expect_key is not None:
            if s["selected"] != self.expect_key or s["treeCurrent"] != self.expect_key:
                self.fail("the tree names %r (model %r), the last click was on %r"
                          % (s["treeCurrent"], s["selected"], self.expect_key))

    def check_marking(self, s):
        """提交答案 on a page a tree click just drew marks it (or says why it cannot)."""
        # Pages of answer fields; a group's own page may hold a button that shows nothing, and
        # the memory game's cards stand alone until its countdown ends.
        if not (self.fresh and s["front"] == "main" and s.get("finish") and s["view"].get("fields") and not s["mirrorScripts"]
                and not s["memoryGame"]):
            return s
        x, y, w, h = s["finish"]
        px, py, pw, ph = s["pane"]
        if not (py <= y + h // 2 < py + ph and px <= x + w // 2 < px + pw):
            return s
        before = s["view"]["text"]
        self.log("提交答案 (check)")
        self.w.click_rect(s["finish"])
        self.fresh = False
        after = self.w.state()
        if after.get("modal"):
            return self.settled()
        if after["view"]["text"] == before:
            self.fail("提交答案 on the page shown did nothing")
        return self.settled()

    def log_in_and_click(self, places):
        """The log-in as a parent answers it, then a click on an exercise 0.3-0.7 s after it closes,
        where an earlier session showed the item, and digits typed at once."""
        confirm = self.w.fill_log_in()
        if not confirm:
            self.w.log_in()
            return self.settled()
        item = self.rnd.choice(places)
        text = str(self.rnd.randint(1, 99))
        delay = self.rnd.uniform(0.3, 0.7)
        self.log("log in, after %.2f s tree %s %s, type %s" % (delay, item["key"], item["text"], text))
        self.w.click_rect(confirm)
        time.sleep(delay)
        self.w.click_rect(item["rect"])
        time.sleep(self.rnd.uniform(0.02, 0.2))
        self.w.type(text)
        self.before_text = None
        self.expect_key = item["key"]
        self.last_tree = self.fresh = True
        # Not asked of the page here: under a loaded machine the window manager may hand the
        # keyboard over from the closing log-in window after the first keys (real_window_checks'
        # after_login counts them).
        self.typed = None
        s = self.settled()
        self.check(s)
        return s

    def run(self, steps, places=None):
        """Returns where the exercises of the first tab showed after the log-in, for the next session."""
        if places:
            s = self.log_in_and_click(places)
        else:
            self.w.log_in()
            s = self.settled()
        shown = [i for i in s["tree"] if not i["children"]]
        while self.step < steps:
            self.before_text = s["mirrorText"]
            for _ in range(self.rnd.randint(1, 4)):
                self.step += 1
                self.last_tree = False
                self.act(s)
                # What was typed after a pick is checked before anything else happens.
                if self.step >= steps or self.typed and self.last_tree:
                    break
                self.pause()
            s = self.settled()
            self.moved = False
            self.check(s)
            self.last_tree = False
            if self.rnd.random() < 0.4:
                s = self.check_marking(s)
                self.check(s)
        return shown


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True, help="the built program folder")
    ap.add_argument("--seed", type=int, action="append", help="seed (repeatable)")
    ap.add_argument("--steps", type=int, default=200, help="actions per seed")
    ap.add_argument("--size", default="1366x768")
    ap.add_argument("--keep", action="store_true", help="keep the session's folder")
    ap.add_argument("--verbose", action="store_true")
    a = ap.parse_args()
    failed = False
    places = None
    for seed in a.seed or [1]:
        started = time.time()
        w = RealWindow(a.program, a.size, keep=a.keep)
        m = Monkey(w, seed, a.verbose)
        try:
            places = m.run(a.steps, places) or places
            print("monkey_gui: seed %d: %d steps passed in %.0f s" % (seed, m.step, time.time() - started), flush=True)
        except (Failure, RuntimeError) as e:
            failed = True
            shot = os.path.join(w.work, "failure.png")
            w.shot(shot)
            w.keep = True
            print("monkey_gui: FAILED %s" % e, flush=True)
            print("  last actions:\n    " + "\n    ".join(m.trail), flush=True)
            print("  screenshot and program log: %s" % w.work, flush=True)
            print("  replay: %s --program %s --seed %d --steps %d --verbose"
                  % (sys.argv[0], a.program, seed, m.step), flush=True)
        finally:
            w.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
