"""The four suits, as path data 100 units high about the origin."""

from draw.colour import INK, RED
from draw.shapes import path
from draw.svg import at

SUIT_PATHS = {
    "spade": "M0-50C10-32 46-14 46 11C46 25 36 33 25 33C16 33 9 29 5 22C6 35 10 43 18 50H-18C-10 43-6 35-5 22"
             "C-9 29-16 33-25 33C-36 33-46 25-46 11C-46-14-10-32 0-50Z",
    "heart": "M0 47C-12 30-50 8-50-19C-50-35-39-45-25-45C-13-45-4-38 0-27C4-38 13-45 25-45C39-45 50-35 50-19"
             "C50 8 12 30 0 47Z",
    "club": "M0-49A23 23 0 0 1 18.5-12.5A23 23 0 1 1 5 19C6 34 10 43 18 50H-18C-10 43-6 34-5 19"
            "A23 23 0 1 1-18.5-12.5A23 23 0 0 1 0-49Z",
    "diamond": "M0-50Q17-22 41 0Q17 22 0 50Q-17 22-41 0Q-17-22 0-50Z",
}
SUIT_COLOURS = {"spade": INK, "heart": RED, "club": INK, "diamond": RED}


def suit(name, x, y, size, fill=None, **attributes):
    """A suit's sign, `size` high. A stroke's width is in hundredths of that size."""
    return at(x, y, path(SUIT_PATHS[name], fill or SUIT_COLOURS[name], **attributes), scale=size / 100)
