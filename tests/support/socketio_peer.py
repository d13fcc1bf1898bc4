"""A socket.io server or client that we did not write, driven over standard input and output.

    socketio_peer.py serve [PORT]    prints {"port": N} once it listens on loopback
    socketio_peer.py dial URL

Each event that arrives is printed as a JSON line {"event": ..., "args": [...]}; "connect" and "disconnect" too.
A line [event, data] on the input is emitted, and the line "drop" cuts every connection without a goodbye.
"""
import asyncio
import json
import sys

import socketio
from aiohttp import web


def report(**fields):
    print(json.dumps(fields, ensure_ascii=False), flush=True)


async def commands():
    reader = asyncio.StreamReader(limit=1 << 26)
    await asyncio.get_running_loop().connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while line := await reader.readline():
        yield json.loads(line)


async def serve(port):
    server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=1, max_http_buffer_size=1 << 26)
    transports = []

    def on_connect(sid, environ):
        transports.append(environ["aiohttp.request"].transport)
        report(event="connect", args=[environ["RAW_URI"]])

    server.on("connect", on_connect)
    server.on("disconnect", lambda sid: report(event="disconnect", args=[]))
    server.on("*", lambda event, sid, *args: report(event=event, args=args))

    app = web.Application()
    server.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    await web.TCPSite(runner, "127.0.0.1", port).start()
    report(port=runner.addresses[0][1])

    async for command in commands():
        if command == "drop":
            while transports:
                transports.pop().abort()
        else:
            await server.emit(*command)


async def dial(url):
    client = socketio.AsyncClient(reconnection=False)
    client.on("connect", lambda: report(event="connect", args=[]))
    client.on("disconnect", lambda: report(event="disconnect", args=[]))
    client.on("*", lambda event, *args: report(event=event, args=args))
    await client.connect(url, transports=["websocket"])
    async for command in commands():
        await client.emit(*command)


if sys.argv[1] == "serve":
    asyncio.run(serve(int(sys.argv[2]) if len(sys.argv) > 2 else 0))
else:
    asyncio.run(dial(sys.argv[2]))
