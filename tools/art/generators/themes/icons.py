"""The icons of the background effects and of the click effects."""

from draw import *
from generators.backgrounds import ICON_CORNER, ICON_HEIGHT, ICON_WIDTH
from generators.kit.icons import hand

from .click_effects import EFFECTS
from .figures import gull, gull_wing
from .motifs import MOTIFS, sun

# x, y, scale, turn.
SCATTER = ((-14, -8, 1, -20), (30, -52, 0.68, 30), (26, 46, 0.78, 55), (-38, -60, 0.48, -50), (-36, 56, 0.54, 10),
           (46, -4, 0.4, 80))


def tile(top, bottom, *drawing):
    outline = rect(-ICON_WIDTH / 2, -ICON_HEIGHT / 2, ICON_WIDTH, ICON_HEIGHT, linear(top, bottom), r=ICON_CORNER)
    return ICON_WIDTH, ICON_HEIGHT, [outline, clip(outline, halo(0, -10, 90, WHITE, 0.22), drawing)]


def _scattered(*names):
    return [at(x, y, MOTIFS[names[index % len(names)]], scale=scale, rotate=turn)
            for index, (x, y, scale, turn) in enumerate(SCATTER)]


def _burst(colour, names):
    ring = [at(*polar(44, angle, 0, -16), MOTIFS[names[index % len(names)]], scale=0.46 if index % 2 else 0.6,
               rotate=angle / 4) for index, angle in enumerate(range(-125, 126, 50))]
    return [halo(0, -16, 52, colour, 0.8), circle(0, -16, 17, stroke=WHITE, stroke_width=3, opacity=0.85), ring,
            shadow(at(-30, -18, hand(), scale=0.62))]


def _none():
    return tile("#8a98b4", "#566380", circle(0, 0, 34, stroke=WHITE, stroke_width=9), line(-23, 23, 23, -23, WHITE, 9))


def sprites():
    gulls = [at(x, y, gull(), gull_wing(), scale=scale, rotate=-10)
             for x, y, scale in ((0, 18, 1.05), (-30, -44, 0.5), (34, -50, 0.4))]
    clouds = [halo(x, y, 56, WHITE, 0.9, ry=22) for x, y in ((-34, 70), (40, 80))]
    spots = [circle(x, y, 26 * scale, radial((0, colour, 0.75), (0.8, colour, 0.85), (1, colour, 0)))
             for (x, y, scale, _), colour in zip(SCATTER, ("#ffe27a", "#ff9ad0", "#8ae8ff") * 2)]
    click_grounds = {"green": "#1c7a5a", "red": "#8a2450", "candies": "#2a9ab8", "wood": "#4a7a3a", "yellow": "#4a3ab0",
                     "sakura": "#9a4aa8", "snowflake": "#2458b8"}
    return {
        "bgEff_none": _none(),
        "bgEff_bird": tile("#2a86e8", "#a8e0ff", clouds, gulls),
        "bgEff_sakura": tile("#7a5ac8", "#f08ab8", _scattered("blossom", "petal")),
        "bgEff_stars": tile("#141a52", "#4a3aa8", _scattered("star", "glint")),
        "bgEff_bubbles": tile("#22b8e0", "#1458b0", _scattered("bubble")),
        "bgEff_GreenLeaves": tile("#c8f4e0", "#3cb08a", _scattered("leaf", "leaf_lime")),
        "bgEff_dandelion": tile("#2a86d8", "#5ab86a", _scattered("seed")),
        "bgEff_snow": tile("#24408a", "#7ab0e8", ellipse(-10, 100, 110, 30, WHITE), _scattered("snowflake")),
        "bgEff_LightSpot": tile("#1a1a4a", "#5a2a6a", spots),
        "bgEff_sun": tile("#2a90e8", "#ffd89a", at(-8, -20, sun(150), sun(110),
                                                   circle(0, 0, 27, radial(WHITE, "#ffe45a")))),
        "bgEff_YellowLeaves": tile("#6a3020", "#c8641e", _scattered("maple", "leaf_gold", "maple_orange")),
        "cardEff_none": _none(),
        **{f"cardEff_{name}": tile(click_grounds[name], darken(click_grounds[name], 0.45), _burst(*effect))
           for name, effect in EFFECTS.items()},
    }
