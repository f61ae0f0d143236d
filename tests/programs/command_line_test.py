"""Options, bad input and the driver's protocol."""

import json
import signal
import shutil
import subprocess
import unittest

from program_case import BUILD, DRIVER, GAME, ProgramCase


class CommandLineTest(ProgramCase):
    def test_help_and_version_need_no_display(self):
        self.assertIn("--data-dir", self.run_program(GAME, "--help").stdout)
        self.assertRegex(self.run_program(GAME, "--version").stdout, r"^solitaire \d+\.\d+\.\d+\n$")
        self.assertFalse(self.data.exists())

    def test_an_installed_game_finds_its_assets_from_anywhere(self):
        installed = self.folder / "installed"
        self.assertEqual(self.run_program("cmake", "--install", BUILD, "--prefix", installed).returncode, 0)
        prefix = installed.rename(self.folder / "moved")
        entry = dict(line.split("=", 1) for line in
                     (prefix / "share/applications/solitaire.desktop").read_text().splitlines() if "=" in line)
        self.assertTrue((prefix / "bin" / entry["Exec"]).exists())
        icon = (prefix / "share/icons/hicolor/256x256/apps" / f"{entry['Icon']}.png").read_bytes()
        self.assertEqual(icon[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(icon[16:24], (256).to_bytes(4, "big") * 2)  # as wide and high as its folder says
        # The driver looks for them as the game does, and can tell what it did not find.
        driver = shutil.copy(DRIVER, prefix / "bin")
        answers = self.run_program("env", "-C", "/", driver, script="wait 5\nstats\n").stdout.splitlines()
        self.assertEqual(json.loads(answers[1])["missing"], [])

    def test_bad_input_is_refused(self):
        config = self.folder / "config.json"
        config.write_text('{"package_id": ')
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"  # D-Bus leaks when SDL finds no display.
        for command, reason in [
            ((GAME, "--colour"), "--colour"),
            ((GAME, "--seed", "1"), "--seed"),
            ((GAME, "--size", "480"), "--size"),
            ((GAME, "--size", "0x800"), "--size"),
            ((GAME, "--config", config), "well-formed"),
            ((GAME, "--config", self.folder / "two\nlines"), "cannot be read"),
            ((GAME,), "no display"),
            (("env", "DISPLAY=:9876", GAME), "no display"),
            ((DRIVER, "--now", "2026-02-30T09:00:00"), "--now"),
            ((DRIVER, "--data-dir", config / "data"), "cannot write"),
            ((DRIVER, "--data-dir", "/proc"), "cannot write"),
        ]:
            with self.subTest(command):
                self.assert_refused(command, reason)

    def test_a_running_game_holds_its_folder_until_a_signal_closes_it(self):
        first = self.start(DRIVER, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        print("wait 0", file=first.stdin, flush=True)
        first.stdout.readline()
        self.assert_refused((DRIVER,), "already running")
        print("wait 600000", file=first.stdin, flush=True)
        first.send_signal(signal.SIGTERM)
        self.assert_closes_cleanly(first)
        self.assertEqual(self.run_program(DRIVER).returncode, 0)

    def test_the_driver_answers_each_line_until_it_quits(self):
        result = self.run_program(DRIVER, script="wait 0.1\nfly\n\nstats\nquit\nstats\n")
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([answer["ok"] for answer in answers], [True, False, False, True, True])
        self.assertTrue(answers[-1]["quit"])
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_the_same_seed_and_script_give_the_same_picture(self):
        def picture(name):
            shot = self.folder / f"{name}.png"
            self.run_program(DRIVER, "--data-dir", self.folder / name, "--seed", "7", "--size", "240x400",
                             "--now", "2026-03-14T09:00:00",
                             script=f"wait 6\ntap 0,0\ndrag -200,200 0,200\nwait 0.3\nshot {shot}\n")
            return shot.read_bytes()

        self.assertEqual(picture("first"), picture("second"))


if __name__ == "__main__":
    unittest.main()
