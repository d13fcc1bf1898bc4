"""Runs the benchmarks and the real programs in a real window, and prints each figure beside its target.

Usage: figures.py BUILD_FOLDER

The window's figures come from Xvfb with Mesa's software OpenGL: a new player reads the first book of the
Adventure line from the first launch to its end by pointer, while the program's CPU time and peak memory are
read from /proc.
"""

import contextlib
import threading
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent / "tests" / "desktop"))
from screen import five_free_ports, open_screen_and_server  # noqa: E402

import crowd  # noqa: E402
import startup  # noqa: E402

PROGRAMS = Path(sys.argv[1])
TICK = os.sysconf("SC_CLK_TCK")
PATIENCE = 300

# On a 450x800 screen. The opening windows: the way on, the Adventure line, the choice of a look, and the
# button after the hero's name.
OPENING = [(312, 515), (225, 530), (225, 683), (225, 477)]
# While reading: the lowest choice or the wardrobe's button (a tap anywhere else goes on), the chapter's end,
# and the offers' close button. None of them lies on a button of the advert that comes between chapters.
READING = [(225, 694), (313, 628), (425, 127)]
# Above the text: a tap there goes on, but chooses nothing.
PICTURE = (225, 300)
# The gift calendar's button.
GIFT = (225, 714)


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def peak_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    raise LookupError("VmHWM")


class Window(contextlib.ExitStack):
    """Xvfb, the local server and the application on a fresh player's folder."""

    def __init__(self, screen_folder=None):
        """With a `screen_folder`, Xvfb keeps its picture in a file there."""
        super().__init__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("QT_")}
        options = ()
        if screen_folder:
            (self.folder / screen_folder).mkdir()
            options = ("-fbdir", str(self.folder / screen_folder), "-br")
        open_screen_and_server(self.start, self.environment, PROGRAMS, self.folder, options)
        self.application = None

    def start(self, *command, stdout=None, stderr=None):
        process = subprocess.Popen(command, env=self.environment, stdout=stdout, stderr=stderr, text=True)
        self.callback(process.wait)
        self.callback(process.kill)
        return process

    def launch(self, returning=True):
        """Starts the application and returns the seconds until a returning player's start-up is over."""
        started = time.monotonic()
        self.application = self.start(PROGRAMS / "fablewick", "--language=en", "--data-dir",
                                      self.folder / "player", "--settings", self.folder / "settings",
                                      stderr=subprocess.PIPE)
        if not returning:
            # A new player's start-up waits for the answers to its first windows.
            return self.drain(self.application.stderr)
        for line in self.application.stderr:
            if "Start-up is over" in line:
                # The rest of the log is not read; a thread drains it so that the program never blocks on it.
                self.drain(self.application.stderr)
                return time.monotonic() - started
        raise RuntimeError("the application ended before its start-up was over")

    @staticmethod
    def drain(stream):
        threading.Thread(target=lambda: stream.read(), daemon=True).start()

    def quit(self):
        self.application.terminate()
        self.application.wait()

    def click(self, x, y, pause=0.8):
        self.check_alive()
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.environment, check=True)
        time.sleep(pause)

    def check_alive(self):
        if self.application.poll() is not None:
            raise RuntimeError(f"the application ended with {self.application.returncode}")

    def stats(self):
        address = f"file:{self.folder}/player/preferences.db?mode=ro"
        with contextlib.suppress(sqlite3.OperationalError, TypeError):
            with contextlib.closing(sqlite3.connect(address, uri=True)) as database:
                for (document,) in database.execute("SELECT value FROM preferences WHERE key = 'Data'"):
                    return json.loads(document)["Stats"]
        return {}

    def until(self, what, done, clicks):
        """Clicks round `clicks` until `done(stats)`, failing when the saved line stands still too long."""
        deadline = time.monotonic() + PATIENCE
        last, still = None, 0
        while not done(self.stats()):
            if time.monotonic() > deadline or still > 12 * len(clicks):
                raise RuntimeError(f"stuck before {what}{self.picture(what)}")
            for x, y in clicks:
                self.click(x, y)
            line = self.stats().get("LastPhraseTechId")
            last, still = line, (still + len(clicks) if line == last else 0)

    def until_still(self, what, where):
        """Clicks there until the saved line stands still: the story waits for something else."""
        lines = []
        while len(lines) < 3 or len(set(lines[-3:])) > 1:
            if len(lines) > 100:
                raise RuntimeError(f"never reached {what}{self.picture(what)}")
            self.click(*where)
            lines.append(self.stats().get("LastPhraseTechId"))

    def picture(self, name):
        """Keeps the screen in NAME.png where ImageMagick's import is installed; says where, for a message."""
        if not shutil.which("import"):
            return ""
        subprocess.run(["import", "-window", "root", f"{name}.png"], env=self.environment)
        return f": see {name}.png"

    def idle_cpu(self, seconds=10.0, settle=3.0):
        """The share of one core that the application takes while nobody touches it."""
        time.sleep(settle)
        pid = self.application.pid
        before, started = cpu_seconds(pid), time.monotonic()
        time.sleep(seconds)
        return (cpu_seconds(pid) - before) / (time.monotonic() - started)


def window_figures():
    figures = {}
    with Window() as window:
        window.launch(returning=False)
        window.until("the first line", lambda stats: stats.get("LastPhraseTechId"), OPENING)
        figures["still_reading"] = window.idle_cpu()
        window.until_still("a choice", PICTURE)
        figures["still_choice"] = window.idle_cpu()
        window.until("the book's end", lambda stats: stats.get("TotalStoriesCount", 0) >= 1, READING)
        # Its window comes in with a flight of rewards, which ends within five seconds.
        figures["end_window"] = window.idle_cpu(settle=8)
        figures["peak_book"] = peak_mib(window.application.pid)
        window.quit()

        starts = []
        for _ in range(5):
            starts.append(window.launch())
            if not starts[1:]:
                figures["menu"] = window.idle_cpu()
            window.quit()
        figures["warm_start"] = sorted(starts)[len(starts) // 2]
    return figures


# A returning player's way through the screens on which nothing moves, as (figure, what leads there). The
# calendar of a returning launch comes first; its button takes the gift and then closes it, which resumes
# the book. Escape is the back key. On a 450x800 screen: the gift's button, the reader's home button, the
# settings, the diamonds, the first tile under the slider and the profile.
STILL_SCREENS = [
    ("calendar", []),
    ("calendar_countdown", [(225, 714)]),
    ("story", [(225, 714)]),
    ("menu_turning", [(40, 36)]),
    ("settings", [(414, 33)]),
    ("shop", ["Escape", (300, 33)]),
    ("before_reading", ["Escape", (97, 430)]),
    ("profile", ["Escape", (35, 33)]),
]


def still_screen_figures():
    """The share of one core on each screen of STILL_SCREENS, from a returning launch."""
    figures = {}
    with Window() as window:
        window.launch(returning=False)
        window.until("the first line", lambda stats: stats.get("LastPhraseTechId"), OPENING)
        window.quit()
        window.launch()
        for name, steps in STILL_SCREENS:
            for step in steps:
                if isinstance(step, str):
                    subprocess.run(["xdotool", "key", step], env=window.environment, check=True)
                    time.sleep(1.5)
                else:
                    window.click(*step, pause=1.5)
            # The gift's flight of rewards ends within five seconds.
            figures[name] = window.idle_cpu(settle=6 if name == "calendar_countdown" else 3)
        window.quit()
    return figures


def still_screen_rows(still):
    rows = []
    for name, what in [("calendar", "the calendar of a returning launch, its gift waiting"),
                       ("story", "the line that closing the calendar resumes"), ("settings", "the settings"),
                       ("shop", "the shop"), ("before_reading", "the window before reading"),
                       ("profile", "the profile")]:
        rows.append((what, f"{still[name] * 100:.1f} % of one core", "at most 1 %", still[name] <= 0.01))
    for name, what in [("calendar_countdown", "the calendar, counting the seconds to the next gift"),
                       ("menu_turning", "the menu, whose slider turns by itself")]:
        rows.append((what, f"{still[name] * 100:.1f} % of one core", "", None))
    return rows


def startup_figures():
    """The start-ups of new and returning players and of a returning reader, read from the screen."""
    with Window(screen_folder="screen") as window:
        startups = startup.StartUps(window, window.folder / "screen", PROGRAMS)

        def opening(folder):
            window.launch(returning=False)
            window.until("the first line", lambda stats: stats.get("LastPhraseTechId"), OPENING)
            for _ in range(3):
                window.click(*PICTURE)
            window.quit()

        def collect_gift():
            window.launch()
            time.sleep(2)
            # The calendar's gift, and then its close button in the same place.
            window.click(*GIFT, pause=1.5)
            window.click(*GIFT)
            window.quit()

        startups.measure(window.folder / "player", opening, collect_gift)
        return startups.figures()


def bench_figures():
    output = subprocess.run([PROGRAMS / "fablewick-bench", "--benchmark_format=json"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    return {run["name"]: run for run in json.loads(output)["benchmarks"]}


def save_rows(runs):
    """A save after a line, against a plain write, fsync and rename of the same bytes, taken in turn."""
    rows = []
    for books in (10, 100):
        save = runs[f"SaveOfALargeState/{books}/iterations:200/manual_time"]
        ratio = save["times_plain_write"]
        rows.append((f"saving a state of {save['bytes'] / 1000:.0f} KB, against write, fsync and rename",
                     f"{ratio:.2f} times", "at most 1.5 times", ratio <= 1.5))
        serialising = f"{save['serialising_ms']:.2f} of {save['save_ms']:.2f} ms"
        rows.append(("  of which the serialising", serialising, "", None))
    return rows


def server_rows(runs):
    """A story's comments on one server against adding one, taken in turn; a crowd at its cap."""
    comments = runs["CommentsOf2000AgainstOneAdded/iterations:15/manual_time"]
    outcome, _ = crowd.measure(PROGRAMS, 1000, five_free_ports())
    return [
        ("listing a story's 2,000 comments, a page after another, against adding one",
         f"{comments['times_add']:.1f} times", "at most 15 times", comments["times_add"] <= 15),
        ("another client's comment behind one page of them, against the two alone",
         f"{comments['behind_times_own']:.2f} times", "about 1 (at most 1.5)", comments["behind_times_own"] <= 1.5),
        ("1,000 clients at once on loopback: answered, closed at once, silent",
         f"{outcome['answered']}, {outcome['closed']}, {outcome['silent']}", "none silent", outcome["silent"] == 0),
    ]


def main():
    runs = bench_figures()
    window = window_figures()
    starts = startup_figures()

    def time_ms(name):
        return runs[name]["real_time"]

    rows = [
        ("warm start to the menu, offscreen", f"{time_ms('WarmStartToTheMenu/iterations:5/manual_time'):.0f} ms",
         "under 750 ms", time_ms("WarmStartToTheMenu/iterations:5/manual_time") < 750),
        ("warm start to the menu, in a window", f"{window['warm_start'] * 1000:.0f} ms", "under 750 ms",
         window["warm_start"] < 0.75),
    ]
    rows += save_rows(runs)
    tap = runs["TapToSavedLine/iterations:4999/manual_time"]
    rows += [
        ("a tap until its line is saved, against the same", f"{tap['to_plain_write']:.2f} times",
         "at most 1.5 times", tap["to_plain_write"] <= 1.5),
        ("the same, last tenth of a chapter against its first", f"{tap['last_tenth_to_first']:.2f} times",
         "no growth (at most 1.2)", tap["last_tenth_to_first"] <= 1.2),
    ]
    small = time_ms("OpenChapter/5000/iterations:10/manual_time")
    large = time_ms("OpenChapter/50000/iterations:10/manual_time")
    moves = runs["FlowPlayerMoves"]["items_per_second"]
    growth = runs["OpenAndCloseBooks/iterations:100"]["heap_growth_KB"]
    rows += [
        ("opening a chapter of 5,000 lines", f"{small:.0f} ms", "under 150 ms", small < 150),
        ("one of 50,000 lines, against one of 5,000", f"{large / small:.1f} times", "at most 12 times",
         large / small <= 12),
        ("moves through a story graph", f"{moves / 1e6:.1f} million a second", "over 1 million", moves > 1e6),
        ("main heap's growth for each 100 of 400 openings of four books", f"{growth:.0f} KB", "none (under 64 KB)",
         growth < 64),
        ("building a menu of 200 books", f"{time_ms('MenuOf200Books/real_time'):.0f} ms", "under 40 ms",
         time_ms("MenuOf200Books/real_time") < 40),
    ]
    large_menu = runs["MenuOf2000Books/real_time"]
    rows += [
        ("building a menu of 2,000 books", f"{large_menu['real_time']:.0f} ms", "under 150 ms",
         large_menu["real_time"] < 150),
        ("the program's memory with that menu on the screen", f"{large_menu['rss_MiB']:.0f} MiB",
         "under 400 MiB", large_menu["rss_MiB"] < 400),
    ]
    chat = time_ms("ChatOf1000MessagesReopens/iterations:3/real_time")
    tenth = time_ms("ChatMessageIsAddedAfter/10/iterations:20/real_time")
    thousandth = time_ms("ChatMessageIsAddedAfter/1000/iterations:20/real_time")
    rows += [
        ("reopening a chat of 1,000 messages", f"{chat:.0f} ms", "under 300 ms", chat < 300),
        ("adding the 1,000th message, against the 10th", f"{thousandth / tenth:.2f} times",
         "the same (at most 1.5)", thousandth / tenth <= 1.5),
    ]
    scrolls = {count: runs[f"ChatScrollsToItsFirstMessage/{count}/iterations:1/real_time"]
               for count in (1000, 10000, 100000)}
    rows += [
        ("scrolling up to the first of 1,000 / 10,000 / 100,000 messages",
         " / ".join(f"{scrolls[count]['real_time']:.0f}" for count in scrolls) + " ms", "", None),
        ("the same, 10,000 against 1,000 and 100,000 against 10,000",
         f"{scrolls[10000]['real_time'] / scrolls[1000]['real_time']:.1f}, "
         f"{scrolls[100000]['real_time'] / scrolls[10000]['real_time']:.1f} times", "at most 15 times each",
         max(scrolls[10000]["real_time"] / scrolls[1000]["real_time"],
             scrolls[100000]["real_time"] / scrolls[10000]["real_time"]) <= 15),
        ("memory that the scroll adds at 10,000 / 100,000 messages",
         f"{scrolls[10000]['added_MiB']:.0f} / {scrolls[100000]['added_MiB']:.0f} MiB", "under 40 / 150 MiB",
         scrolls[10000]["added_MiB"] < 40 and scrolls[100000]["added_MiB"] < 150),
    ]
    for name, what in [("still_reading", "a story line, still"), ("still_choice", "a story that waits for a choice")]:
        rows.append((what, f"{window[name] * 100:.1f} % of one core", "at most 3 %", window[name] <= 0.03))
    rows += [
        ("the book's end, whose day pass counts the seconds", f"{window['end_window'] * 100:.1f} % of one core", "",
         None),
        ("the main menu, whose slider turns by itself", f"{window['menu'] * 100:.1f} % of one core", "", None),
        ("peak memory from the first launch to a book's end", f"{window['peak_book']:.0f} MiB", "under 250 MiB",
         window["peak_book"] < 250),
    ]
    rows += still_screen_rows(still_screen_figures())

    rows += startup.rows(starts)
    rows += server_rows(runs)

    width = max(len(row[0]) for row in rows)
    shortfalls = 0
    for what, measured, target, met in rows:
        mark = "  SHORT" if met is False else ""
        shortfalls += met is False
        print(f"{what:<{width}}  {measured:>24}  {target}{mark}")
    return 1 if shortfalls else 0


if __name__ == "__main__":
    sys.exit(main())
