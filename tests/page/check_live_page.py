#!/usr/bin/python3
"""The live page in a real browser against the real program: the card runs on a virtual
screen (Xvfb, driven through qtdrive) with the live page on; headless Chromium opens it twice,
as a 1920x1080 overlay (a stream's browser source) and at a 400 px phone's width, and follows
a whole one-minute round: the grid, the clock counting down, the answered count rising, the
scores, tonight's chart and what was possible. A player named like markup must show as plain
text. The card is then closed and started again while the pages stay open: they say
"Waiting for the host" and come back by themselves. Screenshots go to FOLDER.

    check_live_page.py LEXITILE FOLDER
"""
import asyncio
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "screen"))
import qtdrive  # noqa: E402

import aiohttp  # noqa: E402

HOSTILE = "<img src=x onerror=alert(1)>"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """Headless Chromium spoken to over its DevTools protocol."""

    def __init__(self, shots):
        self.shots = shots
        self.profile = tempfile.mkdtemp(prefix="lexitile-chromium-")
        self.port = free_port()
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--disable-renderer-backgrounding",
             "--disable-background-timer-throttling", "--disable-backgrounding-occluded-windows",
             "--user-data-dir=" + self.profile,
             "--remote-debugging-port=%d" % self.port, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.session = None
        self.pages = {}
        self.ids = 0

    async def start(self):
        self.session = aiohttp.ClientSession()
        for _ in range(100):
            try:
                async with self.session.get("http://127.0.0.1:%d/json/version" % self.port) as r:
                    await r.json()
                    return
            except aiohttp.ClientError:
                await asyncio.sleep(0.1)
        raise RuntimeError("Chromium did not start")

    async def open(self, name, url, width, height):
        async with self.session.put("http://127.0.0.1:%d/json/new?about:blank" % self.port) as r:
            target = await r.json()
        ws = await self.session.ws_connect(target["webSocketDebuggerUrl"], max_msg_size=0)
        self.pages[name] = ws
        await self.call(name, "Emulation.setDeviceMetricsOverride",
                        {"width": width, "height": height, "deviceScaleFactor": 1,
                         "mobile": width < 600})
        await self.call(name, "Page.enable")
        await self.call(name, "Runtime.enable")
        await self.call(name, "Page.navigate", {"url": url})

    async def call(self, name, method, params=None):
        ws = self.pages[name]
        self.ids += 1
        mine = self.ids
        await ws.send_json({"id": mine, "method": method, "params": params or {}})
        while True:
            message = await asyncio.wait_for(ws.receive_json(), 20)
            if message.get("id") == mine:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if message.get("method") == "Page.javascriptDialogOpening":
                raise RuntimeError("the page ran a script it was sent: %s" % message)

    async def read(self, name, expression):
        result = await self.call(name, "Runtime.evaluate",
                                 {"expression": expression, "returnByValue": True})
        return result.get("result", {}).get("value")

    async def seen(self, name):
        """What a person sees on the page, section by section."""
        return await self.read(name, """(() => {
            const text = (s) => { const e = document.querySelector(s);
                                  return e && !e.closest('[hidden]') ? e.textContent : null; };
            return {status: text('#status'), round: text('#round'), host: text('#host'),
                    grid: text('#grid'), clock: text('#clock'), answered: text('#answered'),
                    scores: text('#scores'), tonight: text('#tonight'), leaders: text('#leaders'),
                    possible: text('#possible'), images: document.images.length,
                    chartLines: document.querySelectorAll('#tonight polyline').length,
                    scrolls: document.documentElement.scrollHeight >
                             document.documentElement.clientHeight,
                    background: getComputedStyle(document.body).backgroundColor};
        })()""")

    async def shot(self, name, file):
        await self.call(name, "Page.bringToFront")
        result = await self.call(name, "Page.captureScreenshot", {"format": "png"})
        path = os.path.join(self.shots, file)
        with open(path, "wb") as out:
            out.write(base64.b64decode(result["data"]))
        return path

    async def close(self):
        for ws in self.pages.values():
            await ws.close()
        await self.session.close()
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.profile, ignore_errors=True)


async def wait_for(predicate, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = await predicate()
        if value:
            return value
        await asyncio.sleep(0.25)
    raise AssertionError("timed out waiting for " + what)


async def follow_round(lexitile, shots, failures):
    work = tempfile.mkdtemp(prefix="lexitile-live-")
    config = os.path.join(work, "config")
    os.makedirs(config)
    port = free_port()
    with open(os.path.join(config, "lexitile-live.ini"), "w") as ini:
        ini.write("[live]\non=true\nport=%d\nnetwork=false\n" % port)
    env = {"XDG_CONFIG_HOME": config, "HOME": work}
    base = "http://127.0.0.1:%d/" % port
    browser = Browser(shots)
    await browser.start()
    try:
        await _follow(lexitile, browser, env, base, failures)
    finally:
        await browser.close()
        shutil.rmtree(work, ignore_errors=True)


async def _follow(lexitile, browser, env, base, failures):
    work = env["HOME"]

    def check(condition, text):
        if not condition:
            failures.append(text)

    with qtdrive.Session([lexitile], size="1400x900", env=env, cwd=work) as s:
        s.wait_for(lambda: any(w.name == "Practice world" for w in s.windows()), 15,
                   what="the practice world")
        await browser.open("overlay", base + "?overlay=1", 1920, 1080)
        await browser.open("phone", base, 400, 860)
        for page in ("overlay", "phone"):
            await wait_for(lambda: browser.seen(page), 10, "the page")
            seen = await wait_for(
                lambda: _status(browser, page, "Next round soon"), 10, "Next round soon")
            check(seen["host"] == "Hosted by Host", "%s before the round: %r" % (page, seen))
        await browser.shot("phone", "live-phone-before.png")

        s.choose("5", "1")
        s.click("Random Word")
        s.click("Show Word")
        seen = await wait_for(lambda: _phase(browser, "phone", "clock"), 30, "the round")
        grid = seen["grid"]
        check(len(grid) == 9 and grid.isupper(), "the grid: %r" % seen)
        first_clock = seen["clock"]
        # A player of our own, named like markup.
        s.type("Player name", HOSTILE)
        s.type("Message", "tin tint")
        s.click("ESP to host")
        s.click("Send", role="push button")
        await asyncio.sleep(3)
        clock_later = (await browser.seen("phone"))["clock"]
        check(clock_later != first_clock, "the clock stood at %s" % first_clock)
        answered = await wait_for(
            lambda: _answered(browser, "overlay", 2), 40, "the answered count rising")
        await browser.shot("overlay", "live-overlay-round.png")
        await browser.shot("phone", "live-phone-round.png")
        overlay = await browser.seen("overlay")
        check(not overlay["scrolls"], "the overlay scrolls")
        check(overlay["background"] == "rgba(0, 0, 0, 0)", "overlay background %s"
              % overlay["background"])
        check(answered["grid"] == grid, "the overlay's grid differs")

        seen = await wait_for(lambda: _phase(browser, "phone", "scores"), 90, "the scores")
        await asyncio.sleep(2)
        seen = await wait_for(lambda: _phase(browser, "phone", "possible"), 30,
                              "what was possible")
        check(HOSTILE in (seen["scores"] or ""), "the hostile name not shown as text: %r" % seen)
        check(seen["images"] == 0, "an image came from a name")
        check(seen["chartLines"] >= 1, "no line in tonight's chart")
        check("words" in seen["possible"], "what was possible: %r" % seen["possible"])
        await browser.shot("phone", "live-phone-results.png")
        await browser.shot("overlay", "live-overlay-scores.png")
        seen = await wait_for(lambda: _phase(browser, "overlay", "possible"), 30,
                              "the overlay turning to what was possible")
        await browser.shot("overlay", "live-overlay-possible.png")

        # The card closes and starts again: the pages wait, then follow it by themselves.
        s.restart()
        await wait_for(lambda: _status(browser, "phone", "Waiting for the host"), 15,
                       "Waiting for the host")
        # Tonight holds a round now: the card asks first whether to carry the game on.
        box = s.dialog(timeout=15)
        if box and box["title"] == "Welcome back":
            s.answer("Yes")
        s.wait_for(lambda: any(w.name == "Practice world" for w in s.windows()), 15,
                   what="the practice world again")
        await wait_for(lambda: _status(browser, "phone", "Next round soon"), 20,
                       "the page back after the restart")
        await browser.shot("phone", "live-phone-restarted.png")


async def _status(browser, page, text):
    seen = await browser.seen(page)
    return seen if seen and seen["status"] == text else None


async def _phase(browser, page, section):
    seen = await browser.seen(page)
    return seen if seen and seen[section] else None


async def _answered(browser, page, least):
    seen = await browser.seen(page)
    if seen and seen["answered"] and int(seen["answered"].split()[-1]) >= least:
        return seen
    return None


def main():
    lexitile, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    failures = []
    asyncio.run(follow_round(lexitile, shots, failures))
    for failure in failures:
        print("FAIL:", failure)
    print("%d passed, %d failed" % (0 if failures else 1, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
