"""Plain card-table cloths."""

from draw import *

from .canvas import *


def _cloth(rng, light, dark):
    fibres = [
        line(x, y, *polar(rng.uniform(1, 4), rng.uniform(0, 180), x, y), rng.choice((WHITE, BLACK)), 0.8, opacity=0.045)
        for x, y in scatter(rng, 2200, 0, 128, right=128)]
    return [
        wash(radial(light, (0.45, mix(light, dark, 0.42)), dark, centre=(MIDDLE, 560), radius=980, absolute=True)),
        wash(pattern(128, 128, fibres))]


def green(rng):
    return _cloth(rng, FELT, FELT_DARK)


def blue(rng):
    names = ("spade", "heart", "club", "diamond")
    tile = [suit(name, 32 + 64 * (i % 2), 32 + 64 * (i // 2), 26, WHITE, opacity=0.045) for i, name in enumerate(names)]
    return [_cloth(rng, "#2f7fd0", "#0c2658"), wash(pattern(128, 128, tile, rotate=-20))]


def claret(rng):
    gold = "#f3c46a"
    leaves = [
        at(*polar(150, angle), path("M0 0Q-22-14-16-40Q4-26 0 0ZM0 0Q24-8 26-36Q2-26 0 0Z", gold), rotate=angle - 90,
           scale=0.8) for angle in range(45, 180, 13)]
    crest = [mirrored(leaves), circle(0, 0, 112, stroke=gold, stroke_width=3), suit("spade", 0, 0, 130, gold)]
    seams = mirrored(line(14, TOP, 14, BOTTOM, gold, 2, stroke_dasharray="12 9", opacity=0.3), x=MIDDLE)
    return [_cloth(rng, "#b02f48", "#400a1e"), seams, at(MIDDLE, 900, crest, opacity=0.16)]
