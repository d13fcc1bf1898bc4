"""Start-up as a player sees it: times read from the picture on the screen, not from the program's log.

Xvfb keeps its screen in a file (-fbdir), which is polled every few milliseconds from the moment before the
program is started; every change of the picture is kept with its time. From that timeline:

- the first frame is the first change of the picture;
- a screen is usable from the first frame that looks like the picture that start-up settles on: at least 98 %
  of a sample of its pixels within a small tolerance, which leaves out the launch screen and a fade;
- a story line is readable from the first frame that differs from the settled picture in at most a tenth of
  that sample, which is what the typing of a line leaves out: its plate, its speaker and its first words are
  there. It is whole at the first frame that is exactly the settled picture.

A bare Qt Quick window, started the same way, is the yardstick.
"""

import contextlib
import json
import mmap
import sqlite3
import statistics
import struct
import subprocess
import time
import zlib
from pathlib import Path

# Every fourth row and every fourth pixel of it.
SAMPLE_STEP = 4
# How far a channel may be from the settled picture's, and how much of the sample must be that near.
TOLERANCE = 24
LIKENESS = 0.98
LINE_LIKENESS = 0.90
POLL = 0.003


class Framebuffer:
    """The picture of an Xvfb screen, from the XWD file that Xvfb keeps it in."""

    def __init__(self, folder):
        self.file = open(Path(folder) / "Xvfb_screen0", "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.map[:100])
        header_size, colours = header[0], header[19]
        self.width, self.height, self.stride = header[4], header[5], header[12]
        self.start = header_size + 12 * colours
        self.end = self.start + self.stride * self.height

    def close(self):
        self.map.close()
        self.file.close()

    def pixels(self):
        return self.map[self.start:self.end]

    def sample(self, pixels):
        rows = []
        for y in range(0, self.height, SAMPLE_STEP):
            row = pixels[y * self.stride:y * self.stride + self.width * 4]
            rows += [row[0::4 * SAMPLE_STEP], row[1::4 * SAMPLE_STEP], row[2::4 * SAMPLE_STEP]]
        return b"".join(rows)


class Frame:
    def __init__(self, seconds, digest, sample):
        self.seconds, self.digest, self.sample = seconds, digest, sample


def likeness(sample, settled):
    near = sum(1 for a, b in zip(sample, settled) if abs(a - b) <= TOLERANCE)
    return near / len(settled)


def watch(framebuffer, started, seconds, still=None):
    """The timeline of the screen's pictures for `seconds` from `started`, or until it has been `still` as
    long."""
    frames, last = [], None
    while True:
        now = time.monotonic()
        pixels = framebuffer.pixels()
        digest = zlib.crc32(pixels)
        if digest != last:
            frames.append(Frame(now - started, digest, framebuffer.sample(pixels)))
            last = digest
        if now - started > seconds or (still and len(frames) > 1 and now - started - frames[-1].seconds > still):
            return frames
        time.sleep(POLL)


class Timeline:
    def __init__(self, frames):
        self.frames = frames
        self.settled = frames[-1]

    def first_frame(self):
        return self.frames[1].seconds if len(self.frames) > 1 else None

    def usable(self, least=LIKENESS):
        for frame in self.frames[1:]:
            if likeness(frame.sample, self.settled.sample) >= least:
                return frame.seconds
        return None

    def whole(self):
        return next(frame.seconds for frame in self.frames if frame.digest == self.settled.digest)


def median(values):
    values = [value for value in values if value is not None]
    return statistics.median(values) if values else float("nan")


class StartUps:
    """Times the starts of the bare window and of the application on the screen of a `Window` of figures.py
    whose Xvfb keeps its picture in `folder`."""

    def __init__(self, window, folder, programs, rounds=5):
        self.window, self.programs, self.rounds = window, programs, rounds
        self.framebuffer = Framebuffer(folder)
        window.callback(self.framebuffer.close)
        self.runs = {}

    def time(self, name, start, seconds, still=None):
        """Starts a program, watches the screen and ends the program; keeps the timeline under `name`."""
        blank = self.framebuffer.pixels()
        started = time.monotonic()
        process = start()
        try:
            frames = watch(self.framebuffer, started, seconds, still)
        finally:
            process.terminate()
            process.wait()
        # The first frame is the first that differs from the screen without the program.
        frames[0] = Frame(0, zlib.crc32(blank), self.framebuffer.sample(blank))
        timeline = Timeline(frames)
        self.runs.setdefault(name, []).append(timeline)
        # Until the program's window has gone from the screen.
        watch(self.framebuffer, time.monotonic(), 0.5, still=0.2)
        return timeline

    def bare(self):
        return self.window.start(self.programs / "bare-window", stderr=subprocess.DEVNULL)

    def application(self, folder):
        window = self.window
        return window.start(self.programs / "fablewick", "--language=en", "--data-dir", folder, "--settings",
                            window.folder / "settings", stderr=subprocess.DEVNULL)

    def measure(self, reader_folder, opening, collect_gift):
        """`opening` takes a new player in `reader_folder` into the first story and leaves it reading;
        `collect_gift` then takes the day's gift of its calendar."""
        for round in range(self.rounds):
            self.time("bare", self.bare, 3, still=1)
            new = self.window.folder / f"new-{round}"
            self.time("new", lambda: self.application(new), 8, still=1.5)
        opening(reader_folder)
        gift = self.copy(reader_folder, "gift-due")
        collect_gift()
        menu = self.copy(reader_folder, "between-chapters")
        leave_chapter(menu)
        for _ in range(self.rounds):
            # The yardstick in turn with these starts too, as the machine's load changes.
            self.time("bare", self.bare, 3, still=1)
            # The reader's loading screen stands still for the second before it resumes.
            self.time("reader", lambda: self.application(reader_folder), 5)
            # The menu's slider turns 2.5 s after the menu opens, about 1.5 s after the launch screen has
            # gone: a shorter stillness settles on the menu before its first turn.
            self.time("menu", lambda: self.application(menu), 8, still=1.0)
            self.time("gift", lambda: self.application(gift), 8, still=1.5)

    def copy(self, folder, name):
        subprocess.run(["cp", "-r", folder, self.window.folder / name], check=True)
        return self.window.folder / name

    def figures(self):
        runs = self.runs
        return {
            "bare_first_frame": median(run.first_frame() for run in runs["bare"]),
            "new_first_frame": median(run.first_frame() for run in runs["new"]),
            "new_usable": median(run.usable() for run in runs["new"]),
            "menu_first_frame": median(run.first_frame() for run in runs["menu"]),
            "menu_usable": median(run.usable() for run in runs["menu"]),
            "gift_usable": median(run.usable() for run in runs["gift"]),
            "reader_first_frame": median(run.first_frame() for run in runs["reader"]),
            "reader_usable": median(run.usable() for run in runs["reader"]),
            "reader_line": median(run.usable(LINE_LIKENESS) for run in runs["reader"]),
            "reader_whole_line": median(run.whole() for run in runs["reader"]),
        }


def leave_chapter(folder):
    """Makes the reader of `folder` one between chapters, whose next chapter is not paid for yet: start-up
    then ends in the main menu."""
    with contextlib.closing(sqlite3.connect(Path(folder) / "preferences.db")) as database:
        (document,) = database.execute("SELECT value FROM preferences WHERE key = 'Data'").fetchone()
        state = json.loads(document)
        for book in state["Books"]:
            book["WasCurrentChapterPaid"] = False
        database.execute("UPDATE preferences SET value = ? WHERE key = 'Data'", (json.dumps(state),))
        database.commit()


def rows(figures):
    """The figures beside their targets, as figures.py prints them."""

    def ms(seconds):
        return f"{seconds * 1000:.0f} ms"

    bare = figures["bare_first_frame"]
    line = figures["reader_line"]
    return [
        ("first frame of a bare Qt Quick window, in a window", ms(bare), "the yardstick", None),
        ("first frame of the application, new player", ms(figures["new_first_frame"]),
         f"{figures['new_first_frame'] / bare:.1f} times the bare window's", None),
        ("first usable screen of a new player", ms(figures["new_usable"]), "", None),
        ("first frame of the application, returning player", ms(figures["menu_first_frame"]), "", None),
        ("first usable menu of a returning player", ms(figures["menu_usable"]),
         f"at most 3.5 times the bare window's first frame, {ms(3.5 * bare)}", figures["menu_usable"] <= 3.5 * bare),
        ("the same with a gift due, the gift calendar", ms(figures["gift_usable"]), "", None),
        ("a returning reader's first usable screen", ms(figures["reader_usable"]),
         f"at most the bare window's first frame and 1450 ms, {ms(bare + 1.45)}",
         figures["reader_usable"] <= bare + 1.45),
        ("a returning reader's first readable story line", ms(line), "at most 1300 ms, 1 s of it a wait",
         line <= 1.3),
        ("the same line typed out whole", ms(figures["reader_whole_line"]), "", None),
    ]
