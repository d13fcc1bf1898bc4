"""A screen of Xvfb with the local server behind it, for the real programs."""

import contextlib
import os
import socket
import subprocess


def five_free_ports():
    """Below the range from which the system gives ports to the other tests."""
    for first in range(20000 + os.getpid() % 1000 * 5, 30000, 5):
        with contextlib.suppress(OSError), contextlib.ExitStack() as sockets:
            for port in range(first, first + 5):
                sockets.enter_context(socket.socket()).bind(("127.0.0.1", port))
            return first
    raise OSError("no free ports")


def open_screen_and_server(start, environment, programs, folder, screen_options=()):
    """Starts Xvfb, with `screen_options` besides its own, and the server with `start(*command, stdout=...)`,
    points `environment` at the screen and writes the server's settings to `folder`/settings."""
    screen = start("Xvfb", "-noreset", "-displayfd", "1", "-screen", "0", "450x800x24", *screen_options,
                   stdout=subprocess.PIPE)
    environment.update(DISPLAY=":" + screen.stdout.readline().strip(), QT_QPA_PLATFORM="xcb")
    server = start(programs / "fablewick-server", "--data-dir", folder / "server",
                   "--first-port", str(five_free_ports()), stdout=subprocess.PIPE)
    # The settings come in one write, once the server listens.
    (folder / "settings").write_bytes(os.read(server.stdout.fileno(), 4096))
