#!/usr/bin/env python3
"""Writes the multiplication-rhyme data of the reverse-multiplication pages:

  data/zimu/koujueds.txt   140 lines "C=A×B" (A <= B), ten per category, 14 categories
  data/zimu/乘法口诀.txt    the rhyme table as HTML, shown whole in the pane

Categories 1-3 use factors up to 5, 4-7 up to 7, 8-14 the whole rhyme. Within a
category lines of one product are ordered by their first factor (the marking takes
any factor pair of the rhyme). The draw is seeded, so the files are the same on every run.

    python3 tools/make_rhyme_files.py
"""
import os
import random

DIGITS = "零一二三四五六七八九"


def product_words(p):
    if p < 10:
        return "得" + DIGITS[p]
    tens, ones = divmod(p, 10)
    # 二五一十 keeps its 一; 三四十二 drops it.
    words = ("一十" if p == 10 else "十") if tens == 1 else DIGITS[tens] + "十"
    return words + (DIGITS[ones] if ones else "")


def rhyme(a, b):
    return DIGITS[a] + DIGITS[b] + product_words(a * b)


def pairs(limit):
    return [(a, b) for b in range(1, limit + 1) for a in range(1, b + 1)]


def categories():
    rng = random.Random(57429)
    plan = [5] * 3 + [7] * 4 + [9] * 7
    result = []
    for limit in plan:
        pool = [p for p in pairs(limit) if p != (1, 1)]
        chosen = rng.sample(pool, 10)
        # Lines of one product take their places in ascending first factor.
        by_product = {}
        for idx, (a, b) in enumerate(chosen):
            by_product.setdefault(a * b, []).append(idx)
        ordered = list(chosen)
        for prod, places in by_product.items():
            factors = sorted(chosen[i] for i in places)
            for place, pair in zip(places, factors):
                ordered[place] = pair
        result.append(ordered)
    return result


def rhyme_table():
    # Five cells a row, so that the table fits the pane: the lines of 六 to 九 go on in
    # a second row under their first five. A rhyme never breaks inside its cell.
    rows = []
    for b in range(1, 10):
        cells = ["<td nowrap>%d×%d=%d<br><b>%s</b></td>" % (a, b, a * b, rhyme(a, b)) for a in range(1, b + 1)]
        for start in range(0, len(cells), 5):
            rows.append("<tr>" + "".join(cells[start:start + 5]) + "</tr>")
    return ("<h3>乘法口诀表</h3>\n"
            "<p>乘法口诀一共有45句。从“一一得一”背到“九九八十一”，做乘法和除法就又快又准！</p>\n"
            "<table border=1 cellspacing=0 cellpadding=3>\n" + "\n".join(rows) + "\n</table>\n"
            "<p>小窍门：两个数交换位置，积不变，所以“三四十二”既是3×4=12，也是4×3=12。</p>\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    zimu = os.path.join(here, "..", "data", "zimu")
    os.makedirs(zimu, exist_ok=True)
    lines = ["%d=%d×%d" % (a * b, a, b) for cat in categories() for (a, b) in cat]
    assert len(lines) == 140
    with open(os.path.join(zimu, "koujueds.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(zimu, "乘法口诀.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(rhyme_table())


if __name__ == "__main__":
    main()
