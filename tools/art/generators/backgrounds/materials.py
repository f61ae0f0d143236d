"""Surfaces seen from above."""

import math

from draw import *

from .canvas import *
from .land import rugged
from .plants import leaf


def _plank(rng, x, width):
    tone = mix("#9a5c30", "#74401f", rng.random())
    knots = [(x + rng.uniform(0.25, 0.75) * width, rng.uniform(TOP, BOTTOM)) for _ in range(2)]
    phase = rng.uniform(0, 6)

    def grain(start, y):
        parted = sum(
            math.copysign(20, start - kx) * math.exp(-((y - ky) / 70)**2 - ((start - kx) / 42)**2) for kx, ky in knots)
        return start + parted + 5 * math.sin(y / 170 + phase + start / 60), y

    lines = [
        stroke(smooth(grain(start, y) for y in range(TOP, BOTTOM + 40, 40)),
               rng.choice(("#40200c", "#40200c", "#e0a468")), rng.uniform(0.7, 2.6), opacity=rng.uniform(0.08, 0.26))
        for start in (x + rng.uniform(0, width) for _ in range(44))]
    rings = [[
        halo(kx, ky, 16, "#301608", 0.7, ry=30),
        [ellipse(kx, ky, r, r * 2.3, stroke="#40200c", opacity=0.35) for r in (5, 10, 15)]] for kx, ky in knots]
    board = rect(x, TOP, width, HEIGHT, across(lighten(tone, 0.05), tone, darken(tone, 0.08)))
    return [
        board,
        clip(board, lines, rings),
        rect(x - 1.5, TOP, 3, HEIGHT, "#2a1408"),
        rect(x + 1.5, TOP, 1.5, HEIGHT, "#e0a468", opacity=0.35)]


def _coffee():
    china = rounded("#f7f3ea", 0.16)
    return [
        halo(12, 18, 150, BLACK, 0.75),
        circle(0, 0, 104, china),
        circle(0, 0, 96, stroke="#2f7f9a", stroke_width=3),
        halo(8, 12, 96, BLACK, 0.5),
        at(0, 0, rect(56, -11, 50, 22, china, r=10, stroke="#c9c0b0"), rotate=35),
        circle(0, 0, 68, china),
        circle(0, 0, 58, radial("#d9a060", (0.75, "#b06f34"), "#5a2c10")),
        suit("heart", 0, 2, 68, "#fbeed5"),
        suit("heart", 0, -2, 42, "none", stroke="#c98f50", stroke_width=7)]


def _biscuit(rng, x, y):
    return at(x, y, halo(5, 8, 58, BLACK, 0.6),
              blob([polar(rng.uniform(38, 42), a) for a in range(0, 360, 30)], rounded("#e3ac5f", 0.22)), [
                  blob([polar(rng.uniform(3, 7), a, *polar(r, turn)) for a in range(0, 360, 72)], "#4a2410")
                  for r, turn in ((4, 0), *((25, t) for t in range(10, 360, 62)))])


def _succulent():
    rosette = [
        around(9, leaf(0, 0, size, 0, linear("#e89aa8", (0.2, lighten("#4fa878", 0.5 - size / 220)), "#1f5c48"), 0.5),
               start=size * 1.1) for size in (98, 80, 62, 44, 26)]
    return [halo(12, 18, 140, BLACK, 0.75), circle(0, 0, 88, rounded("#d0703f")), circle(0, 0, 76, "#34200f"), rosette]


def cafe_table(rng):
    return [[_plank(rng, x, 154) for x in range(-1, WIDTH, 154)],
            halo(300, 520, 700, "#ffd9a0", 0.2),
            at(620, 1010, _coffee()),
            _biscuit(rng, 455, 1075),
            _biscuit(rng, 500, 1130),
            at(70, 1040, _succulent()),
            vignette("#1f0c04", 0.55)]


def gilded_marble(rng):
    gold = linear("#b8862f", "#ffe9a0", "#c9962f", "#fff0b8", "#b8862f", start=(0, TOP), end=(WIDTH, BOTTOM),
                  absolute=True)
    clouds = [
        at(
            x, y,
            halo(0, 0, rng.uniform(140, 320), rng.choice(("#3f8f94", "#04161f", "#2a6a78")), 0.35,
                 ry=rng.uniform(40, 110)), rotate=-48) for x, y in scatter(rng, 90, TOP, BOTTOM)]
    veins = []
    for y in range(TOP, BOTTOM + 800, 105):
        course = rugged(rng, [(-30, y), (WIDTH + 30, y - rng.uniform(560, 1000))], 0.17, 7)
        fork = rng.choice(course)
        twig = straight(rugged(rng, [fork, polar(rng.uniform(140, 320), rng.uniform(70, 130), *fork)], 0.2, 5))
        colour, opacity = (gold, 0.7) if y % 4 == 0 else ("#bfe6e6", 0.16)
        veins += [[
            stroke(straight(course), colour, width, opacity=opacity * fade)
            for width, fade in ((16, 0.08), (6, 0.18), (1.7, 1))],
                  stroke(twig, colour, 0.9, opacity=opacity)]
    fan = [
        circle(0, 0, 170, "#06202a", opacity=0.8),
        around(16, path("M0-58Q26-104 0-150Q-26-104 0-58Z", "#14505a", stroke=GOLD, stroke_width=1.6),
               circle(*polar(146, 11.25), 3.5, GOLD)),
        [circle(0, 0, r, stroke=shaded("#e8bc58"), stroke_width=width) for r, width in ((170, 5), (160, 1.5), (54, 3))],
        [suit(name, *polar(27, i * 90), 29, shaded("#f0c868")) for i, name in enumerate(SUIT_PATHS)]]
    borders = mirrored(rect(10, TOP, 4, HEIGHT, gold), rect(19, TOP, 1.5, HEIGHT, gold), x=MIDDLE)
    return [
        wash("#10404c"), clouds, veins,
        group(borders, opacity=0.7),
        at(MIDDLE, 930, fan, opacity=0.85),
        vignette("#020e14", 0.55)]


def glazed_tiles(rng):
    grout = {"stroke": "#d9e6e0", "stroke_width": 2}
    rosette = [
        star(0, 0, 64, "#1f8fa8", points=8, inner=0.765, **grout),
        around(8, path("M0-20L11-38L0-56L-11-38Z", "#16408f", **grout)),
        star(0, 0, 22, "#e8ac3c", points=8, inner=0.6, **grout),
        circle(0, 0, 6, "#b8482f")]
    knot = [around(4, leaf(0, 0, 30, 0, "#d9e6e0", 0.4)), circle(0, 0, 6, "#e8ac3c")]
    tile = [rect(0, 0, 128, 128, "#1a3a86"), at(64, 64, rosette), [at(x, y, knot) for x in (0, 128) for y in (0, 128)]]
    glaze = [
        rect(x, y, 128, 128, linear((WHITE, rng.uniform(0.03, 0.14)), (BLACK, rng.uniform(0.03, 0.16)), end=(1, 1)))
        for x in range(0, WIDTH, 128) for y in range(-384, BOTTOM, 128)]
    sunburst = [
        halo(0, 6, 290, "#04103a", 0.9),
        circle(0, 0, 196, "#12306f", **grout),
        around(32, path("M0-194L15-176L0-160L-15-176Z", "#e8ac3c", **grout)),
        star(0, 0, 158, "#1f9fb0", points=16, inner=0.8, **grout),
        around(16, path("M0-66L17-108L0-142L-17-108Z", "#b8482f", **grout)),
        at(0, 0, rosette, scale=1.15)]
    shade = linear((0.35, "#10348a", 0.74), (0.72, "#10348a", 0.14))
    return [
        wash(pattern(128, 128, tile)), glaze,
        wash(shade),
        at(MIDDLE, 930, sunburst, scale=0.95),
        vignette("#04103a", 0.5)]


def _lily_pad(rng, x, y, r):
    green = mix("#3fa858", "#86c048", rng.random())
    pad = [
        path("M0-6L-17-98A100 100 0 1 0 17-98Z", radial(lighten(green, 0.2), (0.85, green), darken(green, 0.2))),
        [line(0, 0, *polar(88, angle), lighten(green, 0.4), 1.6, opacity=0.5) for angle in range(30, 331, 30)]]
    return [
        halo(x + r * 0.15, y + r * 0.22, r * 1.4, "#02202a", 0.7),
        at(x, y, pad, scale=r / 100, rotate=rng.uniform(0, 360)),
        circle(x + r * 0.3, y - r * 0.2, r * 0.05, WHITE, opacity=0.5)]


def _lotus(x, y, r):
    petals = [
        around(count, leaf(0, 0, r * size, 0, linear(mix("#f04f94", WHITE, 1 - size), "#fff0f5", "#e08ab0"), 0.46),
               start=size * 90) for count, size in ((10, 1), (8, 0.8), (7, 0.56))]
    return at(x, y, halo(4, 8, r * 1.3, "#02202a", 0.5), petals, around(14, line(0, 0, 0, -r * 0.24, "#ffb81f", 2.4)),
              circle(0, 0, r * 0.14, "#ffe66f"))


def _koi(x, y, angle, base, patch):
    body = path("M0-70C22-66 26-24 18 10C12 38 0 56-14 76C-10 50-14 30-19 4C-25-26-20-66 0-70Z",
                across(darken(base, 0.12), base, darken(base, 0.16)))
    fins = [
        mirrored(path("M18-34Q46-26 46-2Q28-6 18-18Z", base, opacity=0.65)),
        path("M-12 68Q4 92-8 116Q-16 98-20 92Q-32 98-48 96Q-34 76-12 68Z", base, opacity=0.7)]
    marks = [ellipse(*spot, patch) for spot in ((0, -52, 11, 12), (10, -14, 19, 17), (-10, 22, 15, 14), (0, 50, 9, 8))]
    return at(x, y, halo(14, 16, 46, "#02202a", 0.5, ry=100), fins, body, clip(body, marks),
              mirrored(circle(12, -55, 2.2, INK)), stroke("M0-22Q3 4-1 28", darken(base, 0.2), 2), rotate=angle)


def lotus_pond(rng):
    bed = [
        ellipse(x, y, rng.uniform(14, 40), rng.uniform(12, 28), rng.choice(("#2f9a94", "#063844")), opacity=0.13)
        for x, y in scatter(rng, 260, TOP, BOTTOM)]
    ripples = [
        circle(x, y, r, stroke="#bff5ea", stroke_width=2, opacity=0.26 - r / 600)
        for x, y in ((400, 860), (170, 560), (560, 1290), (620, 150)) for r in (22, 48, 82, 124)]
    pads = ((10, 700, 70), (745, 760, 78), (690, 880, 52), (40, 900, 96), (160, 1010, 66), (30, 1100, 84),
            (720, 1040, 112), (580, 1110, 58), (230, 1130, 38), (110, 1330, 104), (690, 1400, 92), (330, 1500, 74),
            (540, 1520, 50), (20, -190, 96), (740, -130, 80))
    petals = [leaf(x, y, 24, rng.uniform(0, 360), "#ffc0d9", 0.5) for x, y in scatter(rng, 12, 720, BOTTOM)]
    return [
        wash(radial("#178a8c", "#0d6270", "#073c50", centre=(MIDDLE, 820), radius=1050, absolute=True)), bed,
        _koi(330, 930, 40, "#fff6ea", "#f0502a"),
        _koi(470, 1010, -130, "#ffb030", "#fff0d0"),
        _koi(400, 1350, -70, "#f0602f", "#2a2430"), ripples, [_lily_pad(rng, *pad) for pad in pads], petals,
        _lotus(95, 950, 74),
        _lotus(680, 1010, 84),
        _lotus(735, 790, 44),
        _lotus(140, 1350, 70)]
