"""The daily bonus: the leaves of its days, and their rewards."""

from draw import *
from generators.kit.icons import wand
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, RED, SHINE, WOOD, Tone
from generators.kit.treasure import coin_piles, gilt

ATLAS = "SpriteAtlas/DailyBonus"
LEAF_SLICE = (32, 58, 32, 40)
CREAM = Tone("#fffdf4", "#ffe9bd", "#ffd88a", "#dda851")
SKY = Tone("#f2fbff", "#bfe4ff", "#a5d8ff", "#4f9be0")


def leaf(tone):
    """A calendar leaf with a band for its title."""
    outline = rect(4, 2, 112, 128, WHITE, 22)
    back = shadow(rect(4, 8, 112, 128, tone.line, 22), dy=2, radius=1.5, opacity=0.25)
    page = clip(outline, rect(0, 0, 120, 140, linear(tone.light, tone.light, tone.base)),
                rect(0, 0, 120, 50, linear(lighten(tone.dark, 0.45), tone.dark)), rect(0, 50, 120, 2, tone.line, opacity=0.5))
    return back, page, rect(4, 2, 112, 128, "none", 22, stroke=tone.line, stroke_width=2.5)


def today():
    """A shining frame, 12 units larger than a leaf all round."""
    def frame(paint, width):
        return rect(17, 15, 110, 130, "none", 22, stroke=paint, stroke_width=width)

    warmth = rect(17, 15, 110, 130, AMBER.light, 22, opacity=0.4)
    return warmth, glow(frame(AMBER.base, 9), radius=5, colour=AMBER.base), frame(linear(SHINE, GOLD.light, AMBER.light), 5)


def claimed():
    """Green glass over a leaf."""
    lip = clip(rect(0, 110, 120, 32), rect(4, 6, 112, 128, "none", 22, stroke=GREEN.base, stroke_width=5))
    return lip, rect(4, 2, 112, 128, "#c4eea6", 22, fill_opacity=0.66, stroke=GREEN.base, stroke_width=3.5)


def magnifier():
    lens = gilt(circle, -5, -5, 18) + circle(-5, -5, 13, linear("#e9f8ff", BLUE.light), stroke=GOLD.dark, stroke_width=1.5)
    return line(6, 6, 20, 20, WOOD.line, 11), line(6, 6, 20, 20, WOOD.light, 6), lens, stroke("M-13-7Q-12-12-7-13", WHITE, 3)


def doubled():
    seal = star(0, 0, 30, linear(RED.light, RED.base), points=12, inner=0.84, stroke=RED.dark, stroke_width=2)
    return at(0, 0, seal, text("×2", 0, 9, 26, WHITE), rotate=12)


def generate(out):
    out.sprite(ATLAS, "bg_cream", 120, 142, leaf(CREAM), slice=LEAF_SLICE)
    out.sprite(ATLAS, "bg_blue", 120, 142, leaf(SKY), slice=LEAF_SLICE)
    out.sprite(ATLAS, "claimed", 120, 142, claimed(), slice=LEAF_SLICE)
    out.sprite(ATLAS, "today", 144, 166, today(), slice=(48, 48, 48, 56))
    out.sprite(ATLAS, "jinbiIcon", 190, 190, at(0, -20, coin_piles()[1], scale=190 / 240))
    out.sprite(ATLAS, "mofabang", 180, 180, shadow(at(0, 0, wand(), scale=180 / 128)))
    out.sprite(ATLAS, "search", 60, 60, shadow(magnifier(), dy=2, radius=1.5), centred=True)
    out.sprite(ATLAS, "doubled", 72, 72, shadow(doubled(), dy=2, radius=1.5), centred=True)
