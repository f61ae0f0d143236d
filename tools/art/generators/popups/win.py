"""The trophy of the game-over screen, its confetti, and the stamp of the day's best score."""

from draw import *
from generators.kit.icons import cup, faceted_star
from generators.kit.tones import GOLD, RED

from . import cards

ATLAS = "SpriteAtlas/GameOver"


def laurel():
    """The left branch of a wreath; it grows from the bottom right corner."""
    def leaf(turn, size):
        blade = path("M0 0C-17-14-14-40 0-56C14-40 17-14 0 0Z", across(GOLD.light, GOLD.base), stroke=GOLD.dark,
                     stroke_width=2.5)
        return at(0, 0, blade, stroke("M0-4V-38", GOLD.dark, 1.6, opacity=0.6), rotate=turn, scale=size)

    def spot(degrees):
        return polar(150, degrees, 190, 92)

    angles = range(275, 190, -15)
    pairs = [at(*spot(angle), leaf(-32, 0.8 + i * 0.05), leaf(34, 0.74 + i * 0.05), rotate=angle + 90)
             for i, angle in enumerate(angles)]
    stem = stroke(smooth(spot(angle) for angle in (*angles, 186)), GOLD.dark, 6)
    return shadow(stem, at(*spot(278), leaf(12, 0.9)), pairs)


def rosette():
    paint = radial(RED.light, RED.base, centre=(0.4, 0.25), radius=0.8)
    seal = star(0, 0, 62, linear(GOLD.light, GOLD.base), points=18, inner=0.88, stroke=GOLD.dark, stroke_width=2.5)
    return shadow(seal, circle(0, 0, 49, paint, stroke=RED.dark, stroke_width=2), radius=2)


def moves():
    arrow = "M-26 44Q8 62 36 36M20 33L38 33L38 51"
    return shadow(at(-20, -8, cards.back(), scale=0.52, rotate=-14),
                  at(16, -12, cards.face("heart", 1), scale=0.52, rotate=10),
                  stroke(arrow, "#135f1d", 15), stroke(arrow, "#6fdc4b", 9), radius=1.6, dy=2)


def velvet():
    """The cushion that the prizes lie on."""
    cloth = radial("#3f7fe0", "#1d4699", "#142d6b", centre=(0.5, 0.55), radius=0.75)
    inset = rect(5, 5, 524, 30, linear((BLACK, 0.35), (BLACK, 0)), 20)
    return [rect(2, 2, 530, 162, cloth, 24), inset,
            rect(2.5, 2.5, 529, 161, r=24, stroke=linear(GOLD.base, GOLD.light), stroke_width=5)]


def emit(out):
    out.sprite(ATLAS, "velvet", 534, 166, velvet())
    out.sprite(ATLAS, "cup", 270, 270, shadow(at(7, 4, cup(), scale=2), dy=5, radius=4))
    out.sprite(ATLAS, "laurel", 200, 280, laurel())
    out.sprite(ATLAS, "rosette", 136, 136, rosette(), centred=True)
    out.sprite(ATLAS, "moves", 128, 128, moves(), centred=True)
    out.sprite(ATLAS, "star", 96, 96, shadow(faceted_star(0, 0, 42), radius=2), centred=True)
    for suit_name, rank in (("club", 11), ("diamond", 12), ("heart", 13), ("spade", 1)):
        out.sprite(ATLAS, f"card_{suit_name}", *cards.SIZE, cards.face(suit_name, rank), centred=True, scale=3)
    out.sprite(ATLAS, "confetti_strip", 12, 24, rect(1, 1, 10, 22, WHITE, 2))
    out.sprite(ATLAS, "confetti_curl", 24, 52, stroke("M8 4C28 12-4 20 12 27S-2 42 16 48", WHITE, 5))
    for suit_name in SUIT_PATHS:
        out.sprite(ATLAS, f"confetti_{suit_name}", 28, 28, suit(suit_name, 14, 14, 25, WHITE))
