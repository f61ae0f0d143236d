"""Green landscapes."""

from draw import *

from .canvas import *
from .land import *
from .plants import *
from .props import arch, balloon
from .sky import *


def _windmill():
    sail = [
        rect(3, -150, 34, 118, "#fff6e0", opacity=0.92),
        stroke("M0 0V-154M20-150V-32M37-150V-32", "#6a4028", 2.4),
        [line(0, y, 37, y, "#6a4028", 1.6) for y in range(-150, -30, 13)],
        line(0, 0, 0, -156, "#5a3420", 5)]
    return [
        halo(0, 0, 110, BLACK, 0.3, ry=14),
        path("M-58 0L-34-170H34L58 0Z", across("#e08a5a", "#b8583a", "#7a3428")),
        path("M-42-168Q-38-218 0-222Q38-218 42-168Z", across("#6a7488", "#343a52")),
        arch(0, 0, 26, 44, "#40241c"),
        arch(0, -96, 16, 26, "#cfeaff", stroke=WHITE, stroke_width=2.5),
        stroke("M-68-58H68M-68-72H68", "#fff6e0", 3), [line(x, -72, x, -58, "#fff6e0", 2) for x in range(-68, 69, 17)],
        at(0, -182, around(4, sail, start=32), circle(0, 0, 9, "#40241c"))]


def _tulip_rows(rng, horizon):
    colours = ("#f0384f", "#ffc933", "#ff86b8", "#9a55d9", "#ff7f2e")
    cup = "M-8-16L-4-11L0-18L4-11L8-16Q11 2 0 2Q-11 2-8-16Z"

    def across_field(row, y):
        return 330 + row * (16 + (y - horizon) * 0.42)

    strips = [
        polygon([(across_field(row + side, y), y)
                 for side, y in ((-0.36, horizon), (0.36, horizon), (0.36, BOTTOM), (-0.36, BOTTOM))],
                linear(lighten(colours[row % 5], 0.25), (0.14, colours[row % 5]), (0.42, "#2a7a34")))
        for row in range(-26, 28)]
    blooms, y = [], horizon + 36
    while y < BOTTOM + 30:
        size = (y - horizon) / 230 + 0.1
        for row, side in ((row, side) for row in range(-12, 14) for side in (-0.28, -0.1, 0.1, 0.28)):
            x, colour = across_field(row + side + rng.uniform(-0.06, 0.06), y), colours[row % 5]
            if -20 < x < WIDTH + 20:
                stalk = size > 0.6 and path("M-1 0V26Q-4 14-11 9Q-9 26 0 34Q9 26 11 11Q4 16 1 26V0Z", "#3f9f45")
                blooms.append(at(x, y + rng.uniform(-7, 7) * size, stalk, path(cup, shaded(colour, 0.2)), scale=size))
        y += 21 * size
    return [band(horizon, BOTTOM, linear("#5fae4a", "#1c5c2c")), strips, blooms]


def tulip_fields(rng):
    return [
        sky(930, "#2470cc", "#3f97e3", "#7cc4f0", "#dff4f5"),
        cloud(rng, 600, 90, 300, opacity=0.3),
        cloud(rng, 120, 420, 280, opacity=0.4),
        cloud(rng, 170, 800, 400),
        cloud(rng, 690, 730, 300),
        birds(rng, 330, 610, 5, "#27508a"),
        hill((890, 872, 896, 905, 880), "#8fc9a8", "#a8d890", 70),
        at(190, 912, _windmill(), scale=0.3),
        hill((925, 915, 918, 900, 905), "#8fce58", "#5fae4a", 60),
        [tree(rng, x, 932, h, "#3f9f45") for x, h in ((30, 110), (100, 78), (690, 120), (755, 92))],
        at(540, 934, _windmill(), scale=1.05), [foliage(rng, x, 930, 34, 15, "#2f8a3f") for x in (470, 612)],
        _tulip_rows(rng, 940)]


def _canoe():
    return [
        halo(0, 12, 90, "#082a40", 0.4, ry=10),
        path("M-10-6Q-14-34 0-36Q12-34 10-6Z", "#ffc233"),
        circle(0, -43, 8, "#f2c29a"),
        path("M-15-45Q0-62 15-45Z", "#7a4a28"),
        path("M-78-18Q-60-6 0-6Q60-6 78-18Q74 10 44 10H-44Q-74 10-78-18Z", shaded("#e0452f")),
        line(-4, -32, 26, 18, "#6a4028", 3.5),
        ellipse(26, 18, 18, 3, stroke=WHITE, opacity=0.5)]


def alpine_lake(rng):
    haze, shore = "#a9d3e8", (850, 885, 905, 905, 880, 840)
    peaks = [
        mountain(rng, 110, 610, 920, 320, "#7f9ccc", haze, WHITE),
        mountain(rng, 670, 580, 920, 330, "#7f9ccc", haze, WHITE),
        mountain(rng, 390, 490, 920, 400, "#6a82b8", haze, WHITE),
        treeline(rng, shore, 50, "#3a8088"),
        clip(band(TOP, 921, BLACK), hill(shore, "#3a8088", "#2f7f68", 80))]
    bank = (1060, 1130, 1215, 1230, 1170, 1080)
    return [
        sky(900, "#1f5fb8", "#3a8ad8", "#7fc0ec", "#e6f3f5"),
        streaks(rng, 5, -200, 420, WHITE, 0.16),
        cloud(rng, 150, 660, 330),
        cloud(rng, 640, 600, 280), peaks,
        water(rng, 920, "#6fd0dc", "#0f6a94", peaks),
        mist(920, 22, WHITE, 0.4),
        at(410, 1050, _canoe(), scale=0.8),
        hill(bank, "#62b048", "#1c5c34", 480, rim="#d9cf9a"),
        [
            pine(x, y, h, "#1d6a4a")
            for x, y, h in ((110, 1120, 270), (690, 1130, 300), (25, 1130, 420), (765, 1150, 440), (170, 1170, 150))],
        rock(rng, 600, 1190, 110, "#8a94a8"),
        rock(rng, 235, 1215, 70, "#8a94a8"),
        grass(rng, 70, 1250, BOTTOM, 34, "#58ad48"),
        flowers(rng, 46, 1240, BOTTOM, (WHITE, "#8f9cff", "#ffd94f"))]


def _stag(coat):
    body = (
        "M-52-92Q-20-100 18-96Q30-104 34-132L30-146L42-142Q52-146 58-138L74-128Q74-120 66-120L54-120"
        "Q54-92 42-70L38-36L39 0H33L29-36L24-60"
        "Q-6-54-30-64Q-36-48-46-36L-42 0H-48L-56-38L-54-56Q-66-72-60-86L-68-92Z")
    antler = stroke("M44-144Q36-166 16-178M38-158Q46-168 44-182M28-170Q30-184 24-194M20-176L4-178M42-148L56-160",
                    "#5a2c16", 3.4)
    return [
        halo(0, 0, 90, BLACK, 0.3, ry=10),
        stroke("M18-62L16-32L12-1M-36-64L-30-36L-24-1", darken(coat, 0.35), 6),
        at(12, -1, antler, opacity=0.7),
        path(body, shaded(coat)), antler,
        path("M54-120Q54-92 42-72Q40-98 48-120Z", "#f5e0b8"),
        circle(55, -134, 2, INK),
        circle(73, -126, 2.6, INK),
        [circle(x, y, 2, "#f5e0b8") for x, y in ((-38, -86), (-24, -89), (-10, -86), (-30, -78), (-16, -78))]]


def _trunks(rng, xs, foot, thick, colour):
    return [[
        limb(bend((x, foot), (x + rng.uniform(-24, 24), 500), (x + rng.uniform(-40, 40), TOP)), thick, thick * 0.55,
             colour),
        path(
            f"M{x - thick * 0.45} {foot - thick * 1.4}Q{x - thick * 0.5} {foot} {x - thick * 1.1} {foot + 6}"
            f"H{x + thick * 1.1}"
            f"Q{x + thick * 0.5} {foot} {x + thick * 0.45} {foot - thick * 1.4}Z", colour),
        branches(rng, x, rng.uniform(450, 720), 110, 42 if x < MIDDLE else -42, thick * 0.3, colour, 2)] for x in xs]


def _toadstool(x, y, size):
    return at(x, y, path("M-10 0Q-6-20-8-40H8Q6-20 10 0Z", across("#fff6e0", "#d9c09a")),
              path("M-36-34C-34-78 34-78 36-34Q0-26-36-34Z", rounded("#e0352f")),
              [ellipse(dx, dy, 5, 3.6, "#fff6e0") for dx, dy in ((-18, -44), (2, -56), (20, -43), (0, -39))],
              scale=size / 70)


def autumn_wood(rng):
    tones = ("#d9541f", "#e8872a", "#b8381f", "#f0ae34")
    canopy = [
        foliage(rng, x, y - 230 * (1 - abs(x - MIDDLE) / MIDDLE), 130, 90, mix(rng.choice(tones), "#a8481f", 0.55), 13,
                "#f0a040") for x, y in scatter(rng, 70, TOP, 560, -30, 800)[::-1]]
    trail = path(
        "M400 930C330 980 480 1020 400 1100C330 1180 150 1300 130 1565H600C520 1350 600 1200 560 1090"
        "C530 1010 390 985 425 930Z",
        linear("#ffe0a0", "#a86a3c"))
    litter = [
        leaf(x, y, 8 + (y - 900) / 26, rng.uniform(50, 130), rng.choice(tones), 0.45)
        for x, y in scatter(rng, 420, 980, BOTTOM)]
    return [
        sky(930, "#a8481f", "#cf7a34", "#f0b45c", "#ffe6a8"),
        halo(410, 800, 380, "#fffbe0", 0.8),
        _trunks(rng, (60, 170, 250, 320, 500, 570, 680), 935, 15, "#e3a45c"),
        [foliage(rng, x, 925, 70, 44, "#eeb058") for x in (30, 150, 270, 540, 650, 760)],
        hill((935, 945, 930, 940, 930), "#e09a3c", "#5a2414", 620), trail,
        _trunks(rng, (115, 215, 615, 715), 985, 30, "#a8602f"),
        [foliage(rng, x, 985, 62, 36, tone, 9) for x, tone in zip((60, 170, 660, 750), tones)],
        _trunks(rng, (30, 745), 1110, 68, "#58301f"),
        rays(rng, 560, 0, range(174, 208, 6), 1250, "#fff3c0", 0.3), canopy,
        band(TOP, 620, linear((0.55, "#93361a", 0.6), (1, "#93361a", 0))), litter,
        at(330, 1065, _stag("#8a4a26"), scale=1.12),
        _toadstool(640, 1125, 62),
        _toadstool(595, 1135, 38),
        _toadstool(110, 1430, 80),
        [leaf(x, y, 20, rng.uniform(0, 360), rng.choice(tones), 0.45) for x, y in scatter(rng, 20, 560, 950)],
        vignette("#3a1208", 0.4)]


def _bamboo(rng, x, foot, thick, colour):
    skin = across(darken(colour, 0.1), (0.3, lighten(colour, 0.18)), darken(colour, 0.25))
    cane = []
    for y in range(0, TOP - foot - 200, -int(70 + thick * 3)):
        cane += [
            rect(-thick / 2, y - 70 - thick * 3, thick, 70 + thick * 3, skin),
            rect(-thick * 0.58, y - 2, thick * 1.16, thick * 0.17, darken(colour, 0.22), r=2)]
        if y < -200 and rng.random() < 0.55:
            side = rng.choice((-1, 1))
            tip = (side * (26 + thick), y - 26)
            cane += [
                line(0, y, *tip, colour, 2),
                [
                    leaf(*tip, 42 + thick * 1.6, side * angle + rng.uniform(-9, 9), darken(colour, angle / 900), 0.17)
                    for angle in (55, 95, 135)]]
    return at(x, foot, cane, rotate=rng.uniform(-2.5, 2.5))


def _panda():
    white, black = rounded("#f7f5ec", 0.2), rounded("#2a2c36", 0.16)
    face = [
        mirrored(circle(40, -38, 18, black)),
        ellipse(0, 0, 56, 47, white),
        mirrored(at(22, 0, ellipse(0, 0, 12, 16, "#2a2c36"), rotate=-28), circle(20, -2, 5, WHITE),
                 circle(19.5, -1.5, 3.2, INK), halo(36, 20, 12, "#ff8f9a", 0.5), stroke("M0 20q0 9 9 6", INK, 2)),
        ellipse(0, 16, 8, 5.5, INK)]
    paw = [
        ellipse(54, -20, 27, 25, black),
        ellipse(57, -15, 11, 9, "#b89a98"), [circle(*polar(16, a, 57, -17), 3.8, "#b89a98") for a in (-40, 0, 40)]]
    return [
        halo(0, 2, 130, BLACK, 0.45, ry=20),
        ellipse(0, -58, 66, 62, white),
        stroke("M-48-102Q-76-62-30-60M48-102Q78-84 46-70", "#2a2c36", 32),
        line(24, -34, 72, -150, "#7fc043", 7), [leaf(72, -150, 46, a, "#58b040", 0.2) for a in (-10, 40, 85)],
        circle(42, -72, 16, black),
        mirrored(paw),
        at(-2, -140, face, rotate=-7)]


def bamboo_grove(rng):
    haze = "#bfe6b0"
    slabs = [
        rock(rng, 270 - i * i * 2 - i * 14 + i % 2 * 30, 1010 + i * i * 9 + i * 22, 50 + i * 18, "#93a394")
        for i in range(7)]
    return [
        sky(950, "#1f6f52", "#35906a", "#74bc88", haze),
        halo(420, 760, 420, "#f5ffd0", 0.6),
        [_bamboo(rng, x + rng.uniform(-14, 14), 980, 11, "#7cc08c") for x in range(10, WIDTH, 46)],
        wash(linear(("#24785a", 0.75), (0.62, haze, 0.2))),
        mist(950, 130, "#e0f5c8", 0.85),
        hill((975, 960, 985, 970, 960), "#8cc468", "#14482c", 560),
        [_bamboo(rng, x, 1010, 21, "#4fa35c") for x in (85, 150, 215, 600, 665, 715)],
        rays(rng, 700, -200, range(186, 216, 7), 1400, "#f5ffc0", 0.2),
        [foliage(rng, x, 1010, 70, 30, "#4a9f4f", 9) for x in (70, 180, 620, 730)], slabs,
        grass(rng, 60, 1040, BOTTOM, 34, "#58ad48"), [_bamboo(rng, x, 1200, 40, "#3f9440") for x in (22, 752)],
        at(480, 1105, _panda(), scale=1.08),
        [
            frond(x, y, 190, angle, "#3fa050", 0.25, 0.17) for x, y in ((20, 1215), (750, 1215), (690, 1560))
            for angle in (-62, -28, 0, 28, 62)],
        motes(rng, 22, 650, 1200, "#f0ff9a"),
        vignette("#06301f", 0.4)]


def _butte(rng, x, y, width, height, stone):
    """A flat-topped tower of rock on its heap of scree."""
    def flank(side):
        steps = ((1.0, 0), (0.56, 0.34), (0.5, 0.66), (0.42, 0.7), (0.38, 0.97), (0.28, 1))
        return rugged(rng, [(x + side * width * out, y - height * up) for out, up in steps], 0.06, 2)

    left, top = x - width, y - height
    body = polygon(
        flank(-1) + flank(1)[::-1],
        linear(lighten(stone, 0.2), (0.6, stone), (0.8, darken(stone, 0.2)), (1, "#6a5890", 0)))
    clefts = [
        polygon(rugged(rng, [(cx, top), (cx - width * 0.03, y - height * 0.3), (cx + width * 0.09, top)], 0.04),
                "#5a3070", opacity=0.22)
        for cx in (x + width * (i / 5 + rng.uniform(-0.05, 0.05)) for i in range(-2, 3))]
    strata = [
        stroke(straight(rugged(rng, [(left, y - height * up), (x + width, y - height * up)], 0.02)), "#ffd9b8",
               height / 70, opacity=0.3) for up in (0.36, 0.48, 0.68, 0.86)]
    return [body, clip(body, clefts, strata)]


def balloon_valley(rng):
    river = path(
        "M380 925C300 950 470 965 400 1000C300 1050 520 1080 430 1160C380 1210 250 1260 260 1400H480"
        "C450 1290 600 1220 560 1130"
        "C530 1060 380 1045 440 1005C510 960 330 950 392 925Z", linear("#fff0c8", "#f0a8a8", "#8f80c9"))
    return [
        sky(880, "#3f55ad", "#7a74c9", "#d98fb8", "#ffb99a", "#ffe3a8"),
        streaks(rng, 9, 300, 780, "#ffd9c8", 0.4),
        sun(385, 850, 40),
        cloud(rng, 90, 850, 340, "#ffe6d0", "#e8a0b0", 0.8),
        cloud(rng, 700, 840, 300, "#ffe6d0", "#e8a0b0", 0.8),
        ridge(rng, (850, 825, 875, 885, 840, 860), "#c98fb4", "#f5bfa8", 110),
        hill((890, 905, 925, 915, 885), "#a878a8", "#5a5088", 380), river,
        [
            foliage(rng, x, y, r, r * 0.6, "#5a4a88", light="#ff9aa8") for x, y in scatter(rng, 90, 945, 1230)
            for r in [7 + (y - 930) / 11] if not 300 < x < 580],
        mist(945, 40, "#ffd9c0", 0.5),
        [
            _butte(rng, *place, "#d9806f") for place in ((235, 985, 70, 80), (570, 995, 90, 90), (110, 1090, 130, 190),
                                                         (690, 1130, 150, 230), (-10, 1220, 150, 250))],
        hill((1150, 1190, 1260, 1250, 1180), "#55487c", "#241f4a", 380, rim="#c98a94"),
        grass(rng, 50, 1290, BOTTOM, 40, "#6a5a90"),
        flowers(rng, 30, 1300, BOTTOM, ("#ffb0c8", "#ffd9a0"), "#6a5a90"),
        balloon(300, 800, 34, "#9a6fd0", "#ffe0d0"),
        balloon(470, 770, 46, "#f08a4f", "#ffe6b0"),
        balloon(150, 690, 104, "#1fa8b8", "#fff3d9"),
        balloon(610, 660, 170, "#e8384f", "#ffcf4f")]
