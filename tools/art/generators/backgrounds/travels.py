"""The lands that the travel series visits."""

from draw import *

from .canvas import *
from .land import *
from .plants import *
from .props import LAMPLIGHT, arch, sailing_boat
from .sky import *


def _tower_block(rng, x, foot, width, height, colour, spire=False):
    top = foot - height
    steps = [
        rect(x + width * k / 2, top - i * 16 - 16, width * (1 - k), 17, colour)
        for i, k in enumerate((0.25, 0.5, 0.75)[:3 if spire else rng.randint(0, 1)])]
    windows = [
        rect(wx, wy, 3.5, 6, LAMPLIGHT, opacity=rng.uniform(0.4, 1)) for wx in range(x + 5, x + width - 5, 8)
        for wy in range(top + 8, foot - 6, 13) if rng.random() < 0.45]
    return [
        steps, spire and line(x + width / 2, top - 44, x + width / 2, top - 100, colour, 3),
        rect(x, top, width, height, across(lighten(colour, 0.12), darken(colour, 0.12))), windows]


def _liberty():
    copper, fold, stone = across("#a8ecd0", "#58b8a4", "#2a7078"), "#256a70", across("#f0d0b0", "#b8948f", "#6f5878")
    plinth = [
        path("M-110 0V-34H-66L-58-56H-46L-38-150H-48V-164H48V-150H38L46-56H58L66-34H110V0Z", stone),
        stroke("M-108-34H108M-46-56H46M-38-150H38", "#5a4668", 2),
        [rect(x - 5, -136, 10, 40, "#5a4668") for x in (-20, 0, 20)],
        arch(0, 0, 18, 26, "#5a4668")]
    statue = [
        path("M-26-142L-42-190L-42-226H-32L-29-194L-8-158Z", copper),
        path("M-36 0Q-28-60-30-110L-28-150Q-14-160-6-162V-172H8V-162Q24-158 30-144L34-80Q30-40 38 0Z", copper),
        stroke("M24-152Q4-112-28-104M28-132Q8-92-28-82M26-100Q10-66-28-56M-18-52L-22-4M-4-58V-4M12-68L16-4M26-80L28-4",
               fold, 1.8, opacity=0.7),
        at(36, -118, rect(-11, -24, 22, 44, copper, r=2, stroke=fold), rotate=14),
        stroke("M28-140Q42-106 28-98", "#58b8a4", 10),
        [
            polygon([polar(12, a - 14, 1, -184),
                     polar(38, a, 1, -184),
                     polar(12, a + 14, 1, -184)], "#86d9c0") for a in range(-78, 79, 26)],
        ellipse(1, -179, 11.5, 14, copper),
        stroke("M-11-186Q1-197 13-186", fold, 4),
        stroke("M-6-180h4M4-180h4M1-179v5M-2-170h6", fold, 1.2),
        path("M-40-222L-42-240H-49V-246H-25V-240H-32L-34-222Z", copper),
        halo(-37, -260, 70, LAMPLIGHT, 0.85),
        path("M-37-246C-54-254-40-266-35-280C-30-268-20-254-37-246Z", linear("#fffbd0", "#ffa82a"))]
    return [plinth, at(0, -164, statue)]


def _firework(x, y, r, colour):
    sparks = [
        around(18, path(f"M0 {-r * k * 0.45}L1.8 {-r * k}H-1.8Z", colour), circle(0, -r * k - 4, 2, WHITE),
               start=k * 25) for k in (1, 0.6)]
    return at(x, y, halo(0, 0, r * 1.5, colour, 0.3), sparks, opacity=0.9)


def america(rng):
    far = [rect(x, 950 - h, 40, h, "#9a74ad") for x in range(-10, WIDTH, 34) for h in [rng.randint(70, 190)]]
    city = [
        far,
        _tower_block(rng, 470, 950, 52, 250, "#4f4890", True),
        _tower_block(rng, 650, 950, 44, 205, "#4f4890", True),
        [
            _tower_block(rng, x, 950, rng.randint(36, 50),
                         rng.randint(50, 110) + (x > 330) * rng.randint(0, 90), rng.choice(("#3f3f84", "#565098")))
            for x in range(-10, WIDTH, 43)]]
    island = [
        ellipse(200, 1128, 215, 30, "#34305f"),
        ellipse(200, 1118, 205, 27, shaded("#3f8060")),
        [foliage(rng, x, 1090, 42, 28, "#2f7058") for x in (50, 95, 315, 355)]]
    return [
        sky(950, "#16246a", "#3446a0", "#8a68b8", "#f090a0", "#ffd09a"),
        stars(rng, 90, 450),
        streaks(rng, 7, 600, 860, "#ffc0b0", 0.4),
        _firework(400, 590, 72, "#ff7a8a"),
        _firework(640, 520, 92, "#ffe08a"),
        _firework(545, 660, 40, "#8fd9ff"), city,
        water(rng, 950, "#b883b0", "#16246a", city, 340),
        [light_path(rng, x, 950, 1080, LAMPLIGHT, 12) for x in (430, 500, 590, 670, 730)], island,
        at(200, 1118, _liberty(), scale=1.12),
        sailing_boat(600, 1110, 110)]


def _fuji(rng):
    cone = path("M-80 940Q190 820 318 618L345 624L372 615L400 623L424 616Q550 820 850 940Z",
                linear("#5568b0", (0.5, "#7f84c4"), "#e6bcd4"))
    hem = [(200 + i * 15, 722 + (i % 2) * rng.uniform(18, 62)) for i in range(24)]
    return [
        cone,
        clip(cone, polygon([(200, 600), *rugged(rng, hem, 0.15, 1), (560, 600)], linear(WHITE, "#ffe6ee")),
             path("M395 615Q420 780 540 940H860V615Z", "#34388a", opacity=0.18))]


def _pagoda():
    red, tiles = across("#f0583f", "#a82430"), linear("#566084", "#232848")
    storey = [
        rect(-46, -44, 92, 44, red), [rect(x - 9, -34, 18, 22, "#ffe9c0") for x in (-28, 0, 28)],
        stroke("M-58-9H58M-58-1H58", "#8a1c28", 3),
        path("M-98-56Q-60-52-36-76H36Q60-52 98-56Q88-40 66-40H-66Q-88-40-98-56Z", tiles),
        stroke("M-96-54Q-86-40-66-40H66Q86-40 96-54", "#e8b858", 2),
        mirrored(circle(90, -38, 3, GOLD))]
    floors = [at(0, -y, storey, scale=size)
              for y, size in ((0, 1), (68, 0.91), (130, 0.82), (186, 0.73), (236, 0.64))][::-1]
    return [
        line(0, -280, 0, -356, "#e8b858", 3.5), [ellipse(0, -298 - i * 9, 9 - i, 2.4, "#e8b858") for i in range(5)],
        floors,
        rect(-70, 0, 140, 16, shaded("#9a94a8"))]


def _torii():
    red = shaded("#ea4630", 0.18)
    return [
        mirrored(path("M44 0L38-124H50L59 0Z", red), rect(41, -16, 21, 18, "#2a2440", r=2)),
        rect(-72, -98, 144, 11, red),
        rect(-6, -122, 12, 26, red),
        path("M-80-132Q0-122 80-132L76-118Q0-112-76-118Z", red),
        path("M-94-146Q0-128 94-146L86-131Q0-121-86-131Z", "#2a2440")]


def _cherry_bough(rng, x, y, length, angle):
    tips = []
    wood = branches(rng, x, y, length, angle, length * 0.16, "#4f2c3a", 4, tips)
    return [[halo(*tip, 42, "#ff9fc4", 0.5) for tip in tips], wood,
            [
                blossom(tx + rng.gauss(0, 15), ty + rng.gauss(0, 13), rng.uniform(7, 12),
                        rng.choice(("#ffd3e3", "#ffb0cf", "#fff0f5")), "#e8558a") for tx, ty in tips for _ in range(6)]]


def japan(rng):
    fuji = _fuji(rng)
    gate = at(270, 1062, _torii(), scale=0.95)
    blooms = [
        foliage(rng, x, y, r, r * 0.62, "#f7a3c4", 9, WHITE)
        for x, y, r in ((760, 1010, 75), (520, 1085, 58), (730, 1100, 85), (610, 1125, 72), (20, 1150, 90))]
    return [
        sky(930, "#3a5cb0", "#6f88d0", "#c4a3d6", "#ffc9cf", "#ffe6cf"),
        halo(520, 660, 260, "#ff9a8a", 0.5),
        circle(520, 660, 82, linear("#f0504f", "#ff9a80")),
        streaks(rng, 6, 420, 800, "#ffeaf0", 0.45), fuji,
        cloud(rng, 110, 915, 300, "#fff3f5", "#e6bcd4"),
        mist(900, 50, "#ffe6ee", 0.5),
        hill((915, 928, 935, 925, 905), "#6a7fb0", "#8f9ac4", 50),
        water(rng, 945, "#e0c0dc", "#3f5cab", fuji, 360),
        at(0, 1062 * 1.6, gate, scale=(1, -0.6), opacity=0.25), gate,
        path("M790 1020Q620 1020 520 1080Q450 1130 470 1160Q620 1200 790 1190Z", shaded("#3f7060")),
        at(635, 1045, _pagoda(), scale=1.05), blooms,
        hill((1170, 1230, 1330, 1340, 1290), "#4f8a62", "#1f4440", 380),
        _cherry_bough(rng, -30, 760, 92, 66),
        rock(rng, 120, 1330, 130, "#8a8aa3"),
        foliage(rng, 700, 1480, 130, 80, "#f7a3c4", 12, WHITE),
        grass(rng, 30, 1370, BOTTOM, 36, "#5fa070"),
        [leaf(x, y, 13, rng.uniform(0, 360), "#ffd3e3", 0.6) for x, y in scatter(rng, 70, 560, BOTTOM)]]


def _palazzo(rng, x, foot, width, floors, colour):
    top = foot - floors * 56 - 14
    drawing = [
        rect(x + width * 0.6, top - 34, 11, 24, darken(colour, 0.25)),
        rect(x, top, width, foot - top, linear(lighten(colour, 0.12), colour, darken(colour, 0.25))),
        polygon([(x - 5, top), (x + 10, top - 18), (x + width - 10, top - 18), (x + width + 5, top)],
                shaded("#b8482f")),
        rect(x - 3, top, width + 6, 5, "#fff0d9")]
    for floor in range(floors):
        y = foot - floor * 56 - 12
        drawing.append(rect(x, y + 5, width, 3, "#fff0d9", opacity=0.6))
        for wx in (x + width * (i + 0.5) / 3 for i in range(3)):
            drawing += [
                arch(wx, y, width * 0.16, 34, rng.choice(("#34405f", "#34405f", LAMPLIGHT)), stroke="#fff0d9",
                     stroke_width=2.4), floor % 2 and foliage(rng, wx, y, 12, 5, rng.choice(
                         ("#e8456a", "#4f9a4a")), 3.4)]
    return drawing


def _basilica():
    stone = across("#fff0dc", "#d9b4a8")
    dome = [
        rect(-58, -120, 116, 120, stone),
        path("M-62-120C-62-210 62-210 62-120Z", across("#d9ece6", "#7f9fb0")),
        stroke("M-32-120Q-30-172 0-188Q30-172 32-120M0-120V-188", "#7f9fb0", 1.5),
        arch(0, -184, 16, 34, stone),
        stroke("M0-216v-18M-5-228h10", GOLD_DARK, 2),
        rect(-65, -123, 130, 7, "#fff6e6"), [arch(x, -76, 13, 32, "#9a7f94") for x in (-39, -13, 13, 39)]]
    campanile = [
        rect(-19, -220, 38, 220, across("#e08a68", "#b05a54")),
        stroke("M-8-10V-210M8-10V-210", "#9a4a48", 2),
        rect(-22, -256, 44, 38, stone), [arch(x, -224, 8, 24, "#6a5070") for x in (-12, 0, 12)],
        polygon([(-20, -256), (0, -326), (20, -256)], across("#8fcfb4", "#4f8f8a"))]
    return [at(-105, 0, campanile), at(110, 0, dome, scale=0.66), at(30, 0, dome)]


def _bridge():
    stone = linear("#fff3dc", "#d9ac94")
    return [
        path("M-200 0V-62L0-98L200-62V0H138Q0-122-138 0Z", stone),
        stroke("M138 0Q0-122-138 0", "#b8867a", 5),
        stroke("M-200-84L0-120L200-84", "#fff3dc", 6),
        [line(x, -118 + abs(x) * 0.18, x, -97 + abs(x) * 0.18, "#f5dfc4", 5) for x in range(-192, 193, 12)],
        circle(0, -80, 8, "#c99a84")]


def _gondola():
    stripes = pattern(8, 8, rect(0, 0, 8, 8, WHITE), rect(0, 0, 8, 4, RED))
    gondolier = [
        stroke("M-6 0L-2-40M10 0L4-40", INK, 8),
        rect(-9, -78, 21, 40, stripes, r=7),
        stroke("M6-70L26-56", "#f2c29a", 5),
        circle(2, -87, 9, "#f2c29a"),
        rect(-7, -103, 18, 9, "#f5d98a", r=3),
        line(-13, -94, 17, -94, "#f5d98a", 3.5),
        line(-6, -97, 10, -97, RED, 2)]
    return [
        halo(0, 22, 190, "#06304a", 0.55, ry=18),
        at(-88, -12, gondolier),
        rect(-6, -34, 30, 36, shaded(RED), r=9),
        rect(10, -18, 56, 18, shaded(RED), r=6),
        path("M-160-50Q-130-8-40-6H60Q130-10 152-62L162-60Q150 18 60 20H-50Q-140 16-160-50Z",
             linear("#3f4058", "#12121f")),
        stroke("M-146-26Q-110 2-40 1H60Q120-2 146-34", GOLD_DARK, 2),
        stroke("M156-60Q150-80 166-82M156-54h13M154-46h13M151-38h13", "#e0e6f0", 4),
        line(-56, -82, -128, 36, "#a8703c", 3.5)]


def italy(rng):
    houses = ((150, 985, 84, 3, "#f0b860"), (545, 985, 84, 3, "#f09a8a"), (66, 1000, 96, 5, "#e8806a"),
              (618, 1000, 92, 4, "#f5d08a"), (-30, 1015, 104, 6, "#f5c9a0"), (700, 1015, 100, 6, "#d9685a"))
    town = [
        at(385, 950, _basilica(), scale=1.02, opacity=0.92),
        at(388, 990, _bridge(), scale=0.9), [_palazzo(rng, *house) for house in houses]]
    stripes = pattern(26, 26, rect(0, 0, 26, 26, "#fff6e6"), rect(0, 0, 26, 13, "#2456a8"), rotate=-30)
    poles = [[
        halo(x, y, 34, WHITE, 0.3, ry=6),
        rect(x - 7, y - h, 14, h, stripes),
        circle(x, y - h - 5, 10, rounded(GOLD_DARK))]
             for x, y, h in ((50, 1160, 190), (96, 1120, 150), (715, 1150, 180))]
    return [
        sky(940, "#2a6ab8", "#4f98d6", "#a8c9e0", "#ffdcb0"),
        halo(420, 830, 420, "#fff0c0", 0.7),
        cloud(rng, 170, 660, 300, "#fff6e6", "#e6c0c0", 0.8),
        cloud(rng, 640, 600, 260, "#fff6e6", "#e6c0c0", 0.7),
        streaks(rng, 5, -200, 420, WHITE, 0.16),
        birds(rng, 500, 640, 5, "#4a5580"),
        band(948, 1000, "#8fd3cc"),
        water(rng, 988, "#6fc9c4", "#0d5878", town, 400), town, poles,
        at(400, 1095, _gondola(), scale=1.1)]
