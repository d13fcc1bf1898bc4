"""A screen of Xvfb with the local server behind it, for the real programs."""

import os
import socket
import subprocess
from pathlib import Path


# Held until this process ends, as the other tests hold theirs while their servers live.
_MARKERS = []


def _take(port):
    """Takes the port as the other tests take theirs: marked by name for every test process, and free.
    Gives its marker, or None."""
    marker = socket.socket(socket.AF_UNIX)
    try:
        marker.bind(f"\0fablewick-test-port-{port}")
        for kind in socket.SOCK_STREAM, socket.SOCK_DGRAM:
            with socket.socket(type=kind) as probe:
                probe.bind(("127.0.0.1", port))
    except OSError:
        marker.close()
        return None
    return marker


def five_free_ports():
    """Below the range from which the system gives ports to the other tests, or above it where there is no room."""
    low, high = map(int, Path("/proc/sys/net/ipv4/ip_local_port_range").read_text().split())
    first = low - 12000 if low >= 1024 + 12000 else high + 1 if high + 12000 < 65536 else 1024
    for first in range(first + os.getpid() % 1000 * 5, first + 12000, 5):
        markers = []
        while len(markers) < 5 and (marker := _take(first + len(markers))):
            markers.append(marker)
        if len(markers) == 5:
            _MARKERS.extend(markers)
            return first
        for marker in markers:
            marker.close()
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
