#!/usr/bin/python3
"""The card on a real (virtual) screen: the real program under Xvfb, read through its
accessibility tree and, for what a person can actually read, by OCR of a screenshot.

For each card size (Classic, Large, Larger): every caption reads whole, the status text reads
whole with the richness's number whole beside it, and the windows the card opens (the practice
world, Help, the results window) lie on the screen, beside the card and beside each other where
the screen has room. In English (LANG=en_US.UTF-8) on a 1600x1000 screen, and in German
(LANG=de_DE.UTF-8, read by Tesseract's German) on a laptop's 1366x768.

    check_card_screen.py LEXITILE [FOLDER_FOR_SCREENSHOTS]

Each run is a process of its own (the accessibility bus binds once per process). Uses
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

SIZES = ("classic", "large", "larger")
CARD = "Corvane Lexitile Version 1.0"
# What each language's card reads, and the screen it is checked on.
LANGUAGES = {
    "en": {
        "env": {"LANG": "en_US.UTF-8", "LANGUAGE": "en"},
        "tesseract": "eng",
        "screen": (1600, 1000),
        "captions": ("Lexitile", "Chosen Word", "Rejumble", "Check", "Show Word", "Random Word",
                     "Delete Word", "Add Word", "Minutes allowed", "Scores this round",
                     "Scores so far"),
        "minutes": "Minutes allowed",
        "random": "Random Word",
        "sizes": "Options > Card size > ",
        "size names": {"classic": "Classic", "large": "Large", "larger": "Larger"},
        "help": "File > Help > Host help",
        "results": "File > Results...",
        "possible": "Words possible",
        "richness": r"\d+ words?, \d+ points? possible",
        "words": r"words?",
        "select": "Select a word*",
    },
    "de": {
        "env": {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"},
        "tesseract": "deu",
        "screen": (1366, 768),
        "captions": ("Lexitile", "Gewähltes Wort", "Mischen", "Prüfen", "Wort zeigen",
                     "Zufallswort", "Löschen", "Hinzufügen", "Minuten", "Punkte dieser Runde",
                     "Punkte bisher"),
        "minutes": "Minuten",
        "random": "Zufallswort",
        "sizes": "Optionen > Kartengröße > ",
        "size names": {"classic": "Klassisch", "large": "Groß", "larger": "Größer"},
        "help": "Datei > Hilfe > Hilfe für Gastgeber",
        "results": "Datei > Ergebnisse...",
        "possible": "Mögliche Wörter",
        "richness": r"\d+ (Wort|Wörter), \d+ Punkte? möglich",
        "words": r"(Wort|Wörter)",
        "select": "Wähle ein Wort*",
    },
}


def ocr(png, rect, out, line=False, language="eng"):
    """The text of a region of the screenshot, enlarged for Tesseract."""
    x, y, w, h = rect
    subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                    "-resize", "400%", "-colorspace", "Gray", "-normalize", out], check=True)
    return subprocess.run(["tesseract", out, "-", "-l", language, "--psm", "7" if line else "6"],
                          capture_output=True, text=True).stdout


def letters(text):
    return "".join(c for c in text.lower() if c.isalnum())


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def one_size(lexitile, size, shots, language):
    import qtdrive
    texts = LANGUAGES[language]
    screen = texts["screen"]
    failures = []
    work = tempfile.mkdtemp(prefix="lexitile-screen-")
    config = os.path.join(work, "config")
    os.makedirs(config)
    if size != "classic":
        with open(os.path.join(config, "lexitile-extras.ini"), "w") as extras:
            extras.write("cardsize=%s\r\n" % size)
    env = {"XDG_CONFIG_HOME": config, "HOME": work, "LC_ALL": "", "LC_MESSAGES": ""}
    env.update(texts["env"])
    size_name = texts["size names"][size]
    with qtdrive.Session([lexitile], size="%dx%d" % screen, env=env, cwd=work) as s:
        s.wait_for(lambda: any(w.name == CARD for w in s.windows()), 10, what="the card")
        assert s.checked(texts["sizes"] + size_name), "the size's check mark"
        s.click(texts["random"])
        # The richness is in the field's description once the candidate words are read.
        field = s.find(texts["possible"])
        s.wait_for(lambda: re.match(texts["richness"], field.description), 60,
                   what="the richness")
        whole = field.description
        s.menu(texts["help"])
        s.menu(texts["results"])
        time.sleep(0.5)
        png = os.path.join(shots, "card-%s-%s.png" % (language, size))
        s.screenshot(png)
        windows = {w.name: w.rect for w in s.windows()}
        card = windows[CARD]

        # Every caption reads whole where its control is: a cut first letter, or a cut end,
        # reads wrong. Spaces are where OCR errs most; the letters must all be there.
        for caption in texts["captions"]:
            # The label's text keeps the trailing space of "Minutes allowed ".
            widget = s.find(caption + "*" if caption == texts["minutes"] else caption,
                            role=("label", "push button"))
            x, y, w, h = widget.rect
            read = ocr(png, (x - 2, y - 1, w + 4, h + 2), os.path.join(work, "caption.png"),
                       line=True, language=texts["tesseract"])
            if letters(caption) not in letters(read):
                failures.append("%s: %r reads %r on the card" % (size, caption, read.strip()))
        # The status text whole, at every size; the richness's number whole beside it, never an
        # ellipsis after it.
        number = whole.split(" ")[0]
        bar = (card[0], card[1] + card[3] - max(24, card[3] // 20), card[2],
               max(24, card[3] // 20))
        status = " ".join(ocr(png, bar, os.path.join(work, "bar.png"),
                              language=texts["tesseract"]).split())
        if not re.search(r"\b%s %s\b" % (number, texts["words"]), status):
            failures.append("%s: the richness does not read \"%s %s\": %r" %
                            (size, number, texts["words"], status))
        if re.search(r"%s\s*(\.\.\.|…)" % number, status):
            failures.append("%s: an ellipsis after the number: %r" % (size, status))
        said = s.find(texts["select"], role="label").name
        if letters(said) not in letters(status):
            failures.append("%s: the status text %r is cut: %r" % (size, said, status))

        # The windows lie on the screen, and in free room where the screen has it (a laptop's
        # has none for three windows beside the largest card).
        names = list(windows)
        for name, rect in windows.items():
            x, y, w, h = rect
            if x < 0 or y < 0 or x + w > screen[0] or y + h > screen[1]:
                failures.append("%s: %s %s is not on the screen" % (size, name, rect))
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                if screen == (1600, 1000) and overlaps(windows[a], windows[b]):
                    failures.append("%s: %s %s lies over %s %s" %
                                    (size, a, windows[a], b, windows[b]))
        if len(windows) < 4:
            failures.append("%s: expected the card and three windows, saw %s" % (size, names))
        print("%s %s: card %s; %s; status bar reads %r" %
              (language, size, card, windows, status))
    return failures


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--size":
        _, _, size, language, lexitile, shots = sys.argv
        failures = one_size(lexitile, size, shots, language)
        for failure in failures:
            print("FAIL " + failure)
        return 1 if failures else 0
    lexitile = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lexitile-shots-")
    os.makedirs(shots, exist_ok=True)
    status = 0
    for language in LANGUAGES:
        for size in SIZES:
            status |= subprocess.run([sys.executable, __file__, "--size", size, language,
                                      lexitile, shots]).returncode
    print("screenshots in " + shots)
    return status


if __name__ == "__main__":
    sys.exit(main())
