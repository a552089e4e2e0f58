#!/usr/bin/env python3
"""Checks of the real window as a person uses it, each in a fresh session under Xvfb and a
window manager, with real mouse and key events:

  pages_follow_clicks  帮助 → 10以内加法 → 500以内加法 at a person's pace, and after the mouse's back
                       button: the view shows the page its mirror holds, the one the tree names
  back_button          the mouse's back button does what Alt+Left does, and nothing where
                       going back is not offered
  keyboard             the first answer field has the keyboard after a tree click; Enter and
                       Space open a tree item; Ctrl+Tab and Ctrl+Shift+Tab change tabs
  stopwatch            the status bar keeps the page's time while the upload question and
                       window are open
  options              选项 opens with the settings in force
  clock                the hands show the time in the boxes, typed or stepped
  reaction             测试反应能力's result line stays within the pane
  double_click         a double-click on an exercise, then digits typed 20–200 ms later: they
                       fill its first box, and the tree stays on it
  fast_typing          the same after a single click whose page must load (after 帮助, a game,
                       a story)
  after_login          an exercise clicked 0.3–0.7 s after the log-in closes shows, and takes
                       the keys typed after it (a fresh start each try)
  score_in_view        after 提交答案 the score line is within the pane
  record_back          from a record opened from the list, Alt+Left, the mouse's back button
                       and the menu's 后退 each show the list again
  memory_keyboard      训练记忆: the answer box has the keyboard once the cards turn; Enter hands in
  options_return       选项: Return after a colour click presses 确定
  hidden_countdown     测试心算能力 and 测试点击速度 stand still while another page covers them
  no_flash             帮助 over an exercise and a story index after a game: the pane never
                       goes blank (white) on the way, read from the screen many times a second

    real_window_checks.py --program build/program [--shots DIR] [--tries N] [NAME…]

--tries sets how many tries the checks that repeat make (each at least that many); CTest runs few,
the figures worth reporting come from many.
"""
import argparse
import os
import random
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window import RealWindow  # noqa: E402
from screen_sampler import ScreenSampler  # noqa: E402


class Failure(Exception):
    pass


def expect(cond, why):
    if not cond:
        raise Failure(why)


class Session:
    def __init__(self, program, shots, name, size, tries):
        self.program, self.size, self.tries = program, size, tries
        self.shots = shots
        self.name = name
        self.rnd = random.Random(name)
        self.w = RealWindow(program, size)
        self.w.log_in()
        self.s = self.settled()

    def settled(self, close=True):
        for _ in range(8):
            s = self.w.state()
            if close and (s.get("modal") or s.get("popup")):
                if s.get("modal"):
                    self.w.xdo("search", "--name", s["modal"], "windowactivate", "--sync")
                self.w.key("Escape")
                time.sleep(0.1)
                continue
            self.s = s
            return s
        raise Failure("a window would not close")

    def shot(self, label):
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            self.w.shot(os.path.join(self.shots, "%s_%s.png" % (self.name, label)))

    def item(self, text):
        for i in self.s["tree"]:
            if i["text"] == text or i["key"] == text:
                return i
        raise Failure("no tree item %s in view" % text)

    def click_item(self, text):
        self.w.click_rect(self.item(text)["rect"])

    def click_button(self, text):
        for b in self.s["toolbar"]:
            if b["text"] == text:
                self.w.click_rect(b["rect"])
                return
        raise Failure("no toolbar button %s" % text)

    def click_tab(self, text):
        for t in self.s["tabs"]:
            if t["text"] == text:
                self.w.click_rect(t["rect"])
                return
        raise Failure("no tab %s" % text)

    def pace(self):
        time.sleep(self.rnd.uniform(0.1, 0.4))

    def same_page(self, s, key):
        expect(s["front"] == "main", "the main pane is not in front (%s)" % s["front"])
        expect(s["view"].get("text") == s["mirrorText"],
               "the view shows another page than its mirror\n  view:   %.120s\n  mirror: %.120s"
               % (s["view"].get("text"), s["mirrorText"]))
        expect(s["selected"] == key and s["treeCurrent"] == key,
               "the tree names %s (model %s), not %s" % (s["treeCurrent"], s["selected"], key))

    def page_took(self, s, key, typed):
        """Why the page a pick of key drew did not take the keys typed after it (None: it did)."""
        v = s["view"]
        if s["front"] != "main" or not v.get("text") or v.get("text") != s["mirrorText"]:
            return "the view does not show the page the program holds (%s)" % (v.get("text") or "no document")[:40]
        if s["selected"] != key or s["treeCurrent"] != key:
            return "the tree names %s (model %s), not %s" % (s["treeCurrent"], s["selected"], key)
        fields = v.get("fields") or []
        if not fields or fields[0][2] != typed:
            return "the first box holds %r, not %r" % (fields and fields[0][2], typed)
        if s["focus"] != "mainPane" or v.get("active") != "INPUT:" + v.get("firstField", ""):
            return "the keyboard is in %s (%s)" % (s["focus"], v.get("active"))
        return None

    def pick_and_type(self, item, text, double=False):
        """A click (or a double-click) on a tree item, digits typed 20-200 ms later; why the page
        it drew did not take them (None: it did)."""
        x, y, w, h = item["rect"]
        self.w.xdo("mousemove", x + w // 2, y + h // 2, "click", "--repeat", 2 if double else 1, "--delay", self.rnd.randint(60, 160), 1)
        time.sleep(self.rnd.uniform(0.02, 0.2))
        self.w.type(text)
        return self.page_took(self.settled(), item["key"], text)

    def tally(self, what, lost):
        """Prints how many tries lost the child's keys; fails if any did."""
        print("  %s: %d of %d tries lost" % (what, len(lost), self.tries), flush=True)
        expect(not lost, "%s: %d of %d tries lost\n    %s" % (what, len(lost), self.tries, "\n    ".join(lost)))

    def close(self):
        self.w.close()


def pages_follow_clicks(x):
    for attempt in range(6):
        x.click_button("帮助")
        x.pace()
        x.click_item("10以内加法")
        x.pace()
        x.click_item("500以内加法")
        s = x.settled()
        if attempt == 0:
            x.shot("after_500")
        x.same_page(s, "q14")
    # 提交答案 on the page shown marks it.
    before = s["view"]["text"]
    px, py, pw, ph = s["pane"]
    for _ in range(10):
        x.w.click(px + pw // 2, py + ph // 2, 5)
    s = x.settled()
    expect(s.get("finish"), "no 提交答案 on the page")
    x.w.click_rect(s["finish"])
    s = x.settled()
    expect(s["view"]["text"] != before and "分" in s["view"]["text"], "提交答案 did not mark the page shown")
    # The back button after the start page, then two quick clicks.
    for attempt in range(4):
        x.click_item("10以内加法")
        x.pace()
        x.click_button("帮助")
        x.pace()
        px, py, pw, ph = x.s["pane"]
        x.w.click(px + pw // 2, py + ph // 2, 8)
        x.pace()
        x.click_item("50以内加法")
        x.pace()
        x.click_item("100以内加法")
        s = x.settled()
        x.same_page(s, "q13")


def back_button(x):
    # A page drawn by the tree: there is nothing to go back to.
    x.click_item("10以内加法")
    s = x.settled()
    before = s["view"]["text"]
    px, py, pw, ph = s["pane"]
    for how in ("mouse back", "Alt+Left", "mouse forward"):
        if how == "Alt+Left":
            x.w.key("alt+Left")
        else:
            x.w.click(px + pw - 30, py + ph // 2, 8 if how == "mouse back" else 9)
        s = x.settled()
        expect(s["view"]["text"] == before and s["front"] == "main", "%s changed a page reached from the tree" % how)
    # A story in the second pane, after a game of another tab there: nothing to go back to either.
    x.click_tab("数学游戏")
    x.settled()
    x.click_item("测试反应能力")
    x.settled()
    x.click_tab("讲座和故事")
    s = x.settled()
    leaves = [i for i in s["tree"] if not i["children"]]
    expect(leaves, "no stories in the tree")
    x.w.click_rect(leaves[0]["rect"])
    s = x.settled()
    front, before = s["front"], s["view"].get("text")
    expect(front == "side", "the story is not in the second pane (%s)" % front)
    x.shot("story")
    for how in ("mouse back", "Alt+Left"):
        if how == "Alt+Left":
            x.w.click(px + pw - 30, py + 10)
            x.w.key("alt+Left")
        else:
            x.w.click(px + pw - 30, py + ph // 2, 8)
        s = x.settled()
        expect(s["front"] == front and s["view"].get("text") == before, "%s left the story shown" % how)
    # A record opened from the record list: the button does what Alt+Left does.
    x.click_tab("加减乘除")
    x.settled()
    x.click_item("10以内加法")
    s = x.settled()
    for _ in range(10):
        x.w.click(px + pw // 2, py + ph // 2, 5)
    s = x.settled()
    x.w.click_rect(s["finish"])
    x.settled()
    results = []
    for how in ("Alt+Left", "mouse back"):
        x.click_button("纪录")
        s = x.settled()
        expect(s.get("link"), "the record list holds no record")
        x.w.click_rect(s["link"])
        s = x.settled()
        if how == "Alt+Left":
            x.w.key("alt+Left")
        else:
            x.w.click(px + pw - 30, py + ph // 2, 8)
        s = x.settled()
        expect(s["view"]["text"] == s["mirrorText"], "after %s the view parted from its mirror" % how)
        results.append((s["front"], s["view"]["text"]))
    x.shot("record_back")
    expect(results[0] == results[1], "from a record Alt+Left shows %.60s, the mouse's back button %.60s"
           % (results[0][1], results[1][1]))


def keyboard(x):
    for before in (None, "帮助", "成绩"):
        if before:
            x.click_button(before)
            x.settled()
        x.click_item("20以内加法" if before else "10以内加法")
        s = x.settled()
        expect(s["focus"] == "mainPane" and s["view"].get("active") == "INPUT:" + s["view"]["firstField"],
               "after %s and a tree click the keyboard is in %s (%s)" % (before or "start-up", s["focus"], s["view"].get("active")))
        x.w.type("1")
        s = x.settled()
        expect(s["view"]["fields"][0][2] == "1", "a typed 1 did not fill the first box")
        if not before:
            x.shot("typed")
    # Enter and Space open the item the keyboard is on.
    for key, target in (("Return", "q11"), ("space", "q17")):
        time.sleep(0.5)  # not a double click
        x.click_item("加法")
        x.settled()
        x.w.key("Down")
        if target == "q17":
            x.w.key("Down")
        x.w.key(key)
        s = x.settled()
        x.same_page(s, target)
    # Ctrl+Tab and Ctrl+Shift+Tab step through the tabs, round the ends.
    count = len(s["tabs"])
    start = s["tabIndex"]
    for keys, index in (("ctrl+Tab", start + 1), ("ctrl+shift+Tab", start), ("ctrl+shift+Tab", (start - 1) % count)):
        x.w.key(keys)
        s = x.settled()
        expect(s["tabIndex"] == index % count and s["modelTab"] == index % count,
               "%s gave tab %d (model %d), not %d" % (keys, s["tabIndex"], s["modelTab"], index % count))


def stopwatch(x):
    x.click_item("10以内加法")
    s = x.settled()
    time.sleep(1.2)
    for name, tag, value in s["view"]["fields"]:
        x.w.type(tag)
        x.w.key("Tab")
    s = x.settled()
    expect(s.get("finish"), "no 提交答案 in view")
    x.w.click_rect(s["finish"])
    time.sleep(0.5)
    s = x.settled(close=False)
    expect(s.get("modal"), "no upload question after a full score")
    seconds = s["seconds"]
    time.sleep(2.5)
    s = x.settled(close=False)
    expect("用时%d秒" % seconds in s["mirrorText"], "the page does not say 用时%d秒" % seconds)
    expect(s["status1"] == "%d秒" % seconds, "with the question open the status bar shows %s, the page %d秒" % (s["status1"], seconds))
    x.w.key("Return")  # 是: the upload window
    time.sleep(2.5)
    s = x.settled(close=False)
    x.shot("upload")
    expect(s.get("modal"), "no upload window")
    expect(s["status1"] == "%d秒" % seconds, "with the upload window open the status bar shows %s, the page %d秒" % (s["status1"], seconds))
    x.settled()


def options(x):
    x.click_button("选项")
    s = x.settled(close=False)
    expect(s.get("modal"), "选项 opened no window")
    for name in ("choice_0_2", "choice_3_2"):  # 50道题, 大
        x.w.click_rect(s["widgets"][name]["rect"])
    x.w.click_rect(s["widgets"]["confirmButton"]["rect"])
    s = x.settled()
    x.click_button("选项")
    s = x.settled(close=False)
    x.shot("reopened")
    w = s["widgets"]
    expect(w["choice_0_2"]["checked"] and w["choice_3_2"]["checked"],
           "选项 reopened with %s" % sorted(k for k, v in w.items() if k.startswith("choice_") and v.get("checked")))
    x.w.click_rect(w["confirmButton"]["rect"])
    s = x.settled()
    x.click_item("500以内加法")
    s = x.settled()
    expect(len(s["view"]["fields"]) == 50, "after 确定 the page has %d problems, not 50" % len(s["view"]["fields"]))


def clock(x):
    x.click_tab("时间转换")
    x.settled()
    x.click_item("q77")
    s = x.settled()
    expect(s["front"] == "clock", "the clock panel is not in front")
    w = s["widgets"]
    r = w["Check1"]["rect"]
    x.w.click(r[0] + 8, r[1] + r[3] // 2)  # the box itself: the clock stands still
    s = x.settled()
    expect(s["widgets"]["Check1"]["checked"], "the clock does not stand still")
    for box, text in (("Text8", "9"), ("Text7", "31")):
        x.w.click_rect(w[box]["rect"])
        x.w.key("ctrl+a")
        x.w.type(text)
    s = x.settled()
    x.shot("typed_9_31")
    hour, minute, _ = s["clock"]
    expect(abs(minute - 186) < 0.01 and abs(hour - 285.5) < 0.01, "typed 9:31, the hands stand at %.1f and %.1f degrees" % (hour, minute))
    # The minutes' up arrow: 9:32, the hour hand moves on with it.
    r = s["widgets"]["UpDown2"]["rect"]
    x.w.click(r[0] + r[2] // 2, r[1] + r[3] // 4)
    s = x.settled()
    hour, minute, _ = s["clock"]
    expect(s["widgets"]["Text7"]["text"] == "32", "the arrow gave %s" % s["widgets"]["Text7"]["text"])
    expect(abs(minute - 192) < 0.01 and abs(hour - 286) < 0.01, "stepped to 9:32, the hands stand at %.1f and %.1f degrees" % (hour, minute))
    x.shot("stepped_9_32")


def reaction(x):
    x.click_tab("数学游戏")
    s = x.settled()
    x.click_item("测试反应能力")
    # The window at the design size: the smallest the program opens at.
    x.w.xdo("search", "--name", "TavorinV50.0", "windowsize", 739, 518)
    time.sleep(0.5)
    s = x.settled()
    for _ in range(2):
        light = s["ids"].get("light")
        expect(light, "no square on the page")
        x.w.click_rect(light)
        time.sleep(4)  # red, then green
        x.w.click_rect(light)
        s = x.settled()
    x.shot("measured")
    info = s["ids"].get("info")
    px, py, pw, ph = s["pane"]
    expect("毫秒" in s["view"]["text"], "no measurement shown")
    expect(info and info[1] + info[3] <= py + ph, "the result line ends at %s, the pane at %d" % (info and info[1] + info[3], py + ph))
    expect(s["view"]["extent"][1] <= s["view"]["viewport"][1], "the page is %d high in a pane of %d" % (s["view"]["extent"][1], s["view"]["viewport"][1]))


EXERCISES = ["10以内加法", "20以内加法", "50以内加法", "100以内加法", "500以内加法", "1000以内加法", "5000以内加法"]


def double_click(x):
    lost = []
    for t in range(x.tries):
        item = x.item(EXERCISES[t % len(EXERCISES)])
        why = x.pick_and_type(item, "14", double=True)
        if why:
            lost.append("try %d (%s): %s" % (t, item["text"], why))
            if len(lost) == 1:
                x.shot("double_click_lost")
    x.tally("double-click, then typing", lost)


def back_to_exercises(x):
    x.click_tab("加减乘除")
    s = x.settled()
    if not any(i["text"] == EXERCISES[0] for i in s["tree"]):
        x.click_item("加法")
        x.settled()


def fast_typing(x):
    lost = []
    for t in range(x.tries):
        before = ("帮助", "a game", "a story")[t % 3]
        if before == "帮助":
            x.click_button("帮助")
            x.settled()
        elif before == "a game":
            x.click_tab("数学游戏")
            x.settled()
            x.click_item("测试反应能力")
            x.settled()
            back_to_exercises(x)
        else:
            x.click_tab("讲座和故事")
            s = x.settled()
            leaves = [i for i in s["tree"] if not i["children"]]
            x.w.click_rect(leaves[t % len(leaves)]["rect"])
            x.settled()
            back_to_exercises(x)
        item = x.item(EXERCISES[t % len(EXERCISES)])
        why = x.pick_and_type(item, "5")
        if why:
            lost.append("try %d (after %s, %s): %s" % (t, before, item["text"], why))
    x.tally("a click that loads, then typing", lost)


def after_login(x):
    # Where the items will be: every start places the window alike.
    places = {i["text"]: i for i in x.s["tree"]}
    x.close()
    lost = []
    for t in range(x.tries):
        x.w = RealWindow(x.program, x.size)
        try:
            confirm = x.w.fill_log_in()
            expect(confirm, "no log-in window at start")
            item = places[EXERCISES[t % len(EXERCISES)]]
            x.w.click_rect(confirm)
            delay = 0.3 + 0.4 * t / max(1, x.tries - 1)
            time.sleep(delay)
            why = x.pick_and_type(item, "3")
            if why:
                lost.append("try %d (click %.2f s after the log-in): %s [%s]" % (t, delay, why, x.w.work))
                x.w.keep = True
                x.w.shot(os.path.join(x.w.work, "lost.png"))
        finally:
            x.w.close()
    x.tally("a click soon after the log-in", lost)


def score_in_view(x):
    for item in ("10以内加法", "50以内加法"):
        x.click_item(item)
        s = x.settled()
        px, py, pw, ph = s["pane"]
        fx, fy, fw, fh = s["finish"]
        # The part of the button inside the pane, as a person would press it.
        x.w.click(fx + fw // 2, (max(fy, py) + min(fy + fh, py + ph)) // 2)
        s = x.settled()
        x.shot("marked")
        expect("分" in s["mirrorText"], "提交答案 did not mark %s" % item)
        score = s["view"].get("afterFinish")
        expect(score and score[0] >= 0 and score[1] <= s["view"]["viewport"][1],
               "after 提交答案 on %s the score line lies at %s in a pane %d high" % (item, score, s["view"]["viewport"][1]))


def record_back(x):
    x.click_item("10以内加法")
    s = x.settled()
    px, py, pw, ph = s["pane"]
    for _ in range(10):
        x.w.click(px + pw // 2, py + ph // 2, 5)
    s = x.settled()
    x.w.click_rect(s["finish"])
    x.settled()
    x.click_button("纪录")
    s = x.settled()
    listed = s["mirrorText"]
    for how in ("Alt+Left", "mouse back", "menu 后退"):
        expect(s.get("link"), "the record list holds no record")
        x.w.click_rect(s["link"])
        s = x.settled()
        expect(s["mirrorText"] != listed, "the record did not open")
        if how == "Alt+Left":
            x.w.key("alt+Left")
        elif how == "mouse back":
            x.w.click(px + pw - 30, py + ph // 2, 8)
        else:
            x.w.click(px + pw - 30, py + ph // 2, 3)
            time.sleep(0.3)
            x.w.key("Down")
            x.w.key("Return")
        s = x.settled()
        expect(s["mirrorText"] == listed and s["view"].get("text") == listed, "%s from a record did not show the list" % how)
    x.shot("list_again")


def memory_keyboard(x):
    x.click_tab("数学游戏")
    x.settled()
    x.click_item("训练记忆")
    s = x.settled()
    time.sleep(6.5)  # the cards show for five seconds
    s = x.settled()
    x.shot("cards_turned")
    expect(s["focus"] == "mainPane" and s["view"].get("active", "").startswith("INPUT:answer"),
           "when the cards turn the keyboard is in %s (%s)" % (s["focus"], s["view"].get("active")))
    name, tag, value = s["view"]["fields"][0]
    x.w.type(tag)
    x.w.key("Return")
    s = x.settled()
    expect("√" in s["mirrorText"], "Enter did not hand the answer in: %.80s" % s["mirrorText"])


def options_return(x):
    x.click_button("选项")
    s = x.settled(close=False)
    expect(s.get("modal"), "选项 opened no window")
    x.w.click_rect(s["widgets"]["swatch_3"]["rect"])
    time.sleep(0.2)
    x.w.key("Return")
    time.sleep(0.5)
    s = x.settled(close=False)
    expect(not s.get("modal"), "Return after a colour click left 选项 open")


def hidden_countdown(x):
    for game in ("测试心算能力", "测试点击速度"):
        x.click_tab("数学游戏")
        x.settled()
        x.click_item(game)
        s = x.settled()
        expect(s["front"] == "side" and "start" in s["ids"], "%s shows no 开始" % game)
        x.w.click_rect(s["ids"]["start"])
        time.sleep(1.5)
        back_to_exercises(x)
        x.click_item("10以内加法")
        s = x.settled()
        left = re.findall(r"还剩 (\d+) 秒", s.get("view", {}).get("sideText", ""))
        time.sleep(3)
        s = x.settled()
        later = re.findall(r"还剩 (\d+) 秒", s.get("view", {}).get("sideText", ""))
        expect(left and later, "%s shows no seconds left (%r)" % (game, s["view"].get("sideText", "")[:80]))
        expect(int(left[0]) - int(later[0]) <= 1, "%s counted down from %s to %s while covered" % (game, left[0], later[0]))


def no_flash(x):
    sampler = ScreenSampler(x.w.display)
    blank = []

    def watch(what, click):
        s = x.settled()
        before = sampler.white_share(s["pane"])
        click()
        frames = sampler.watch(s["pane"], 1.0)
        after = sampler.white_share(x.settled()["pane"])
        # A page white all over on either side would be no flash.
        if before < 0.9 and after < 0.9:
            white = [t for t, share in frames if share >= 0.9]
            if white:
                blank.append("%s: blank for %.2f s of %d frames" % (what, white[-1] - white[0], len(frames)))

    try:
        for t in range(x.tries):
            x.click_item(EXERCISES[t % len(EXERCISES)])
            watch("帮助 over an exercise", lambda: x.click_button("帮助"))
            x.click_tab("数学游戏")
            x.settled()
            x.click_item("测试反应能力")
            x.settled()
            x.click_tab("讲座和故事")
            x.settled()
            index = x.item(("数学故事120个", "教你思考36招")[t % 2])
            watch("a story index after a game", lambda: x.w.click_rect(index["rect"]))
            back_to_exercises(x)
    finally:
        sampler.close()
    print("  blank panes: %d of %d page changes" % (len(blank), 2 * x.tries), flush=True)
    expect(not blank, "the pane went blank:\n    " + "\n    ".join(blank))


CHECKS = [pages_follow_clicks, back_button, keyboard, stopwatch, options, clock, reaction, double_click, fast_typing,
          after_login, score_in_view, record_back, memory_keyboard, options_return, hidden_countdown, no_flash]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--shots", help="folder for screenshots")
    ap.add_argument("--size", default="1366x768")
    ap.add_argument("--tries", type=int, default=20, help="tries of the checks that repeat")
    ap.add_argument("names", nargs="*")
    a = ap.parse_args()
    failed = []
    for check in CHECKS:
        if a.names and check.__name__ not in a.names:
            continue
        started = time.time()
        x = Session(a.program, a.shots, check.__name__, a.size, a.tries)
        try:
            check(x)
            print("PASS %s (%.0f s)" % (check.__name__, time.time() - started), flush=True)
        except (Failure, RuntimeError, KeyError) as e:
            failed.append(check.__name__)
            x.w.keep = True
            if x.w.program.poll() is None:
                x.w.shot(os.path.join(x.w.work, "failure.png"))
            print("FAIL %s: %s\n  screenshot and log: %s" % (check.__name__, e, x.w.work), flush=True)
        finally:
            x.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
