"""The star who mirrors the player's rating: asking, then from miserable to smitten."""

from draw import *
from generators.kit.icons import faceted_star
from generators.kit.tones import WOOD

FEATURES = WOOD.line


def open_eyes():
    return mirrored(ellipse(22, -2, 8, 11, FEATURES)) + circle(-19, -6, 3.2, WHITE) + circle(25, -6, 3.2, WHITE)


def mouth(bend):
    return stroke(f"M-15 {28 - bend / 4}Q0 {28 + bend} 15 {28 - bend / 4}", FEATURES, 5.5)


def grin():
    outline = path("M-19 19Q0 23 19 19C19 50-19 50-19 19Z", FEATURES, stroke=FEATURES, stroke_width=3)
    return outline + clip(outline, ellipse(0, 42, 13, 11, "#ff6a70"))


def faces():
    tear = path("M-33 10Q-43 26-39 31A7.5 7.5 0 0 0-27 31Q-23 26-33 10Z", linear("#c5f0ff", "#3ba9f5"))
    worried = mirrored(stroke("M14-23L32-16", FEATURES, 4.5))
    return [
        [open_eyes(), mouth(9)],
        [mirrored(stroke("M31-10L16-2L31 5", FEATURES, 5.5)), mouth(-18), tear],
        [open_eyes(), worried, mouth(-11)],
        [open_eyes(), mouth(0)],
        [mirrored(stroke("M13 2Q23-14 33 2", FEATURES, 5.5)), mouth(17)],
        [mirrored(suit("heart", 23, -3, 31)), grin()],
    ]


def generate(out):
    cheeks = mirrored(halo(39, 18, 16, "#ff6a50", 0.8, ry=11))
    for stars, face in enumerate(faces()):
        out.sprite("SpriteAtlas/Rating", f"mood_{stars}", 260, 260, shadow(faceted_star(0, 8, 122)),
                   at(0, 6, halo(0, 6, 66, GOLD, 1), cheeks, face), centred=True)
