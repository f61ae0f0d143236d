"""The icons of rewards: a big one for each kind, and a small one for gold and for magic sticks."""

from draw import *
from generators.kit.icons import no_ads, wand
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, PURPLE, RED, WOOD
from generators.kit.treasure import coin, coin_piles, gilt

BIG = 180
SMALL = 72
PINK = "#ff6fb5"


def party_bat():
    """A bat wound with paper ribbons, upright about the origin and 128 units long."""
    outline = "M-13-52A13 13 0 0 1 13-52C13-20 6 10 5.5 54H-5.5C-6 10-13-20-13-52Z"
    colors = (PINK, AMBER.light, BLUE.light, GREEN.light, RED.light, PURPLE.light)
    ribbons = "".join(path(f"M-16 {-66 + i * 15}l32-9v15.5l-32 9Z", color) for i, color in enumerate(colors))
    roundness = rect(-14, -66, 28, 122, across((WHITE, 0.5), (WHITE, 0), (WOOD.line, 0.1), (WOOD.line, 0.6)))
    bat = clip(path(outline, WOOD.light), rect(-14, -66, 28, 122, WOOD.light) + ribbons + roundness)
    tassels = stroke("M4 22Q22 16 26 34", PINK, 4) + stroke("M4 22Q14 30 14 44", BLUE.light, 4)
    fittings = gilt(rect, -9.5, 17, 19, 9, r=4) + gilt(ellipse, 0, 56, 10, 6.5)
    glint = stroke("M-7-54Q-7-40-5-26", WHITE, 3, opacity=0.75)
    return tassels + bat + path(outline, "none", stroke=WOOD.dark, stroke_width=2.5) + glint + fittings


def pinata_stick():
    confetti = sparkle(34, 32, 12, GOLD.light) + sparkle(106, 82, 9, "#8fe3ff") + sparkle(58, 14, 6, PINK)
    return at(64, 64, party_bat(), rotate=40) + confetti


def generate(out):
    # Each drawing with its own side, and the side it is shown at.
    icons = {
        "gold2": (at(0, -24, coin_piles()[2]), 240, BIG),
        "mofabang": (wand(), 128, BIG),
        "removead": (no_ads(), 128, BIG * 8 // 9),
        "PinataStick": (pinata_stick(), 128, BIG),
        "jinbi": (coin(64, 60, 56), 128, SMALL),
        "btn_magicStick": (wand(), 128, SMALL),
    }
    for name, (drawing, drawn, shown) in icons.items():
        scaled = at(0, 0, drawing, scale=shown / drawn)
        out.sprite("SpriteAtlas/CommonResources", name, shown, shown,
                   shadow(scaled, dy=shown / 50, radius=shown / 80, opacity=0.3))
