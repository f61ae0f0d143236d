#!/usr/bin/env python3
"""Bakes the hand-written SVG files and all that the generators emit into an assets folder."""

import argparse
import hashlib
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ("tools/art", "assets/art", "assets/clips")


def fingerprint():
    """Changes whenever a source file is added, removed or written."""
    files = sorted(path for folder in SOURCES for path in (ROOT / folder).rglob("*.*") if path.suffix != ".pyc")
    stamps = [(str(path), path.stat().st_mtime_ns) for path in files]
    return hashlib.sha1(repr(stamps).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", nargs="?", type=Path, default=ROOT / "build/assets")
    assets = parser.parse_args().assets

    record_file = assets / "bake.json"
    record = json.loads(record_file.read_text()) if record_file.exists() else {"sources": None, "outputs": {}}
    sources = fingerprint()
    if record["sources"] == sources and all((assets / path).exists() for path in record["outputs"]):
        return

    from pipeline import oven  # Imported late, to keep the run with nothing to do short.

    def remember(outputs, complete):
        text = json.dumps({"sources": sources if complete else None, "outputs": outputs}, indent=0)
        oven.write_atomically(record_file, text.encode())

    oven.bake(ROOT, assets, record["outputs"], remember)


if __name__ == "__main__":
    main()
