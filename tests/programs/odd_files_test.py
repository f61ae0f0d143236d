"""Files the game reads that are no files: they never end, or wait for a writer."""

import json
import os
import time
import unittest

from program_case import DRIVER, ProgramCase

RECORDS = ["SolitaireData", "SolitaireCard", "ThemeMainData", "ActivityVayrenData", "ChallengeData",
           "DailyBonusData", "ActivityTurntableData", "ActivityLoop", "ActivityTreasureDigging", "ActivityPinata",
           "ActivityMerge"]
READ_AT_START = [f"saves/{record}.json" for record in RECORDS] + ["saves/journal", "preferences.json"]
STARTS_WITHIN_SECONDS = 20  # under the sanitizers, on a busy machine


def put_in_place(path, kind):
    path.parent.mkdir(parents=True, exist_ok=True)
    if kind == "fifo":
        os.mkfifo(path)
    else:
        path.symlink_to(f"/dev/{kind}")


class OddFilesTest(ProgramCase):
    def test_each_is_moved_aside_and_the_game_starts_at_once(self):
        for name in READ_AT_START:
            for kind in ["zero", "urandom", "fifo"]:
                with self.subTest(name=name, kind=kind):
                    data = self.folder / f"{name.replace('/', '-')}-{kind}"
                    put_in_place(data / name, kind)
                    started = time.monotonic()
                    result = self.run_program(DRIVER, "--data-dir", data, script="wait 5\nplayer\n")
                    self.assertLess(time.monotonic() - started, STARTS_WITHIN_SECONDS)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn(f"Cannot read {data / name}; moved it to {data / name}.unreadable", result.stderr)
                    self.assertTrue(os.path.lexists(f"{data / name}.unreadable"))

    def test_a_config_that_never_ends_is_refused_at_once(self):
        for kind in ["zero", "urandom", "fifo"]:
            with self.subTest(kind=kind):
                config = self.folder / f"config-{kind}.json"
                put_in_place(config, kind)
                self.assert_refused((DRIVER, "--config", config), "cannot be read")

    def test_a_save_folder_that_cannot_be_written_is_told_once(self):
        warning = "CommonWarningLayer"
        script = ("wait 8\nlayers\ntexts\ntap CommonWarningLayer/m_pBtnYes\nwait 30\nopen HomeLayer\nwait 30\n"
                  "layers\n")
        for saves_is_a_file in [True, False]:
            with self.subTest(saves_is_a_file=saves_is_a_file):
                data = self.folder / f"saves-is-a-file-{saves_is_a_file}"
                data.mkdir()
                if saves_is_a_file:
                    (data / "saves").touch()
                answers = [json.loads(line) for line in
                           self.run_program(DRIVER, "--data-dir", data, script=script).stdout.splitlines()]
                self.assertEqual(answers[1]["layers"].count(warning), int(saves_is_a_file))
                self.assertEqual(any("cannot be saved" in text["text"] for text in answers[2]["texts"]),
                                 saves_is_a_file)
                self.assertNotIn(warning, answers[-1]["layers"])


if __name__ == "__main__":
    unittest.main()
