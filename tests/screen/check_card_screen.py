#!/usr/bin/python3
"""The card on a real (virtual) screen: the real program under Xvfb, read through its
accessibility tree and, for what a person can actually read, by OCR of a screenshot.

For each card size (Classic, Large, Larger): every caption reads whole, the status text reads
whole with the richness's number whole beside it, and the windows the card opens (the practice
world, Help, the results window) lie beside the card and beside each other, on the screen.

    check_card_screen.py LEXITILE [FOLDER_FOR_SCREENSHOTS]

Each size runs in a process of its own (the accessibility bus binds once per process). Uses
qtdrive.py beside this file.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

SCREEN = (1600, 1000)
SIZES = ("classic", "large", "larger")
CAPTIONS = ("Lexitile", "Chosen Word", "Rejumble", "Check", "Show Word", "Random Word",
            "Delete Word", "Add Word", "Minutes allowed", "Scores this round", "Scores so far")
CARD = "Corvane Lexitile Version 1.0"


def ocr(png, rect, out, line=False):
    """The text of a region of the screenshot, enlarged for Tesseract."""
    x, y, w, h = rect
    subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                    "-resize", "400%", "-colorspace", "Gray", "-normalize", out], check=True)
    return subprocess.run(["tesseract", out, "-", "--psm", "7" if line else "6"],
                          capture_output=True, text=True).stdout


def letters(text):
    return "".join(c for c in text.lower() if c.isalnum())


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def one_size(lexitile, size, shots):
    import qtdrive
    failures = []
    work = tempfile.mkdtemp(prefix="lexitile-screen-")
    config = os.path.join(work, "config")
    os.makedirs(config)
    if size != "classic":
        with open(os.path.join(config, "lexitile-extras.ini"), "w") as extras:
            extras.write("cardsize=%s\r\n" % size)
    env = {"XDG_CONFIG_HOME": config, "HOME": work}
    with qtdrive.Session([lexitile], size="%dx%d" % SCREEN, env=env, cwd=work) as s:
        s.wait_for(lambda: any(w.name == CARD for w in s.windows()), 10, what="the card")
        assert s.checked("Options > Card size > " + size.capitalize()), "the size's check mark"
        s.click("Random Word")
        # The richness is in the field's description once the candidate words are read.
        field = s.find("Words possible")
        s.wait_for(lambda: re.match(r"\d+ words?, \d+ points? possible", field.description),
                   60, what="the richness")
        whole = field.description
        s.menu("File > Help > Host help")
        s.menu("File > Results...")
        time.sleep(0.5)
        png = os.path.join(shots, "card-%s.png" % size)
        s.screenshot(png)
        windows = {w.name: w.rect for w in s.windows()}
        card = windows[CARD]

        # Every caption reads whole where its control is: a cut first letter, or a cut end,
        # reads wrong. Spaces are where OCR errs most; the letters must all be there.
        for caption in CAPTIONS:
            # The label's text keeps the trailing space of "Minutes allowed ".
            widget = s.find(caption + "*" if caption == "Minutes allowed" else caption,
                            role=("label", "push button"))
            x, y, w, h = widget.rect
            read = ocr(png, (x - 2, y - 1, w + 4, h + 2), os.path.join(work, "caption.png"),
                       line=True)
            if letters(caption) not in letters(read):
                failures.append("%s: %r reads %r on the card" % (size, caption, read.strip()))
        # The status text whole, at every size; the richness's number whole beside it, never an
        # ellipsis after it.
        number = whole.split(" ")[0]
        bar = (card[0], card[1] + card[3] - max(24, card[3] // 20), card[2],
               max(24, card[3] // 20))
        status = " ".join(ocr(png, bar, os.path.join(work, "bar.png")).split())
        if not re.search(r"\b%s words?\b" % number, status):
            failures.append("%s: the richness does not read \"%s words\": %r" %
                            (size, number, status))
        if re.search(r"%s\s*(\.\.\.|…)" % number, status):
            failures.append("%s: an ellipsis after the number: %r" % (size, status))
        said = s.find("Select a word*", role="label").name
        if letters(said) not in letters(status):
            failures.append("%s: the status text %r is cut: %r" % (size, said, status))

        # The windows lie in free room: none over another, all on the screen.
        names = list(windows)
        for name, rect in windows.items():
            x, y, w, h = rect
            if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
                failures.append("%s: %s %s is not on the screen" % (size, name, rect))
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                if overlaps(windows[a], windows[b]):
                    failures.append("%s: %s %s lies over %s %s" %
                                    (size, a, windows[a], b, windows[b]))
        if len(windows) < 4:
            failures.append("%s: expected the card and three windows, saw %s" % (size, names))
        print("%s: card %s; %s; status bar reads %r" % (size, card, windows, status))
    return failures


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--size":
        _, _, size, lexitile, shots = sys.argv
        failures = one_size(lexitile, size, shots)
        for failure in failures:
            print("FAIL " + failure)
        return 1 if failures else 0
    lexitile = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lexitile-shots-")
    os.makedirs(shots, exist_ok=True)
    status = 0
    for size in SIZES:
        status |= subprocess.run([sys.executable, __file__, "--size", size, lexitile,
                                  shots]).returncode
    print("screenshots in " + shots)
    return status


if __name__ == "__main__":
    sys.exit(main())
