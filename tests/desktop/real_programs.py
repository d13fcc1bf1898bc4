"""Runs the real programs in a real window (Xvfb), driven by a real pointer: real_programs.py BUILD_FOLDER"""

import contextlib
import itertools
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

from screen import open_screen_and_server

PROGRAMS = Path(sys.argv.pop(1))
PATIENCE = 120

# On a 450x800 screen: the way on in the opening windows, in the choice of a look, and after the hero's name.
WAYS_ON = [(312, 515), (225, 683), (225, 477)]


class RealPrograms(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("QT_")}
        open_screen_and_server(self.start, self.environment, PROGRAMS, self.folder)
        self.application = [PROGRAMS / "fablewick", "--language=en", "--data-dir", self.folder / "player",
                            "--settings", self.folder / "settings"]

    def start(self, *command, stdout=None):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, stdout=stdout, text=True))
        self.addCleanup(process.terminate)
        return process

    def saved_line(self):
        address = f"file:{self.folder}/player/preferences.db?mode=ro"
        with contextlib.suppress(sqlite3.OperationalError):
            with contextlib.closing(sqlite3.connect(address, uri=True)) as database:
                for (document,) in database.execute("SELECT value FROM preferences WHERE key = 'Data'"):
                    return json.loads(document)["Stats"]["LastPhraseTechId"]
        return None

    def saved_line_of_the_file_alone(self):
        """What a copy of the database's own file holds, without its log."""
        copy = self.folder / "copy.db"
        copy.write_bytes((self.folder / "player/preferences.db").read_bytes())
        with contextlib.closing(sqlite3.connect(copy)) as database:
            with contextlib.suppress(sqlite3.OperationalError):
                for (document,) in database.execute("SELECT value FROM preferences WHERE key = 'Data'"):
                    return json.loads(document)["Stats"]["LastPhraseTechId"]
        return None

    def holds_lock(self, process):
        """Whether /proc/locks shows a lock of the process on the database's file."""
        with contextlib.suppress(FileNotFoundError):
            inode = (self.folder / "player/preferences.db").stat().st_ino
            return any(f":{inode} " in line and f" {process.pid} " in line
                       for line in Path("/proc/locks").read_text().splitlines())
        return False

    @contextlib.contextmanager
    def another_program_opening_the_file(self):
        """Opens and closes the database every 50 ms, as a backup tool or the sqlite3 shell would."""
        done = threading.Event()

        def open_and_close():
            while not done.wait(0.05):
                with contextlib.suppress(sqlite3.OperationalError):
                    address = f"file:{self.folder}/player/preferences.db?mode=rw"
                    with contextlib.closing(sqlite3.connect(address, uri=True, timeout=0.01)) as database:
                        database.execute("SELECT count(*) FROM sqlite_master").fetchall()

        other = threading.Thread(target=open_and_close)
        other.start()
        try:
            yield
        finally:
            done.set()
            other.join()

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.1)

    def click_until_a_line_is_saved(self, application):
        deadline = time.monotonic() + PATIENCE
        for x, y in itertools.cycle(WAYS_ON):
            if self.saved_line():
                return
            self.assertIsNone(application.poll(), "the application has ended")
            self.assertLess(time.monotonic(), deadline, "no story line was reached")
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.environment)
            time.sleep(0.2)

    def assert_refused(self, arguments, status):
        result = subprocess.run(self.application + arguments, env=self.environment, capture_output=True,
                                text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertRegex(result.stderr.splitlines()[-1], "^fablewick: ")

    def test_from_the_first_launch_to_a_story_line(self):
        self.assert_refused(["--set", "content.url=file:///etc"], status=2)
        application = self.start(*self.application)
        with self.another_program_opening_the_file():
            self.click_until_a_line_is_saved(application)
            self.assertTrue(self.holds_lock(application), "SQLite's lock on the file is gone")
            self.assert_refused([], status=1)  # a second copy on the same folder
            # At rest the file itself holds what was saved, whatever its log says.
            self.wait_until(self.saved_line_of_the_file_alone, "the file alone holds no line")

            application.kill()
            application.wait()
        self.assertTrue(self.saved_line(), "the line did not outlast the kill")

        # A signal to end ends it as its own quit does.
        application = self.start(*self.application)
        self.wait_until(lambda: self.holds_lock(application), "the application did not open its file")
        application.terminate()
        self.assertEqual(application.wait(timeout=PATIENCE), 0)
        self.assertTrue(self.saved_line_of_the_file_alone(), "the line is not in the file after the quit")


if __name__ == "__main__":
    unittest.main()
