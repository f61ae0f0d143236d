"""Runs a copy of the bake on a tiny project."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[3] / "tools/art"
PANEL = '<svg xmlns="http://www.w3.org/2000/svg" width="700" height="20" data-slice="1 2 3 4"/>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art = self.root / "build/assets/art"
        shutil.copytree(TOOL, self.root / "tools/art", ignore=shutil.ignore_patterns("generators"))
        self.write("tools/art/generators/__init__.py", "")
        self.write("assets/art/Kit/panel.svg", PANEL)
        self.generate('out.sprite("Kit", "dot", 10, 8, circle(4, 4, 4, shaded(RED)))')

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def generate(self, statement):
        self.write("tools/art/generators/demo.py", f"from draw import *\ndef generate(out): {statement}")

    def bake(self):
        return subprocess.run([sys.executable, "-B", self.root / "tools/art/bake.py"], capture_output=True, text=True,
                              env=os.environ | {"SOLITAIRE_BAKE_CACHE": ""})

    def test_outputs_follow_their_sources(self):
        self.bake()
        self.assertEqual((self.art / "catalogue.txt").read_text(),
                         "Kit/dot 10 8 2 0 0 0 0\nKit/panel 700 20 1 1 2 3 4\n")
        self.assertEqual(struct.unpack(">II", (self.art / "Kit/dot.png").read_bytes()[16:24]), (20, 16))
        untouched = (self.art / "Kit/panel.png").stat().st_ino

        self.generate('out.sprite("Kit", "ring", 10, 8)')
        self.bake()
        self.assertEqual(sorted(os.listdir(self.art / "Kit")), ["panel.png", "ring.png"])
        self.assertEqual((self.art / "Kit/panel.png").stat().st_ino, untouched)

        (self.art / "Kit/ring.png").unlink()
        self.bake()
        self.assertTrue((self.art / "Kit/ring.png").exists())

    def test_a_faulty_sprite_is_named_on_every_run(self):
        self.bake()
        for name, body in (("dot", "<unclosed>"), ("panel", "")):
            self.generate(f'out.sprite("Kit", "{name}", 10, 8, "{body}")')
            for result in (self.bake(), self.bake()):
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"Kit/{name}", result.stderr)


if __name__ == "__main__":
    unittest.main()
