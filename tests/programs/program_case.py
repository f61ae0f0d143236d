"""What the tests of the built programs share. SOLITAIRE_BUILD names the build folder."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("SOLITAIRE_BUILD", "build"))
GAME = BUILD / "solitaire"
DRIVER = BUILD / "solitaire-drive"
PATIENCE_SECONDS = 120


class ProgramCase(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "solitaire"
        displays = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.env = {name: value for name, value in os.environ.items() if name not in displays}
        self.env["XDG_DATA_HOME"] = str(self.folder)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"  # or SDL starts a bus that outlives the test

    def run_program(self, *command, script=""):
        return subprocess.run(command, input=script, env=self.env, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.kill)
        return process

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.05)
        return result

    def log(self):
        path = self.data / "solitaire.log"
        return path.read_text() if path.exists() else ""

    def assert_refused(self, command, reason):
        """One line, a non-zero exit, and no file made or removed."""
        before = sorted(self.folder.rglob("*"))
        result = self.run_program(*command)
        self.assertGreater(result.returncode, 0)
        self.assertEqual(len((result.stdout + result.stderr).splitlines()), 1, result.stderr)
        self.assertIn(reason, result.stderr)
        self.assertEqual(sorted(self.folder.rglob("*")), before)

    def assert_closes_cleanly(self, process):
        self.assertEqual(process.wait(PATIENCE_SECONDS), 0)
        self.assertIn("Closed", self.log())
