"""The three aquariums. Their fish are not part of the picture."""

from draw import *

from .canvas import *
from .land import hill, ridge, rock
from .plants import branches, limb
from .sea_life import *
from .sky import mist, motes, rays, sky


def _far_reef(rng, heights, colour, haze):
    growth = [
        branches(rng, x, y + 20, rng.uniform(24, 42), rng.uniform(-15, 15), 11, colour, 3)
        for i, y in enumerate(heights) for x in [i * WIDTH / (len(heights) - 1)]]
    return [growth, ridge(rng, heights, colour, haze, 330)]


def coral_reef(rng):
    stone = "#4f6fb0"
    left = [
        seaweed(rng, 36, 960, 400, "#1fae7a"),
        sea_fan(rng, 128, 940, 190, "#c653c9"),
        rock(rng, 40, 1040, 330, stone),
        staghorn(rng, 205, 1040, 165, "#ff7a66"),
        sponges(rng, 66, 985, 135, "#ffb733"),
        rock(rng, 175, 1085, 190, stone),
        brain_coral(248, 1098, 100, "#a6d94f"),
        rock(rng, 20, 1150, 230, stone),
        anemone(rng, 112, 1135, 78, "#ff6fae")]
    right = [
        seaweed(rng, 735, 930, 380, "#35b867"),
        staghorn(rng, 672, 900, 200, "#ff9a3c"),
        rock(rng, 745, 1020, 370, stone),
        sea_fan(rng, 575, 1030, 150, "#ff5a78"),
        seaweed(rng, 520, 1070, 150, "#35b867"),
        rock(rng, 620, 1085, 220, stone),
        sponges(rng, 700, 1075, 150, "#9a68f0"),
        brain_coral(735, 1135, 150, "#ff8f8a"),
        anemone(rng, 600, 1125, 62, "#3fe0d0")]
    near = [
        staghorn(rng, 70, 1450, 230, "#e0559a"),
        sponges(rng, 690, 1460, 190, "#ff8a3c"),
        rock(rng, 60, 1560, 380, "#354d8c"),
        seaweed(rng, 560, 1570, 260, "#1f9a6a"),
        rock(rng, 730, 1570, 400, "#354d8c"),
        brain_coral(250, 1570, 170, "#b07af0")]
    return [
        sky(1000, "#27b4e0", "#1486cf", "#0f6cba", "#2bb2d6"),
        halo(300, -200, 700, "#d2fbff", 0.6),
        surface_light(rng, WHITE),
        _far_reef(rng, (640, 740, 850, 880, 860, 780, 660), "#1a84c2", "#2bb2d6"),
        shoal(rng, 430, 720, 34, "#1268ad"),
        _far_reef(rng, (800, 850, 930, 960, 950, 880, 790), "#1772b4", "#2fa9cf"),
        hill((1010, 985, 1000, 980, 1005), "#6fcad0", "#e9d6a0", 190),
        hill((1160, 1190, 1170, 1140, 1165), "#f0dca6", "#a89a86", 420),
        sand_marks(rng, 1020, WHITE, "#b7a9a0"),
        rays(rng, 250, -420, range(152, 200, 7), 1600), left, right,
        starfish(345, 1105, 27, "#ff6a3d"),
        scallop(455, 1095, 36, "#ffd0d8"),
        starfish(470, 1360, 32, "#b765e0"), near,
        bubbles(rng, 120, 480, 800),
        bubbles(rng, 655, 380, 720),
        vignette("#06306b", 0.4)]


def _wreck():
    wood, dark, canvas = "#5f4630", "#1f2a2c", "#d9ecd0"
    hull = path("M-250-128L-150-112L-142-78Q20-50 150-88L156-160L268-178Q270-60 215 30H-150Q-225-30-250-128Z",
                linear("#96703f", wood, dark))
    planks = [stroke(f"M-260 {y}Q0 {y + 90} 280 {y - 30}", dark, 2, opacity=0.6) for y in range(-170, 20, 17)]
    ports = [
        circle(x, -36 - abs(x) * 0.06, 11, "#10262c", stroke="#b99a4c", stroke_width=4) for x in (-130, -70, 110, 170)]
    breach = polygon([(-25, 30), (-34, -8), (-8, -14), (-16, -36), (22, -28), (40, -46), (46, -18), (74, -12),
                      (58, 30)], "#0d2228")
    windows = [rect(x, -140 - (x - 172) * 0.15, 18, 28, "#b9f0b0", r=7, opacity=0.75) for x in (172, 200, 228)]
    sail = path(
        "M-112-338L72-352Q86-280 66-222L44-252L30-214L4-262L-18-226L-40-246L-62-206L-76-250L-104-228Q-92-280-112-338Z",
        linear((canvas, 0.85), ("#4c948c", 0.75)))
    rigging = [
        stroke(f"M-20-400Q{x * 0.45}-220 {x} {y}", dark, 1.6) for x, y in ((-330, -178), (-140, -80), (150, -150))]
    return [
        rigging,
        limb([(-20, -50), (-20, -440)], 17, 9, wood),
        polygon([(108, -60), (108, -240), (116, -224), (123, -252), (125, -60)], wood), sail,
        line(-125, -337, 85, -353, wood, 8),
        path("M-46-408H6L0-384H-40Z", dark),
        line(-230, -118, -340, -182, wood, 9), hull,
        clip(hull, planks, stroke("M-260-108Q0-14 280-132", "#b99a4c", 6, opacity=0.7), breach), ports, windows]


def _treasure(rng):
    wood, brass = shaded("#8a4f28"), shaded("#e0a930")
    coins = [
        ellipse(x, y + abs(x) * 0.2, 8, 5, shaded("#ffd23c"), stroke=GOLD_EDGE, stroke_width=0.8)
        for x, y in scatter(rng, 60, -82, -62, -52, 52) + scatter(rng, 14, 2, 22, -60, 90)]
    return [
        halo(0, -60, 190, "#ffe680", 0.55),
        halo(0, 4, 110, BLACK, 0.4, ry=20),
        path("M-62-60L-70-118Q0-150 70-118L62-60Z", "#4a2812", stroke=brass, stroke_width=7), coins[:60],
        rect(-64, -58, 128, 60, wood, r=4, stroke=brass, stroke_width=6),
        stroke("M-60-38H60M-60-18H60", "#4a2812", 1.5),
        mirrored(rect(30, -58, 11, 60, brass)),
        rect(-11, -58, 22, 28, brass, r=6),
        circle(0, -45, 4, INK), coins[60:],
        sparkle(-28, -88, 15),
        sparkle(36, -76, 10)]


def shipwreck(rng):
    stone = "#2f6a70"
    anchor = [
        stroke("M0-130V0M-32-104H32M-56-42Q-44 4 0 2Q44 4 56-42", "#35494f", 12),
        circle(0, -144, 14, stroke="#35494f", stroke_width=8),
        mirrored(polygon([(62, -64), (68, -28), (40, -38)], "#35494f"))]
    return [
        sky(1000, "#1fb0ae", "#0f8296", "#0c647e", "#2aa39c"),
        halo(560, -200, 700, "#d9ffe8", 0.5),
        surface_light(rng, "#e0fff0"),
        [kelp(rng, x, 1000, rng.uniform(350, 620), "#14808a") for x in (20, 110, 200, 640, 740)],
        ridge(rng, (820, 900, 940, 920, 860), "#157a84", "#2aa39c"),
        shoal(rng, 200, 600, 30, "#0b5870"),
        at(395, 985, _wreck(), rotate=9, scale=0.98),
        mist(1000, 90, "#2aa39c", 0.3),
        hill((1000, 985, 1000, 1022, 990), "#58b49c", "#b9c08a", 170),
        hill((1170, 1145, 1180, 1190, 1150), "#bfc48e", "#3f6f68", 420),
        sand_marks(rng, 1030, "#f0ffd0", "#7f9a88"),
        rays(rng, 620, -420, range(176, 214, 6), 1600, "#e6ffd9"),
        kelp(rng, 18, 1100, 640, "#3f9a48"),
        kelp(rng, 752, 1090, 720, "#3f9a48"),
        kelp(rng, 700, 1090, 380, "#6fb040"),
        at(165, 1085, anchor, rotate=-20, scale=0.85),
        rock(rng, 30, 1130, 230, stone),
        sponges(rng, 85, 1135, 105, "#f09a3c"),
        rock(rng, 750, 1125, 220, stone),
        at(545, 1105, _treasure(rng), scale=0.9),
        staghorn(rng, 700, 1140, 110, "#f0685a"),
        starfish(300, 1100, 22, "#f0685a"),
        seaweed(rng, 120, 1560, 330, "#2c8a50"),
        sea_fan(rng, 660, 1500, 200, "#d9694f"),
        rock(rng, 20, 1570, 330, "#1f4f58"),
        rock(rng, 700, 1575, 400, "#1f4f58"),
        scallop(400, 1400, 40, "#f5e0c0"),
        bubbles(rng, 540, 700, 980),
        vignette("#032c3e", 0.5)]


def _column(x, y, height, stone, broken=False):
    top = y - height
    shaft = [(x - 19, y), (x - 16, top), (x - 5, top + 14 * broken), (x + 4, top - 10 * broken),
             (x + 16, top + 18 * broken), (x + 19, y)]
    return [
        polygon(shaft, across(lighten(stone, 0.25), stone, darken(stone, 0.4))),
        [line(x + dx, top + 20, x + dx * 1.15, y, darken(stone, 0.3), 1.5) for dx in (-9, 0, 9)],
        rect(x - 26, y - 10, 52, 12, shaded(stone), r=3), not broken
        and rect(x - 26, top - 6, 52, 15, shaded(stone), r=6)]


def _temple():
    stone = "#5f83c9"
    pediment = [(-215, -262), (0, -345), (120, -299), (104, -286), (126, -274), (112, -262)]
    return [
        halo(0, -110, 300, "#5ff0ff", 0.6),
        path("M-48 0V-130A48 48 0 0 1 48-130V0Z", linear("#d9ffff", "#4fd9f0"), opacity=0.85),
        [_column(x, 0, 228, stone) for x in (-175, -88, 88)],
        _column(175, 0, 140, stone, broken=True),
        polygon([(-208, -262), (128, -262), (140, -246), (124, -232), (-208, -232)], shaded(stone)),
        [rect(x, -254, 12, 14, darken(stone, 0.3)) for x in range(-196, 116, 26)],
        polygon(pediment, shaded(stone)),
        polygon([(-150, -271), (0, -329), (88, -295), (88, -271)], darken(stone, 0.3)),
        scallop(0, -277, 38, "#9ff0f5"),
        [
            rect(-220 - i * 22, i * 17, 440 + i * 44, 18, linear(lighten(stone, 0.3), (0.25, stone),
                                                                 darken(stone, 0.4))) for i in range(4)]]


def _jellyfish(rng, x, y, size, colour):
    threads = [
        stroke(smooth((dx + rng.uniform(-7, 7) * (i > 0), i * 32)
                      for i in range(6)), colour, 5 if abs(dx) < 12 else 1.6, opacity=0.5)
        for dx in (-36, -22, -8, 8, 22, 36)]
    bell = path("M-50 0C-54-70 54-70 50 0q-10 12-20 2q-10 12-20 2q-10 10-20 0q-10 10-20-2q-10 10-20-2Z",
                linear((lighten(colour, 0.6), 0.9), (colour, 0.5)))
    return at(x, y, halo(0, -10, 140, colour, 0.4), threads, bell, halo(0, -20, 30, WHITE, 0.7, ry=20),
              scale=size / 100, rotate=rng.uniform(-18, 18))


def sunken_temple(rng):
    stone = "#2a3480"
    glows = [halo(x, y, 150, colour, 0.35) for x, y, colour in ((110, 1070, "#ff6fd0"), (660, 1080, "#4ff0d0"))]
    return [
        sky(1000, "#2a62c4", "#1e3a9a", "#1d2478", "#2852a8"),
        halo(MIDDLE, -240, 640, "#9fdcff", 0.5),
        ridge(rng, (480, 760, 900, 930, 880, 740, 440), "#1b2c80", "#2852a8", 520),
        rays(rng, MIDDLE, -460, range(164, 198, 6), 1500, "#aee6ff"),
        [
            _column(x, 960, height, "#2c4a9e", broken=True)
            for x, height in ((40, 260), (110, 150), (670, 200), (735, 290))],
        hill((985, 965, 975, 965, 985), "#3660b0", "#171c5c", 520),
        at(MIDDLE, 955, _temple(), scale=0.95),
        halo(MIDDLE, 1080, 260, "#5ff0ff", 0.35, ry=80),
        sand_marks(rng, 1050, "#6fb0f0", "#4458a8"), glows,
        seaweed(rng, 24, 1080, 360, "#1f8aa0"),
        seaweed(rng, 750, 1080, 320, "#1f8aa0"),
        staghorn(rng, 105, 1060, 165, "#f06fd0"),
        sea_fan(rng, 680, 1060, 160, "#8a5ff0"),
        rock(rng, 50, 1125, 260, stone),
        rock(rng, 730, 1130, 280, stone),
        anemone(rng, 615, 1130, 68, "#3fe6c8"),
        sponges(rng, 175, 1135, 92, "#4fb8ff"),
        starfish(400, 1110, 22, "#ff9ad9"),
        staghorn(rng, 680, 1490, 210, "#4fc8f0"),
        anemone(rng, 120, 1450, 110, "#c06ff0"),
        rock(rng, 90, 1570, 400, "#1c2264"),
        rock(rng, 700, 1580, 340, "#1c2264"),
        _jellyfish(rng, 100, 640, 70, "#ff8fe0"),
        _jellyfish(rng, 670, 560, 54, "#7fe6ff"),
        _jellyfish(rng, 600, 690, 32, "#c9a0ff"),
        motes(rng, 60, 300, BOTTOM, "#7fe6ff", 2),
        vignette("#090a38", 0.5)]


def icon_fish():
    """The fish that tell, on an icon, that this background is an aquarium."""
    def fish(colour, stripe):
        body = path("M62 0C40-52-24-48-48 0C-24 48 40 52 62 0Z", rounded(colour, 0.25))
        fins = path("M-40 0L-82-32Q-68 0-82 32ZM24-32Q-6-66-32-22ZM12 32Q-8 58-24 26Z", darken(colour, 0.12))
        bands = stroke("M18-44Q4 0 18 44M-18-44Q-30 0-18 44", stripe, 13)
        return [fins, body, clip(body, bands), circle(38, -8, 9, WHITE), circle(40, -8, 5, INK)]

    return [
        at(250, 470, fish("#ff7f27", WHITE), scale=1.25, rotate=-8),
        at(540, 600, fish("#ffd633", "#24479c"), flip=True)]
