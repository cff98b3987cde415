#!/usr/bin/env python3
"""A stand-in for Discord on loopback, for the card's tests: the gateway (version 10, JSON) and
the HTTP routes the card uses, with the documented payloads, sequence numbers, heartbeats,
resume, close codes, rate-limit headers and 429s. Test-only routes under /test/ let scripted
players answer and let a test break things on purpose.

Usage: discord_standin.py --token TOKEN [--heartbeat-ms N] [--bucket-limit N]
Prints "PORT <n>" once it listens on 127.0.0.1, then serves until killed or its parent dies.
"""
import argparse
import asyncio
import itertools
import json
import os
import sys
import time

from aiohttp import WSCloseCode, WSMsgType, web

GUILD_ID = "100000000000000001"
CHANNEL_ID = "100000000000000011"
RULES_ID = "100000000000000012"
VOICE_ID = "100000000000000013"
HIDDEN_ID = "100000000000000014"
BOTS_ID = "100000000000000015"
ROLE_ID = "100000000000000002"  # the role Discord gives the bot when it joins
BOT_ID = "200000000000000001"
APP_ID = "200000000000000001"
OWNER_ID = "300000000000000001"
PRIVILEGED = (1 << 1) | (1 << 8) | (1 << 15)
VIEW, SEND = 1 << 10, 1 << 11
INTERACTION_SECONDS = 3.0

_ids = itertools.count(400000000000000001)


def snowflake():
    return str(next(_ids))


class Session:
    def __init__(self):
        self.id = snowflake()
        self.seq = 0
        self.events = []  # (seq, payload) for replay on resume
        self.ws = None
        self.dropped = False


class StandIn:
    def __init__(self, token, heartbeat_ms, bucket_limit):
        self.token = token
        self.heartbeat_ms = heartbeat_ms
        self.bucket_limit = bucket_limit
        self.port = 0
        self.sessions = {}
        self.current = None
        self.ack = True
        self.storm = 0
        self.identifies = 0
        self.resumes = 0
        self.heartbeats = 0
        self.connects = 0
        self.replay_extra = 0
        self.post_delay = 0.0  # seconds each message post takes, as a slow network's
        self.on_message = None  # {"trigger", "user", "words"}: a player answers on seeing it
        self.arrived = {}  # channel id -> [(monotonic seconds, content)]
        self.message_posts = 0
        self.messages = {}  # channel id -> [content]
        self.responses = {}  # interaction id -> {...}
        self.interactions = {}  # id -> {token, at, answered}
        self.commands = []
        # user id -> member; the bot's own is told only when asked for, as GUILD_CREATE need not
        self.members = {BOT_ID: {"user": {"id": BOT_ID, "username": "Lexi", "bot": True},
                                 "roles": [ROLE_ID], "nick": None}}
        self.bucket = {}  # route -> [remaining, reset_at]
        self.problems = []  # what the card did that Discord would refuse

    # -- the gateway -------------------------------------------------------------------
    async def gateway(self, request):
        ws = web.WebSocketResponse(heartbeat=None, autoping=True)
        await ws.prepare(request)
        ws.lexi_transport = request.transport
        self.connects += 1
        if request.query.get("v") != "10" or request.query.get("encoding") != "json":
            self.problems.append("gateway query " + request.query_string)
        await ws.send_json({"op": 10, "d": {"heartbeat_interval": self.heartbeat_ms}, "s": None, "t": None})
        session = None
        try:
            async for msg in ws:
                if msg.type != WSMsgType.TEXT:
                    continue
                payload = json.loads(msg.data)
                op, d = payload.get("op"), payload.get("d")
                if op == 1:
                    self.heartbeats += 1
                    if session is not None and d != (session.seq or None) and d != session.seq:
                        self.problems.append("heartbeat seq %r, last %r" % (d, session.seq))
                    if self.ack:
                        await ws.send_json({"op": 11, "d": None, "s": None, "t": None})
                elif op == 2:
                    if d.get("token") != self.token:
                        await ws.close(code=4004, message=b"Authentication failed.")
                        break
                    if d.get("intents", 0) & PRIVILEGED:
                        await ws.close(code=4014, message=b"Disallowed intent(s).")
                        break
                    self.identifies += 1
                    session = Session()
                    self.sessions[session.id] = session
                    self.attach(session, ws)
                    await self.dispatch(session, "READY", {
                        "v": 10,
                        "user": {"id": BOT_ID, "username": "Lexi", "global_name": None,
                                 "discriminator": "0", "bot": True},
                        "guilds": [{"id": GUILD_ID, "unavailable": True}],
                        "session_id": session.id,
                        "resume_gateway_url": "ws://127.0.0.1:%d/resume" % self.port,
                        "application": {"id": APP_ID, "flags": 0},
                    })
                    await self.dispatch(session, "GUILD_CREATE", self.guild())
                elif op == 6:
                    if d.get("token") != self.token:
                        await ws.close(code=4004, message=b"Authentication failed.")
                        break
                    old = self.sessions.get(d.get("session_id"))
                    if old is None:
                        await ws.send_json({"op": 9, "d": False, "s": None, "t": None})
                        continue
                    self.resumes += 1
                    session = old
                    self.attach(session, ws)
                    # Discord may send an event twice: replay_extra sends some again.
                    last = max(0, (d.get("seq") or 0) - self.replay_extra)
                    for seq, event in session.events:
                        if seq > last:
                            await ws.send_json(event)
                    await self.dispatch(session, "RESUMED", {})
                else:
                    await ws.close(code=4001, message=b"Unknown opcode.")
                    break
        finally:
            if session is not None and session.ws is ws:
                session.ws = None
        if ws.close_code in (1000, 1001) and session is not None and session.ws is None \
                and not session.dropped:
            # A bot that closes normally ends its session.
            self.sessions.pop(session.id, None)
        return ws

    def attach(self, session, ws):
        if self.current is not None and self.current.ws is not None and self.current.ws is not ws:
            asyncio.ensure_future(self.current.ws.close(code=4000))
        session.ws = ws
        session.dropped = False
        session.transport = ws.lexi_transport
        self.current = session

    async def dispatch(self, session, name, data):
        session.seq += 1
        event = {"op": 0, "d": data, "s": session.seq, "t": name}
        session.events.append((session.seq, event))
        if session.ws is not None and not session.ws.closed:
            try:
                await session.ws.send_json(event)
            except ConnectionResetError:
                pass

    async def to_bot(self, name, data):
        if self.current is None:
            raise web.HTTPConflict(text="the bot is not connected")
        await self.dispatch(self.current, name, data)

    def guild(self):
        everyone = {"id": GUILD_ID, "name": "@everyone", "permissions": str(VIEW | SEND), "position": 0}
        def text(cid, name, position, overwrites=()):
            return {"id": cid, "type": 0, "guild_id": GUILD_ID, "name": name, "position": position,
                    "permission_overwrites": list(overwrites)}
        return {
            "id": GUILD_ID, "name": "Word Games", "owner_id": OWNER_ID, "unavailable": False,
            "roles": [everyone, {"id": ROLE_ID, "name": "Lexi", "permissions": "0", "position": 1,
                                 "managed": True}],
            "members": [],
            "channels": [
                text(CHANNEL_ID, "lexitile", 1),
                text(RULES_ID, "rules", 0, [{"id": GUILD_ID, "type": 0, "allow": "0", "deny": str(SEND)}]),
                {"id": VOICE_ID, "type": 2, "guild_id": GUILD_ID, "name": "Lounge", "position": 2,
                 "permission_overwrites": []},
                text(HIDDEN_ID, "staff", 3, [{"id": GUILD_ID, "type": 0, "allow": "0", "deny": str(VIEW)}]),
                # Seen by the bot through its role alone.
                text(BOTS_ID, "lexi-only", 4, [{"id": GUILD_ID, "type": 0, "allow": "0", "deny": str(VIEW)},
                                               {"id": ROLE_ID, "type": 0, "allow": str(VIEW), "deny": "0"}]),
            ],
        }

    # -- HTTP API ----------------------------------------------------------------------
    def authorised(self, request, bot=True):
        agent = request.headers.get("User-Agent", "")
        if not agent.startswith("DiscordBot ("):
            self.problems.append("user agent " + agent)
        if bot and request.headers.get("Authorization") != "Bot " + self.token:
            raise web.HTTPUnauthorized(text=json.dumps({"message": "401: Unauthorized", "code": 0}),
                                       content_type="application/json")

    def limited(self, route):
        """The route's bucket: X-RateLimit-* headers, or a 429 when it is spent."""
        now = time.monotonic()
        remaining, reset_at = self.bucket.get(route, (self.bucket_limit, now + 1.0))
        if now >= reset_at:
            remaining, reset_at = self.bucket_limit, now + 1.0
        headers = {"X-RateLimit-Limit": str(self.bucket_limit),
                   "X-RateLimit-Bucket": "b-" + route.replace("/", "-"),
                   "X-RateLimit-Reset": "%.3f" % (time.time() + reset_at - now),
                   "X-RateLimit-Reset-After": "%.3f" % (reset_at - now),
                   "X-RateLimit-Scope": "user"}
        if remaining <= 0:
            self.problems.append("request over the bucket's limit on " + route)
            headers["X-RateLimit-Remaining"] = "0"
            body = {"message": "You are being rate limited.", "retry_after": round(reset_at - now, 3), "global": False}
            return web.json_response(body, status=429, headers=headers)
        remaining -= 1
        self.bucket[route] = (remaining, reset_at)
        headers["X-RateLimit-Remaining"] = str(remaining)
        return headers

    async def post_message(self, request):
        self.authorised(request)
        channel = request.match_info["channel"]
        self.message_posts += 1
        if self.storm > 0:
            self.storm -= 1
            glob = self.storm % 3 == 0
            headers = {"Retry-After": "1"}
            if glob:
                headers["X-RateLimit-Global"] = "true"
                headers["X-RateLimit-Scope"] = "global"
            return web.json_response({"message": "You are being rate limited.", "retry_after": 0.15,
                                      "global": glob}, status=429, headers=headers)
        if self.post_delay:
            await asyncio.sleep(self.post_delay)
        limit = self.limited("channels/" + channel + "/messages")
        if isinstance(limit, web.Response):
            return limit
        body = await request.json()
        content = body.get("content", "")
        if len(content) > 2000:
            return web.json_response({"message": "Invalid Form Body", "code": 50035}, status=400, headers=limit)
        if body.get("allowed_mentions") != {"parse": []}:
            self.problems.append("a message that may ping: %r" % body.get("allowed_mentions"))
        if channel != CHANNEL_ID and not channel.startswith("5"):
            return web.json_response({"message": "Missing Permissions", "code": 50013}, status=403, headers=limit)
        self.messages.setdefault(channel, []).append(content)
        self.arrived.setdefault(channel, []).append((time.monotonic(), content))
        watch = self.on_message
        if watch and watch["trigger"] in content:
            # The player answers the moment the line reaches the channel.
            self.on_message = None
            await self.interaction(watch["user"], watch.get("nick"), watch["words"])
        message = {"id": snowflake(), "channel_id": channel, "content": content, "type": 0,
                   "author": {"id": BOT_ID, "username": "Lexi", "bot": True}}
        if channel.startswith("5") and self.current is not None:
            # A bot hears its own direct messages.
            await self.dispatch(self.current, "MESSAGE_CREATE", message)
        return web.json_response(message, headers=limit)

    async def callback(self, request):
        self.authorised(request, bot=False)
        iid, token = request.match_info["id"], request.match_info["token"]
        known = self.interactions.get(iid)
        if known is None or known["token"] != token:
            return web.json_response({"message": "Unknown interaction", "code": 10062}, status=404)
        if known["answered"]:
            return web.json_response({"message": "Interaction has already been acknowledged.",
                                      "code": 40060}, status=400)
        late = time.monotonic() - known["at"] > INTERACTION_SECONDS
        if late:
            return web.json_response({"message": "Unknown interaction", "code": 10062}, status=404)
        body = await request.json()
        known["answered"] = True
        self.responses[iid] = {"type": body.get("type"), "data": body.get("data", {}),
                               "ms": (time.monotonic() - known["at"]) * 1000}
        return web.Response(status=204)

    async def command(self, request):
        self.authorised(request)
        body = await request.json()
        body.update({"id": snowflake(), "application_id": request.match_info["app"],
                     "guild_id": request.match_info["guild"]})
        self.commands = [c for c in self.commands if c["name"] != body["name"]] + [body]
        return web.json_response(body, status=201)

    async def member(self, request):
        self.authorised(request)
        found = self.members.get(request.match_info["user"])
        if found is None:
            return web.json_response({"message": "Unknown Member", "code": 10007}, status=404)
        return web.json_response(found)

    # -- what a test does ------------------------------------------------------------
    async def t_interaction(self, request):
        body = await request.json()
        iid = await self.interaction(body["user"], body.get("nick"), body["words"],
                                     body.get("dm", False), body.get("command", "answer"),
                                     body.get("channel", CHANNEL_ID), body.get("locale"))
        return web.json_response({"id": iid})

    async def interaction(self, user, nick, words, dm=False, command="answer", channel=CHANNEL_ID,
                          locale=None):
        iid, token = snowflake(), "itoken-" + snowflake()
        payload = {"id": iid, "application_id": APP_ID, "type": 2, "token": token, "version": 1,
                   "channel_id": channel,
                   "data": {"id": snowflake(), "name": command, "type": 1,
                            "options": [{"name": "words", "type": 3, "value": words}]}}
        if locale:
            payload["locale"] = locale  # the player's own language, as Discord tells it
        if dm:
            payload["user"] = user
        else:
            member = {"user": user, "nick": nick, "roles": []}
            self.members[user["id"]] = member
            payload["guild_id"] = GUILD_ID
            payload["member"] = member
        self.interactions[iid] = {"token": token, "at": time.monotonic(), "answered": False}
        await self.to_bot("INTERACTION_CREATE", payload)
        return iid

    async def t_burst(self, request):
        """So many players answer with /answer at the same moment."""
        body = await request.json()
        ids = []
        for n in range(body["count"]):
            user = {"id": "61%016d" % (body.get("first", 0) + n), "username": "p%d" % (body.get("first", 0) + n)}
            iid, token = snowflake(), "itoken-" + snowflake()
            member = {"user": user, "nick": None, "roles": []}
            self.interactions[iid] = {"token": token, "at": time.monotonic(), "answered": False}
            ids.append(iid)
            await self.to_bot("INTERACTION_CREATE", {
                "id": iid, "application_id": APP_ID, "type": 2, "token": token, "version": 1,
                "channel_id": CHANNEL_ID, "guild_id": GUILD_ID, "member": member,
                "data": {"id": snowflake(), "name": "answer", "type": 1,
                         "options": [{"name": "words", "type": 3, "value": body["words"]}]}})
        return web.json_response({"ids": ids})

    async def t_dm(self, request):
        body = await request.json()
        user = body["user"]
        mid = snowflake()
        message = {"id": mid, "channel_id": "5" + user["id"][1:], "content": body["content"],
                   "type": 0, "author": user}
        await self.to_bot("MESSAGE_CREATE", message)
        return web.json_response({"id": mid})

    async def t_member(self, request):
        body = await request.json()
        self.members[body["user"]["id"]] = {"user": body["user"], "nick": body.get("nick"), "roles": []}
        return web.json_response({})

    async def t_drop(self, request):
        body = await request.json() if request.can_read_body else {}
        session = self.current
        if session is not None and session.ws is not None:
            ws = session.ws
            session.ws = None
            session.dropped = True
            if "code" in body:
                # The close frame straight from the writer: the handler's own loop would
                # answer a close from here with 1000.
                await ws._writer.close(body["code"], b"")
                session.transport.close()
            else:
                # Gone without a word, as a broken network leaves it.
                session.transport.abort()
        return web.json_response({})

    async def t_set(self, request):
        body = await request.json()
        if "ack" in body:
            self.ack = body["ack"]
        if "replay_extra" in body:
            self.replay_extra = body["replay_extra"]
        if body.get("forget_sessions"):
            self.sessions.clear()
        if "post_delay" in body:
            self.post_delay = body["post_delay"]
        if "on_message" in body:
            self.on_message = body["on_message"]
        if "storm" in body:
            self.storm = body["storm"]
        return web.json_response({})

    async def t_state(self, request):
        return web.json_response({
            "connects": self.connects, "identifies": self.identifies, "resumes": self.resumes, "heartbeats": self.heartbeats,
            "connected": self.current is not None and self.current.ws is not None,
            "message_posts": self.message_posts, "messages": self.messages,
            "responses": self.responses,
            "arrived": {k: [[t, c] for t, c in v] for k, v in self.arrived.items()}, "commands": self.commands, "problems": self.problems})


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--token", required=True)
    parser.add_argument("--heartbeat-ms", type=int, default=41250)
    parser.add_argument("--bucket-limit", type=int, default=5)
    args = parser.parse_args()
    stand_in = StandIn(args.token, args.heartbeat_ms, args.bucket_limit)
    app = web.Application()
    app.add_routes([
        web.get("/gateway", stand_in.gateway),
        web.get("/resume", stand_in.gateway),
        web.post("/api/v10/channels/{channel}/messages", stand_in.post_message),
        web.post("/api/v10/interactions/{id}/{token}/callback", stand_in.callback),
        web.post("/api/v10/applications/{app}/guilds/{guild}/commands", stand_in.command),
        web.get("/api/v10/guilds/{guild}/members/{user}", stand_in.member),
        web.post("/test/interaction", stand_in.t_interaction),
        web.post("/test/dm", stand_in.t_dm),
        web.post("/test/burst", stand_in.t_burst),
        web.post("/test/member", stand_in.t_member),
        web.post("/test/drop", stand_in.t_drop),
        web.post("/test/set", stand_in.t_set),
        web.get("/test/state", stand_in.t_state),
    ])
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    stand_in.port = site._server.sockets[0].getsockname()[1]
    print("PORT %d" % stand_in.port, flush=True)
    parent = os.getppid()
    # Ends with the test that started it, whatever happened to the test.
    while os.getppid() == parent:
        await asyncio.sleep(0.5)


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
