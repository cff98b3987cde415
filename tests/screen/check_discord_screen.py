#!/usr/bin/python3
"""A whole round on Discord through the real windows: the real program under Xvfb, driven over
its accessibility tree, against the loopback stand-in of Discord. The host pastes the bot's
token, connects, picks the channel, starts a one-minute round; scripted players answer with
/answer and by direct message. Checked: every answer acknowledged to its player, the letter
rows in a code block, the scores in the channel, and the token nowhere in the settings, the
working folder or what the program printed.

    check_discord_screen.py LEXITILE [FOLDER_FOR_SCREENSHOTS]

Uses qtdrive.py beside this file and ../integration/discord/discord_standin.py.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
STAND_IN = os.path.join(HERE, "..", "integration", "discord", "discord_standin.py")
CHANNEL = "100000000000000011"


def main():
    import qtdrive
    lexitile = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="lexitile-shots-")
    os.makedirs(shots, exist_ok=True)
    token = "MTA" + os.urandom(12).hex() + ".Gx." + os.urandom(16).hex()
    standin = subprocess.Popen(["/usr/bin/python3", STAND_IN, "--token", token],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    failures = []
    work = tempfile.mkdtemp(prefix="lexitile-discord-")
    try:
        port = int(standin.stdout.readline().split()[1])
        base = "http://127.0.0.1:%d" % port

        def call(path, body=None):
            data = None if body is None else json.dumps(body).encode()
            request = urllib.request.Request(base + path, data=data,
                                             headers={"Content-Type": "application/json"})
            with urllib.request.urlopen(request) as reply:
                return json.loads(reply.read() or b"{}")

        def channel():
            return call("/test/state")["messages"].get(CHANNEL, [])

        config = os.path.join(work, "config")
        os.makedirs(config)
        with open(os.path.join(config, "worldclient.ini"), "w") as ini:
            ini.write("client=discord\r\n")
        env = {"XDG_CONFIG_HOME": config, "HOME": work,
               "LEXITILE_DISCORD_GATEWAY": "ws://127.0.0.1:%d/gateway" % port,
               "LEXITILE_DISCORD_API": base + "/api/v10"}
        with qtdrive.Session([lexitile], size="1400x900", env=env, cwd=work) as s:
            state = lambda: s.find("Connection state").description
            s.wait_for(lambda: any(w.name == "Discord" for w in s.windows()), 15,
                       what="the Discord window")
            # A password field is not in the accessibility tree: its label's key reaches it.
            s.click("Bot token:")
            s.key("alt+t")
            s._xdo("type", "--delay", 2, "--", token)
            s.click("Connect", role="push button")
            s.wait_for(lambda: state().startswith("Connected as Lexi: choose a channel"), 15,
                       what="the bot connected")
            s.choose("(choose a channel)", "Word Games \u203a #lexitile")
            s.wait_for(lambda: state().startswith("In #lexitile on Word Games as Lexi"), 10,
                       what="the channel chosen")
            s.choose("5", "1")
            s.click("Random Word")
            s.click("Show Word")
            s.wait_for(lambda: any("```" in m for m in channel()), 20, what="the letters")
            rows = [line for m in channel() for line in m.split("\n") if line.startswith("\u00a0")]
            letters = "".join(r.replace("\u00a0", "") for r in rows[:3]).lower()
            have = Counter(letters)
            words = [w.strip() for w in open("/usr/share/dict/american-english")]
            words = [w for w in words if 3 <= len(w) <= 9 and w.isalpha() and w.islower()
                     and letters[4] in w and not Counter(w) - have]
            names = ["Ann", "Bob", "Cleo", "Ann", None, "Dee"]
            asked = []
            for i, nick in enumerate(names):
                user = {"id": "6000000000000%05d" % (i + 1), "username": "user%d" % (i + 1),
                        "global_name": None}
                mine = " ".join(words[i::6][:5]) or "none"
                if i == 5:
                    call("/test/member", {"user": user, "nick": nick})
                    call("/test/dm", {"user": user, "content": mine})
                else:
                    asked.append(call("/test/interaction",
                                      {"user": user, "nick": nick, "words": mine})["id"])
            time.sleep(2)
            s.screenshot(os.path.join(shots, "discord-round.png"))
            responses = call("/test/state")["responses"]
            for iid in asked:
                got = responses.get(iid, {})
                if not got.get("data", {}).get("content", "").endswith("for round 1."):
                    failures.append("answer %s acknowledged as %r" % (iid, got))
                if got.get("data", {}).get("flags") != 64:
                    failures.append("answer %s acknowledged where others see it" % iid)
            s.wait_for(lambda: any("Scores for Round 1" in m for m in channel()), 120,
                       what="the scores")
            time.sleep(2)
            s.screenshot(os.path.join(shots, "discord-scores.png"))
            state_now = call("/test/state")
            said = "\n".join(channel())
            scores = said[said.find("Scores for Round 1"):]
            for text in ("Hosted by Lexi", "Time is up"):
                if text not in said:
                    failures.append("the channel never showed %r" % text)
            # Players of the same score share a line; the second Ann is told apart.
            for name in ("Ann\\#0004", "Dee", "Bob"):
                if name not in scores:
                    failures.append("the scores never named %r: %r" % (name, scores))
            dms = [m for k, v in state_now["messages"].items() if k.startswith("5") for m in v]
            sent = len(words[5::6][:5]) or 1  # "none" when the grid gave this player nothing
            told = "Got 1 word for round 1." if sent == 1 else "Got %d words for round 1." % sent
            if dms != [told]:
                failures.append("the direct message was answered %r" % dms)
            if state_now["problems"]:
                failures.append("Discord would have refused: %r" % state_now["problems"])
            print("%d messages in the channel for the round:\n%s" % (len(channel()), said))
    except Exception as error:  # a failure to drive is a failure of the check
        failures.append(repr(error))
    finally:
        standin.kill()
        out, err = standin.communicate()
        if token in out + err:
            failures.append("the stand-in printed the token")
    for root, _, files in os.walk(work):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                if token.encode() in f.read():
                    failures.append("the token is in " + os.path.relpath(path, work))
    for failure in failures:
        print("FAIL " + failure)
    print("screenshots in " + shots)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
