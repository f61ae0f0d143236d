"""A background's coordinates: every window shows y from 0 to 1280, and a tall one from TOP to BOTTOM.

Cards cover the upper half and the bottom bar the last 150 units, so a scene's subject belongs between 700 and 1150.
"""

from draw import *

WIDTH, HEIGHT = 768, 1850
TOP, BOTTOM = -285, 1565
MIDDLE = WIDTH / 2


def band(top, bottom, fill, **attributes):
    return rect(0, top, WIDTH, bottom - top, fill, **attributes)


def wash(fill, **attributes):
    return band(TOP, BOTTOM, fill, **attributes)


def vignette(colour, opacity):
    return wash(radial((0.35, colour, 0), (1, colour, opacity), centre=(MIDDLE, 640), radius=1050, absolute=True))


def scatter(rng, count, top, bottom, left=0, right=WIDTH):
    """Random points, from the farthest to the nearest."""
    return sorted(((rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)),
                  key=lambda point: point[1])
