"""The pieces that pay, and the event's currency. They are drawn about the origin, 128 units across."""

from draw import *
from generators.kit.icons import faceted_star, wand
from generators.kit.tones import GREEN, PURPLE, TEAL, WOOD
from generators.kit.treasure import coin, coin_piles, gilt
from generators.merge.materials import GOLD_SILK, PLUM, ROSE, bow, pearl, satin, shine


def coin_pieces():
    piles = coin_piles()
    return [coin(0, -2, 32), *(at(0, 0, at(-120, -130, piles[index]), scale=scale)
                               for index, scale in ((0, 0.46), (2, 0.56), (3, 0.6), (4, 0.6)))]


def wand_pieces():
    """From a twig to the finished magic stick."""
    def rod(tone):
        return rect(-8, -44, 16, 92, across(tone.light, tone.base, tone.dark), 8, stroke=tone.line, stroke_width=2.5)

    def leaf(x, y, turn):
        return at(x, y, satin("M0 0Q-13-14 0-28Q13-14 0 0Z", GREEN, 2), rotate=turn)

    branch = "M2 46Q-6 10 2-30M-2 10L-18-8"
    twig = stroke(branch, WOOD.line, 13) + stroke(branch, WOOD.light, 8) + leaf(2, -28, 10) + leaf(-17, -7, -50)
    carved = rod(WOOD) + stroke("".join(f"M-7 {y}L7 {y - 7}" for y in range(-24, 40, 14)), "#f3c88c", 3)
    capped = rod(PURPLE) + gilt(rect, -10, 36, 20, 17, r=6) + gilt(rect, -10, -48, 20, 14, r=5) + shine("M-3-26V26", 3)
    budding = capped + gilt(path, "M-9-40L-20-56L0-50L20-56L9-40Z") + faceted_star(0, -56, 20)
    return [at(0, 2, twig, rotate=35), at(0, 0, carved, rotate=40), at(0, 0, capped, rotate=40),
            at(-6, 8, budding, rotate=40) + sparkle(-30, -28, 11, "#8fe3ff"), at(-64, -64, wand())]


def fairy_wand():
    """A heart between two wings, on a pearly stem."""
    wing = (satin("M-8-30C-20-62-54-62-48-38C-45-28-28-24-8-26Z",
                  TEAL._replace(light=WHITE, base="#a6f3ee", dark=TEAL.light), 2)
            + satin("M-8-25C-30-28-44-14-34-6C-24 0-12-12-8-22Z",
                    PLUM._replace(light=WHITE, base="#e3c9ff", dark=PLUM.light), 2))
    stem = (rect(-5.5, -14, 11, 80, across(WHITE, ROSE.light, ROSE.base), 5.5, stroke=ROSE.line, stroke_width=2.2)
            + stroke("M-4 16L4 10M-4 31L4 25M-4 46L4 40", GOLD_DARK, 3) + pearl(0, 65, 7.5))
    heart = (at(0, -28, path(SUIT_PATHS["heart"], linear(GOLD, GOLD_DARK), stroke=GOLD_EDGE, stroke_width=4),
                scale=0.54)
             + at(0, -29, path(SUIT_PATHS["heart"], rounded(ROSE.base)), scale=0.39) + sparkle(-8, -36, 8))
    return at(2, 0, mirrored(wing), stem, heart, rotate=32) + sparkle(42, 42, 11, GOLD) + sparkle(-46, -4, 8, GOLD)


def gift_box():
    """A hat box, with the currency's wand stuck in it."""
    stripes = "".join(rect(x, 0, 9, 60, WHITE, opacity=0.55) for x in range(-38, 40, 18))
    drum = "M-44 0V42Q0 62 44 42V0Z"
    lid = (satin("M-50-10V4Q0 24 50 4V-10Z", PLUM)
           + ellipse(0, -10, 50, 13, PLUM.light, stroke=PLUM.line, stroke_width=2.5))
    return (at(22, -24, fairy_wand(), scale=0.66) + satin(drum, ROSE) + clip(path(drum, WHITE), stripes) + lid
            + at(-12, -18, bow(GOLD_SILK), scale=0.52, rotate=-8) + coin(40, 42, 18, 14))
