"""The signs on the menu's buttons, and the tea break that stands for a pause."""

from draw import *
from generators.kit.tones import GOLD, TEAL, WOOD

from . import cards

ATLAS = "SpriteAtlas/Menu"


def replay():
    tip = polygon([(-24, -24), (-24, -4), (-4, -6)], WHITE, stroke=WHITE, stroke_width=3)
    return stroke("M-15-13A20 20 0 1 1-20 4", WHITE, 8) + tip


def new_deal():
    under = at(-9, 0, rect(-15, -21, 30, 42, WHITE, 5, opacity=0.75), rotate=-16)
    return under + at(7, 1, rect(-17, -24, 34, 48, WHITE, 5), suit("heart", 0, 0, 21), rotate=9)


def home():
    return path("M0-24L26 0H18V22H6V6H-6V22H-18V0H-26Z", WHITE, stroke=WHITE, stroke_width=4)


def teacup():
    china = across(TEAL.light, TEAL.base, TEAL.dark)
    saucer = ellipse(0, 44, 72, 15, linear(WHITE, "#cfdbe6"), stroke="#8fa3b8", stroke_width=2)
    ear = stroke("M44-16C80-24 78 20 36 22", TEAL.line, 13) + stroke("M44-16C80-24 78 20 36 22", TEAL.base, 8)
    bowl = path("M-50-28C-50 18-32 44 0 44S50 18 50-28Z", china, stroke=TEAL.line, stroke_width=2.5)
    tea = (ellipse(0, -28, 50, 12, WHITE, stroke=TEAL.line, stroke_width=2.5)
           + ellipse(0, -26, 42, 8, linear(WOOD.dark, WOOD.light)))
    return [halo(0, 54, 86, BLACK, 0.3, ry=14), saucer, ear, bowl, tea, suit("spade", 0, 12, 30, GOLD.light),
            stroke("M-39-8Q-37 14-26 26", WHITE, 4, opacity=0.55)]


def tea_break():
    hand = [at(-62, 110, at(0, -105, card, scale=0.72), rotate=turn)
            for card, turn in ((cards.back(), -26), (cards.face("spade", 13), -8), (cards.face("heart", 1), 10))]
    return hand, at(66, 14, teacup())


def emit(out):
    for sign in (replay, new_deal, home):
        out.sprite(ATLAS, sign.__name__, 64, 64, shadow(sign(), dy=2, radius=1, opacity=0.45), centred=True, scale=3)
    out.sprite(ATLAS, "tea_break", 340, 170, tea_break(), centred=True, scale=3)
    out.sprite(ATLAS, "steam", 24, 48, stroke("M12 44C0 32 24 18 12 4", "#c9b79c", 6))
