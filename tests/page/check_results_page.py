#!/usr/bin/env python3
"""The results page in a real browser: a results file of the first schema version with two
rounds, made into a page by `lexitile --results-page`, loaded by headless Chromium. The
tables' content is read from the document Chromium dumps, and its screenshot must show the
leader's line in the chart's colour. At a phone's width and wider, every text on the page,
the chart's labels too, is measured as drawn: none may be smaller than 12 CSS pixels.

Usage: check_results_page.py LEXITILE_BINARY
"""
import html
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zlib

ROUNDS = """
CREATE TABLE seasons(id INTEGER PRIMARY KEY, name TEXT NOT NULL, started_utc TEXT NOT NULL);
CREATE TABLE runs(id INTEGER PRIMARY KEY, started_utc TEXT NOT NULL);
CREATE TABLE rounds(id INTEGER PRIMARY KEY, run_id INTEGER NOT NULL, season_id INTEGER NOT NULL,
    number INTEGER NOT NULL, started_utc TEXT NOT NULL, ended_utc TEXT NOT NULL,
    word TEXT NOT NULL, grid TEXT NOT NULL, time_limit INTEGER NOT NULL, world TEXT NOT NULL);
CREATE TABLE round_players(id INTEGER PRIMARY KEY, round_id INTEGER NOT NULL,
    player TEXT NOT NULL, points INTEGER NOT NULL, raw_text TEXT NOT NULL,
    raw_left_out INTEGER NOT NULL);
CREATE TABLE words(round_player_id INTEGER NOT NULL, word TEXT NOT NULL, verdict TEXT NOT NULL,
    points INTEGER NOT NULL);
INSERT INTO seasons VALUES(1, 'Spring', '2024-03-01T00:00:00Z');
INSERT INTO runs VALUES(1, '2024-05-01T19:55:00Z');
INSERT INTO rounds VALUES(1, 1, 1, 1, '2024-05-01T20:00:00Z', '2024-05-01T20:03:02Z',
    'STARTLING', 'TSARTLGNI', 3, 'practice');
INSERT INTO rounds VALUES(2, 1, 1, 2, '2024-05-01T20:05:00Z', '2024-05-01T20:08:02Z',
    'PACEMAKER', 'MEKAPRACE', 3, 'practice');
INSERT INTO round_players VALUES(1, 1, 'Ann', 29, '', 0);
INSERT INTO round_players VALUES(2, 1, 'Bob <b>', 4, '', 0);
INSERT INTO round_players VALUES(3, 2, 'Ann', 9, '', 0);
INSERT INTO words VALUES(1, 'startling', 'accepted', 20);
INSERT INTO words VALUES(1, 'start', 'accepted', 5);
INSERT INTO words VALUES(1, 'tart', 'accepted', 4);
INSERT INTO words VALUES(2, 'rant', 'accepted', 4);
INSERT INTO words VALUES(3, 'pacemaker', 'accepted', 9);
PRAGMA user_version = 1;
"""

LEADER = (0xC0, 0x39, 0x2B)  # the first leader's line in the chart

# The page inside a frame of the width to try (the browser's own window is never narrower than
# 500 px); once it has loaded, each text in it is measured as drawn (an SVG text by its font
# size times the drawing's scale on screen) and the result written into the document.
FRAMED = """<!DOCTYPE html><html><body style="margin:0">
<iframe id="page" style="border:0;width:%dpx;height:900px" srcdoc="%s"></iframe>
<script>
window.addEventListener("load", () => {
  const doc = document.getElementById("page").contentDocument;
  const view = doc.defaultView;
  let least = 1e9;
  const small = [];
  const walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    const node = walker.currentNode;
    if (!node.textContent.trim()) continue;
    const element = node.parentElement;
    let size = parseFloat(view.getComputedStyle(element).fontSize);
    if (element instanceof view.SVGElement) {
      const m = element.getScreenCTM();
      size *= Math.hypot(m.a, m.b);
    }
    least = Math.min(least, size);
    if (size < 12) small.push(node.textContent.trim().slice(0, 24) + " " + size.toFixed(1));
  }
  const out = document.createElement("pre");
  out.id = "measured";
  out.textContent = "width=" + doc.documentElement.clientWidth + ";least=" +
      least.toFixed(2) + ";small=" + small.join("|") + ";";
  document.body.appendChild(out);
});
</script></body></html>"""

WIDTHS = (320, 400, 800, 1600)  # a small phone, the phone, a tablet, a desktop


def browser():
    for name in ("chromium", "chromium-browser"):
        if shutil.which(name):
            return name
    sys.exit("no chromium")


def chromium(*args):
    # As root (CI) the browser's sandbox cannot start; the page is our own, with no script.
    return subprocess.run([browser(), "--headless", "--no-sandbox", "--disable-gpu",
                           "--no-first-run", "--hide-scrollbars", *args],
                          capture_output=True, text=True, timeout=120)


def png_pixels(path):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, step, rows


def main():
    lexitile = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        db = sqlite3.connect(os.path.join(work, "lexitile.sqlite"))
        db.executescript(ROUNDS)
        db.close()
        page = os.path.join(work, "results.html")
        made = subprocess.run([lexitile, "--results-page", page, "--season", "Spring"],
                              cwd=work, capture_output=True, text=True, timeout=60,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        if made.returncode != 0:
            sys.exit("lexitile --results-page failed: " + made.stderr)
        csv = open(os.path.join(work, "results.csv")).read()
        if "2,2024-05-01T20:05:00Z,PACEMAKER,MEKAPRACE,Ann,9,pacemaker" not in csv:
            failures.append("the CSV lacks round 2: " + csv)

        dom = chromium("--dump-dom", "file://" + page).stdout
        expected = [
            "<caption>Round 1 (20:00:00 UTC): STARTLING</caption>",
            "<td>Ann</td><td class=\"n\">29</td><td>startling start tart</td>",
            "<td>Bob &lt;b&gt;</td><td class=\"n\">4</td><td>rant</td>",
            "<caption>Round 2 (20:05:00 UTC): PACEMAKER</caption>",
            "Spring (since 2024-03-01)",
            # Ann's season line: 38 points, 2 rounds, 19.0 a round, 4 words, best startling, two
            # nine-letter words.
            "<td>Ann</td><td class=\"n\">38</td><td class=\"n\">2</td><td class=\"n\">19.0</td>"
            "<td class=\"n\">4</td><td>startling</td><td class=\"n\">2</td>",
            "<polyline class=\"player\" data-player=\"Ann\"",
            # Every line named at its end, the page named after its season, tonight's totals
            # as a table too.
            ">Ann 38</text>",
            ">Bob &lt;b&gt; 4</text>",
            "<h1>Lexitile results: Spring</h1>",
            "<h2>Tonight's totals</h2>",
        ]
        for text in expected:
            if text not in dom:
                failures.append("the browser's document lacks " + text)
        if "<b>" in dom.replace("&lt;b&gt;", ""):
            failures.append("a player's name became markup")

        for width in WIDTHS:
            measured = os.path.join(work, "measured-%d.html" % width)
            with open(measured, "w") as out:
                out.write(FRAMED % (width, html.escape(open(page).read(), quote=True)))
            dom = chromium("--window-size=%d,1000" % max(width + 40, 800), "--dump-dom",
                           "file://" + measured).stdout
            found = re.search(r'<pre id="measured">width=(\d+);least=([\d.]+);small=(.*?);</pre>',
                              dom)
            if not found:
                failures.append("the page could not be measured at %d px" % width)
                continue
            shown, least, small = int(found.group(1)), float(found.group(2)), found.group(3)
            if abs(shown - width) > 20:
                failures.append("asked for %d px, the page was %d px wide" % (width, shown))
            if least < 12 or small:
                failures.append("at %d px the smallest text is %.1f px: %s" % (width, least, small))

        shot = os.path.join(work, "shot.png")
        chromium("--window-size=800,900", "--screenshot=" + shot, "file://" + page)
        if not os.path.exists(shot):
            failures.append("the browser made no screenshot")
        else:
            width, height, step, rows = png_pixels(shot)
            drawn = sum(1 for line in rows for x in range(0, width * step, step)
                        if all(abs(line[x + i] - LEADER[i]) < 24 for i in range(3)))
            if drawn < 50:
                failures.append("the chart's leader line is not drawn (%d pixels)" % drawn)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
