"""The bars of the map, the setting of the final reward, the announcement's poster and the home icon."""

import random

from generators.kit.tones import BLUE, SHINE, TEAL
from generators.kit.treasure import gilt

from .postcard import *

POSTER = (560, 500)


def _bar(height):
    """Its trimmed edge and shadow are at the foot."""
    top, edge = -height / 2, height / 2 - 16
    contours = pattern(96, 48, stroke("M0 24Q24 4 48 24T96 24", WHITE, 2, opacity=0.08))
    return [
        rect(-MIDDLE, edge, WIDTH, 16, linear((BLACK, 0.35), (BLACK, 0))),
        [rect(-MIDDLE, top, WIDTH, edge - top, fill) for fill in (linear(TEAL.line, "#12909a"), contours)],
        rect(-MIDDLE, edge - 8, WIDTH, 8, linear(GOLD, GOLD_DARK, GOLD_EDGE))]


def _prize_frame():
    """Fits round a background's icon."""
    window = (-68, -90, 136, 180)
    return [shadow(rect(*window, r=14, stroke=GOLD_EDGE, stroke_width=14), dy=2, radius=2),
            rect(*window, r=14, stroke=linear(SHINE, GOLD, GOLD_DARK), stroke_width=10),
            [circle(x, y, 5, rounded("#ff5a6a")) for x in (-65, 65) for y in (-87, 87)]]


def _prize_stand():
    ribbon = path("M-1 84H178L156 112L178 140H-1Z", shaded("#c82038"))
    return shadow(mirrored(ribbon), gilt(rect, -160, -96, 320, 210, r=40),
                  rect(-148, -84, 296, 186, radial("#38d0c8", TEAL.dark), r=30), dy=5, radius=5)


def _lens():
    return shadow(circle(0, 0, 34, linear(BLUE.light, BLUE.base), stroke=WHITE, stroke_width=5),
                  circle(-4, -4, 13, "#bfe8ff", stroke=WHITE, stroke_width=6), line(7, 7, 17, 17, WHITE, 8), radius=2)


def _poster(rng):
    width, height = POSTER
    road = "M330 700C60 640 180 590 400 560S560 490 420 470"
    scene = [
        day(480), cloud(rng, 130, 330, 260), cloud(rng, 660, 120, 200),
        mountain(rng, 110, 320, 520, 250, "#7f9ccc", "#bfe4f5", WHITE),
        mountain(rng, 660, 290, 520, 260, "#7f9ccc", "#bfe4f5", WHITE), balloon(100, 130, 110, RED, "#ffe9a0"),
        balloon(680, 220, 66, "#9a55e8", WHITE), hill((490, 475, 468, 480, 470), "#8fd650", "#35963f", 220),
        stroke(road, "#c9975a", 58), stroke(road, "#fbe7b8", 48),
        stroke(road, "#ffa01f", 10, stroke_dasharray="0.1 26"),
        tree(rng, 70, 640, 190, "#2f9a44"), pine(700, 650, 210, "#23884f"), pine(625, 670, 140, "#23884f"),
        flowers(rng, 14, 620, 670, (WHITE, "#ffb0d0"))]
    window = (3 - width / 2, 3 - height / 2, width - 6, height - 6)
    return [clip(rect(*window, r=26), at(-width / 2, -height / 2, scene, scale=width / WIDTH)),
            rect(*window, r=26, stroke="#e0b060", stroke_width=5)]


def _folded_map():
    sheet = path("M-46-22L-16-32L14-22L46-32V30L14 40L-16 30L-46 40Z", "#fff3d0", stroke="#a8702c", stroke_width=3)
    land = [ellipse(-34, 26, 30, 24, "#7ccb52"), ellipse(40, -16, 26, 26, "#7ccb52"),
            ellipse(30, 40, 30, 16, "#62c8ff"),
            rect(-16, -40, 30, 90, "#6b3412", opacity=0.14),
            stroke("M-34 22Q-26-8-8 10T18 2", RED, 4.5, stroke_dasharray="0.1 8")]
    pin = path("M18 2C10-12 0-20 0-32A18 18 0 0 1 36-32C36-20 26-12 18 2Z", shaded("#f0384f"), stroke=WHITE,
               stroke_width=3)
    return shadow(at(0, 2, sheet, clip(sheet, land), pin, circle(18, -32, 6.5, WHITE), rotate=-6), radius=2)


def sprites():
    return {
        "header": (WIDTH, 132, _bar(132)),
        "footer": (WIDTH, 230, at(0, 0, _bar(230), scale=(1, -1))),
        "plaque": (290, 90,
                   shadow(rect(-130, -35, 260, 66, shaded(TEAL.base), r=33, stroke=GOLD_DARK, stroke_width=5))),
        "prize_frame": (164, 208, _prize_frame()),
        "prize_stand": (380, 310, _prize_stand()),
        "prize_shade": (296, 226, rect(-148, -74, 296, 186, radial((TEAL.line, 0.3), (TEAL.line, 0.8)), r=30)),
        "preview": (84, 84, _lens()),
        "poster": (*POSTER, _poster(random.Random("poster"))),
        "home_icon": (112, 112, _folded_map()),
    }
