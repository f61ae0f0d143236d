"""The mount of a postcard, and what its scenes share.

A scene is drawn with the helpers of the table's backgrounds, WIDTH across, and shows from y = 0 to DEPTH.
"""

from draw import *
from generators.backgrounds.canvas import *
from generators.backgrounds.land import *
from generators.backgrounds.plants import *
from generators.backgrounds.props import *
from generators.backgrounds.sky import *

DEPTH = 550
POSTCARD_SIZE = (372, 300)
PHOTO_WIDTH = 304
PHOTO_HEIGHT = PHOTO_WIDTH * DEPTH / WIDTH
BORDER = 11
TILTS = (-4, 3.5, -3, 4, -2.5)
PINS = ("#e8384f", "#2f8fe8", "#ffb020", "#9a55e8", "#20b8a0")
SKIN, TYRE = "#f7c9a0", "#2a2c3c"
GLASS = linear("#d8f4ff", "#6fb4e0")


def postcard(scene, number):
    left, top = -PHOTO_WIDTH / 2, -PHOTO_HEIGHT / 2
    photo = rect(left, top, PHOTO_WIDTH, PHOTO_HEIGHT, r=5)
    paper = rect(left - BORDER, top - BORDER, PHOTO_WIDTH + 2 * BORDER, PHOTO_HEIGHT + 2 * BORDER,
                 linear(WHITE, "#f7ecd6"), r=10)
    pin = shadow(circle(0, top - 8, 11, rounded(PINS[number - 1])), dx=1, radius=2)
    return at(0, -2, shadow(paper, dy=7, radius=5, opacity=0.4),
              clip(photo, at(left, top, scene, scale=PHOTO_WIDTH / WIDTH)), pin, rotate=TILTS[number - 1])


def day(horizon=400):
    return sky(horizon, "#1f78d8", "#4fb0f0", "#d4f2ff")


def dusk(horizon=400):
    return sky(horizon, "#4a48a8", "#d070a8", "#ff9f80", "#ffe0a0")


def night(rng, *colours):
    return [sky(480, *colours), stars(rng, 90, 380)]


def meadow(heights):
    return hill(heights, "#8fd650", "#35963f", 170, rim="#c4f07a")


def snowfield(heights):
    return hill(heights, "#f4f9ff", "#a3baec", 170, rim=WHITE)


def snowfall(rng):
    return [circle(x, y, rng.uniform(2, 5), WHITE, opacity=0.8) for x, y in scatter(rng, 60, 0, DEPTH)]


def highway(top):
    return [
        band(top, DEPTH, linear("#666c84", "#3c4058")),
        band(top, top + 8, "#d9dce6"),
        line(0, DEPTH - 30, WIDTH, DEPTH - 30, "#ffe27a", 7, stroke_dasharray="50 50")]


def wheel(x, y, r, hub="#dfe5f0"):
    return [circle(x, y, r, TYRE), circle(x, y, r * 0.58, rounded(hub)), circle(x, y, r * 0.2, TYRE)]


def flame(x, y, height):
    tongue = "M0 0C-52-2-48-44-26-66Q-24-50-14-48Q-18-80 6-100Q6-72 26-60Q32-66 32-74C58-38 46 0 0 0Z"
    return at(x, y, halo(0, -40, 170, "#ffa030", 0.6), path(tongue, linear("#ff5a1f", "#ffa824")),
              at(0, 0, path(tongue, linear("#ffd040", "#fffbd0")), scale=0.58), scale=height / 100)


def cypress(x, y, height):
    crown = path("M0-100C14-70 18-20 8-4H-8C-18-20-14-70 0-100Z", across("#4f9a48", "#1c5436"))
    return at(x, y, halo(8, 0, 28, BLACK, 0.3, ry=5), rect(-2, -8, 4, 8, "#5a3a28"), crown, scale=height / 100)


def eyes(x, y, gap, r):
    return mirrored(circle(x + gap, y, r, INK), circle(x + gap - r * 0.3, y - r * 0.35, r * 0.3, WHITE), x=x)
