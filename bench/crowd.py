"""A crowd of socket.io clients at the local server's chat port, all at once, on loopback.

    crowd.py BUILD_FOLDER [CLIENTS] [FIRST_PORT]

Starts build/<preset>/fablewick-server on a fresh data folder, opens CLIENTS connections (1,000 unless told)
that each ask for a WebSocket and wait for socket.io's first frame, and holds them open until every one has
been answered, closed, or has waited WAIT_S. Prints one JSON line: how many were answered, how many were closed
(the answer a client can act on by trying later), how many heard nothing, and the slowest time of each kind.
"""
import asyncio
import base64
import json
import os
import subprocess
import sys
import tempfile
import time

WAIT_S = 10.0


async def client(port, started):
    key = base64.b64encode(os.urandom(16)).decode()
    request = (f"GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
               f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
               "Sec-WebSocket-Version: 13\r\n\r\n").encode()
    writer = None
    try:
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        writer.write(request)
        await writer.drain()
        # The headers of the upgrade, then the first frame, which holds socket.io's "0{...}".
        headers = await reader.readuntil(b"\r\n\r\n")
        if b" 101 " not in headers.split(b"\r\n")[0]:
            return "closed", time.monotonic() - started, writer
        frame = await reader.readexactly(3)
        return ("answered" if frame[2:3] == b"0" else "closed"), time.monotonic() - started, writer
    except (ConnectionError, asyncio.IncompleteReadError, OSError):
        return "closed", time.monotonic() - started, writer


async def crowd(port, count):
    started = time.monotonic()
    tasks = [asyncio.create_task(client(port, started)) for _ in range(count)]
    done, waiting = await asyncio.wait(tasks, timeout=WAIT_S)
    outcome = {"clients": count, "answered": 0, "closed": 0, "silent": len(waiting)}
    slowest = {}
    for task in done:
        kind, seconds, writer = task.result()
        outcome[kind] += 1
        slowest[kind] = max(slowest.get(kind, 0), seconds)
    for task in waiting:
        task.cancel()
    for task in done:
        if task.result()[2]:
            task.result()[2].close()
    outcome.update({f"slowest_{kind}_ms": round(seconds * 1000) for kind, seconds in slowest.items()})
    return outcome


def measure(build, count=1000, first=21300):
    """The crowd's outcome, and the lines that the server logged meanwhile."""
    with tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen(
            [os.path.join(build, "fablewick-server"), "--first-port", str(first), "--data-dir", data,
             "--packed", str(build)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            # It prints the settings once it listens.
            settings = [server.stdout.readline() for _ in range(9)]
            port = next(int(line.split("=")[1]) for line in settings if line.startswith("chat.port="))
            outcome = asyncio.run(crowd(port, count))
        finally:
            server.terminate()
            _, log = server.communicate(timeout=30)
    return outcome, log.splitlines()


def main():
    build = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 21300
    outcome, lines = measure(build, count, first)
    print(json.dumps(outcome), f"server log: {len(lines)} lines", *lines[:3], "...", *lines[-3:], sep="\n  ")


if __name__ == "__main__":
    main()
