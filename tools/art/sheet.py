#!/usr/bin/env python3
"""Lays baked sprites out on one labelled picture, to look them over."""

import argparse
import base64
import fnmatch
import re
from pathlib import Path

from draw import document, element, rect, text
from pipeline.oven import rasterise

GAP, LABEL_HEIGHT, LETTER_WIDTH = 10, 18, 7


def matching_sprites(art, patterns):
    def natural(sprite):
        return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", sprite[0])]

    sprites = sorted((line.rsplit(maxsplit=7) for line in (art / "catalogue.txt").read_text().splitlines()),
                     key=natural)
    return [(address, float(width), float(height)) for pattern in patterns for address, width, height, *_ in sprites
            if fnmatch.fnmatchcase(address, pattern) or fnmatch.fnmatchcase(address, f"{pattern}/*")]


def lay_out(art, sprites, options):
    body, x, y, row_height = [], GAP, GAP, 0
    for address, width, height in sprites:
        zoom = min(options.zoom, options.cell / max(width, height))
        width, height, name = width * zoom, height * zoom, address.rpartition("/")[2]
        room = max(width, LETTER_WIDTH * len(name))
        if x + room > options.width - GAP and row_height:
            x, y, row_height = GAP, y + row_height + GAP, 0
        png = base64.b64encode((art / f"{address}.png").read_bytes()).decode()
        body += [
            text(name, x, y + 12, 12, "#fff", anchor="start", outline="#000", outline_width=2),
            element("image", x=x, y=y + LABEL_HEIGHT, width=width, height=height, href=f"data:image/png;base64,{png}")]
        x, row_height = x + room + GAP, max(row_height, height + LABEL_HEIGHT)
    height = y + row_height + GAP
    return document(options.width, height, [rect(0, 0, options.width, height, options.backdrop), body])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture", type=Path, help="the PNG file to write")
    parser.add_argument("patterns", nargs="+", help="an atlas, or a glob over <atlas>/<sprite>")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "build/assets")
    parser.add_argument("--backdrop", default="#1c7a4c", help="any SVG colour")
    parser.add_argument("--zoom", type=float, default=1, help="pixels to a canvas unit")
    parser.add_argument("--cell", type=float, default=400, help="larger sprites are shrunk to this size")
    parser.add_argument("--width", type=int, default=1500)
    options = parser.parse_args()
    art = options.assets / "art"
    sprites = matching_sprites(art, options.patterns)
    if not sprites:
        parser.error("no sprite matches")
    options.picture.write_bytes(rasterise("sheet", lay_out(art, sprites, options), "--unlimited"))


if __name__ == "__main__":
    main()
