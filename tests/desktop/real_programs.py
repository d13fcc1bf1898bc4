"""Runs the real programs in a real window (Xvfb), driven by a real pointer: real_programs.py BUILD_FOLDER"""

import contextlib
import itertools
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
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
        self.click_until_a_line_is_saved(application)
        self.assert_refused([], status=1)  # a second copy on the same folder

        application.kill()
        application.wait()
        self.assertTrue(self.saved_line(), "the line did not outlast the kill")


if __name__ == "__main__":
    unittest.main()
