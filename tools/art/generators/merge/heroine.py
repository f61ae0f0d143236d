"""The girl who is getting ready for the ball, in the parts that her clip moves."""

from draw import *
from generators.merge.finery import bodice, fan, skirt
from generators.merge.materials import CORAL, IVORY, ROSE, gem, gold_wire, pearl, rose

SKIN, SKIN_SHADE, HAIR = "#d9976a", "#a9653f", "#3d1f24"


def curls(*places):
    return "".join(circle(x, y, r, rounded(HAIR, 0.16))
                   + stroke(f"M{x - r / 2} {y}a{r / 2} {r / 2} 0 0 1 {r * 0.8} {-r * 0.4}",
                                                                 "#8a5148", 2, opacity=0.7) for x, y, r in places)


def head():
    """Without the eyes. The origin is the middle of the face."""
    back = curls((-14, -70, 22), (16, -72, 22), (0, -84, 17),
                 *((*polar(48, turn, 0, -4), 19) for turn in range(-125, 126, 25)))
    face = path("M-42-14C-44-58 44-58 42-14C44 24 20 46 0 46C-20 46-44 24-42-14Z",
                radial("#efb68a", SKIN, centre=(0.45, 0.4), radius=0.65), stroke=SKIN_SHADE, stroke_width=1.6)
    side = (ellipse(-43, 6, 6, 9, SKIN) + gold_wire("M-44 13V20", 1.5) + pearl(-44, 25, 5.5)
            + halo(-26, 18, 14, "#f2546e", 0.55, ry=10) + stroke("M-29-15Q-20-21-10-16", HAIR, 2.6))
    mouth = (path("M-12 25Q0 28 12 25Q8 37 0 37Q-8 37-12 25Z", "#b82648")
             + path("M-9 26.5Q0 29 9 26.5Q0 34-9 26.5Z", WHITE))
    fringe = curls((-38, -24, 12), (38, -24, 12), (-27, -38, 15), (28, -38, 15), (-8, -45, 16), (12, -46, 14))
    band = "".join(pearl(*polar(60, turn, 0, 0), 4) for turn in range(-32, 33, 8))
    return (back + face + mirrored(side) + stroke("M-3 16Q0 19 4 16", SKIN_SHADE, 2) + mouth + fringe + band
            + rose(42, -44, 16, ROSE))


def eyes():
    def eye(x):
        return (ellipse(x, 0, 9.5, 9.5, WHITE) + circle(x + 0.5, 0, 7.6, linear("#2b1512", "#8a4a22"))
                + circle(x + 0.5, 0, 4, "#1c0d0c")
                + circle(x - 2, -3, 2.8, WHITE) + circle(x + 3.5, 3, 1.3, WHITE))

    return eye(-19) + eye(19) + mirrored(stroke("M-33-5L-29-2Q-21-15-9-4", "#22100f", 3))


def happy_eyes():
    return mirrored(stroke("M-32 0L-28 2Q-19-10-10 2", "#22100f", 3.2))


def glove(d, hand):
    return (stroke(d, IVORY.line, 16) + stroke(d, IVORY.base, 13)
            + circle(*hand, 9.5, IVORY.light, stroke=IVORY.line, stroke_width=1.5))


def dress():
    """With the shoulders and the resting arm. The origin is the waist."""
    shoulders = path("M-10-104V-88Q-14-80-40-74V-50H40V-74Q14-80 10-88V-104Z", linear(SKIN_SHADE, SKIN, SKIN))
    choker = "".join(pearl(*polar(17, turn, 0, -94), 3) for turn in range(130, 231, 20)) + gem(0, -71, 4.5, ROSE)
    return (at(0, 0, skirt(CORAL, IVORY), scale=(2.2, 2.5)) + shoulders + glove("M-52-54L-70-20L-34 0", (-32, 0))
            + at(0, 0, bodice(CORAL), scale=2.3) + choker)


def fan_arm():
    """The origin is the shoulder."""
    return at(48, -4, at(0, -27, fan()), scale=0.72, rotate=18) + glove("M2 6L22 36L46 0", (48, -4))
