"""Halloween and Christmas."""

from draw import *

from .canvas import *
from .land import *
from .plants import *
from .props import LAMPLIGHT, arch, cottage, lit_window
from .sky import *

NIGHT = "#1a0f30"


def _haunted_house():
    walls = (
        "M-110 0L-104-100L-122-98L-76-168L-44-122L-40-196L-58-192Q-14-240-4-310Q8-240 50-196L34-198L38-110"
        "L62-140L62-170H76V-146L128-88L108-90L114 0Z"
    )
    return [
        path(walls, linear("#34204f", NIGHT)),
        stroke("M-4-308v-26m-10 10h22M-122-98H-44M-58-192L50-196M38-92H128", "#4f3470", 3),
        [lit_window(x, y, 17, 27, NIGHT, r=7) for x, y in ((-76, -62), (-3, -158), (-3, -100), (74, -56))],
        lit_window(-76, -122, 14, 14, NIGHT, r=7),
        halo(0, -10, 60, "#ff9a2a", 0.6),
        arch(0, 0, 32, 54, linear("#ffd060", "#f07a1f"))]


def pumpkin(x, y, size, tilt=0):
    lobes = [
        ellipse(dx, -40, rx, 40, radial("#ffa030", (0.7, "#f0741a"), "#a83a10", centre=(0.45, 0.35), radius=0.65))
        for dx, rx in ((-30, 25), (30, 25), (-15, 24), (15, 24), (0, 19))]
    carving = path(
        "M-32-44L-20-62L-10-44ZM32-44L20-62L10-44ZM-5-35L0-44L5-35ZM-36-32L-22-26L-16-31L-8-23L0-29L8-23"
        "L16-31L22-26L36-32Q28-10 12-9L8-15L2-8Q-26-6-36-32Z",
        linear("#fffbc0", "#ffd030"), stroke="#8a2c0a", stroke_width=1.4)
    return at(x, y, halo(0, -30, 130, "#ff8a1f", 0.45), path("M-7-76Q-6-96 8-100L13-93Q4-88 7-76Z", "#4f7a2a"), lobes,
              carving, scale=size / 100, rotate=tilt)


def gravestone(x, y, size, tilt):
    return at(x, y, arch(6, 0, 60, 90, "#2f2550"), arch(0, 0, 60, 90, linear("#8578b0", "#43386f")),
              stroke("M0-70v36M-12-58h24M22-70l-8 12l6 8", "#2f2550", 3.5), scale=size / 90, rotate=tilt)


def halloween(rng):
    bat = path(
        "M0-4L-4-11L-6-3Q-18-16-36-8Q-27-5-26 3Q-18-2-14 7Q-6 3 0 12Q6 3 14 7Q18-2 26 3Q27-5 36-8Q18-16 6-3L4-11Z",
        NIGHT)
    knoll = (1010, 985, 935, 925, 975, 1000)
    fence = [
        at(x,
           height_at(knoll, x) + 14, path("M-4 0V-44L0-54L4-44V0ZM-14-34H14v4H-14Z", NIGHT), rotate=rng.uniform(-9, 9))
        for x in (*range(10, 250, 24), *range(580, WIDTH, 24))]
    lane = path(
        "M392 930C330 980 480 1010 400 1070C320 1130 240 1250 260 1565H560C470 1300 480 1160 510 1080"
        "C530 1000 380 980 424 930Z",
        linear(("#e8904f", 0.7), (0.4, "#6a4880", 0.6), ("#34204f", 0.5)))
    return [
        sky(980, "#150c38", "#2f1860", "#5f2880", "#b84a78"),
        stars(rng, 140, 700),
        moon(420, 730, 175, "#ffe6a0"),
        streaks(rng, 8, 480, 860, "#4a2070", 0.65),
        ridge(rng, (900, 940, 950, 930, 890), "#552a75", "#7f3a80"), fence,
        at(408, 938, _haunted_house()),
        hill(knoll, "#2c1a4a", "#120a24", 500), lane,
        branches(rng, 50, 1070, 175, 6, 44, NIGHT, 5),
        branches(rng, 745, 1050, 140, -8, 34, NIGHT, 5),
        [
            at(x, y, bat, scale=size, rotate=tilt) for x, y, size, tilt in ((310, 640, 0.9, -16), (520, 625, 0.7, 14),
                                                                            (555, 700, 0.5, -8), (250, 560, 0.55, 10))],
        mist(1030, 60, "#a87fd9", 0.3),
        gravestone(235, 1050, 66, -8),
        gravestone(590, 1035, 58, 9),
        gravestone(690, 1400, 130, 6),
        grass(rng, 50, 1080, BOTTOM, 36, "#3a2860"),
        pumpkin(130, 1135, 135, -5),
        pumpkin(250, 1140, 70, 6),
        pumpkin(640, 1130, 108, 6),
        pumpkin(120, 1470, 120, 4),
        motes(rng, 18, 900, BOTTOM, "#b8ff7a")]


def _christmas_tree():
    colours = ("#ff4050", "#ffd040", "#4fb8ff", "#ff8ad0")
    swags = [
        bend((-half, y - 16), (0, y + 26), (half + 8, y - 2), int(half / 9))
        for half, y in ((26, -300), (48, -235), (70, -165), (92, -90))]
    lights = [[
        stroke(smooth(swag), "#f0c860", 2.4),
        [[halo(*point, 13, LAMPLIGHT, 0.8), circle(*point, 2.8, "#fffbe0")] for point in swag]] for swag in swags]
    baubles = [
        circle(x, y, 9, rounded(colours[i % 4]))
        for i, (x, y) in enumerate(((4, -322), (-20, -262), (26, -256), (-44, -196), (4, -198), (48, -186), (-66, -122),
                                    (-18, -124), (34, -118), (76, -120), (-88, -52), (-34, -50), (22, -46), (84, -50)))]
    return [
        halo(0, -170, 290, LAMPLIGHT, 0.35),
        at(0, 0, pine(0, 0, 390, "#1f8a4f"), scale=(1.15, 1)), lights, baubles,
        halo(0, -392, 80, "#fff0a0", 0.9),
        star(0, -392, 27, shaded("#ffd84f"), stroke="#ffe98f", stroke_width=3)]


def present(x, y, size, paper, ribbon):
    return at(x, y, halo(0, 0, 80, "#20306a", 0.4, ry=14), rect(-44, -70, 88, 70, shaded(paper)),
              rect(-50, -84, 100, 20, lighten(paper, 0.15), r=3), rect(-8, -84, 16, 84, ribbon),
              mirrored(stroke("M0-86C14-122 50-96 0-86Z", ribbon, 8)), scale=size / 100)


def _snowman():
    snow = radial(WHITE, (0.6, "#eef4ff"), "#9fb4e0", centre=(0.6, 0.3), radius=0.75)
    return [
        halo(0, 0, 90, "#20306a", 0.4, ry=16),
        stroke("M-34-104L-78-128l-6-14m6 14l-14 2M34-104L76-134l2-14m-2 14l14 0", "#5a3420", 4),
        circle(0, -44, 52, snow),
        circle(0, -102, 39, snow),
        circle(0, -154, 29, snow),
        stroke("M-25-131Q0-118 25-131M-14-126L-20-92", RED, 12), [circle(4, y, 3.8, INK) for y in (-104, -84, -54)],
        circle(-6, -161, 3.2, INK),
        circle(13, -161, 3.2, INK),
        path("M3-156L32-149L3-147Z", "#ff7f1f"),
        stroke("M-8-143Q3-136 14-142", INK, 2.6, stroke_dasharray="0.1 5.5"),
        at(-3, -177, rect(-20, -36, 40, 36, "#2a2c40", r=3), rect(-20, -12, 40, 8, RED),
           rect(-32, -4, 64, 7, "#2a2c40", r=3), rotate=-9)]


def christmas(rng):
    snow, slope = "#eaf3ff", (900, 880, 905, 915, 885)
    flakes = [
        circle(x, y, rng.uniform(1.2, 3.6), WHITE, opacity=rng.uniform(0.3, 0.85))
        for x, y in scatter(rng, 260, TOP, BOTTOM)]
    return [
        sky(900, "#0d1850", "#1a3080", "#2f58ad", "#7f9fdc"),
        stars(rng, 110, 650),
        moon(150, 620, 50),
        [
            mountain(rng, x, top, 930, 300, "#5570b8", "#7f9fdc", "#cfdffa", 0.6)
            for x, top in ((90, 750), (640, 740), (340, 715))],
        treeline(rng, slope, 52, "#34528f"),
        hill(slope, "#b0c6f0", "#8fa8e0", 140),
        cottage(270, 945, 52, "#5f7fb8", snow),
        cottage(420, 950, 46, "#c98a4f", snow, flip=True),
        hill((975, 965, 985, 990, 970), "#d9e6fc", "#8098d6", 420, rim=WHITE),
        pine(22, 1000, 210, "#1c5058", snow),
        cottage(105, 1010, 92, "#b8402f", snow),
        pine(745, 1010, 240, "#1c5058", snow),
        halo(570, 1100, 260, LAMPLIGHT, 0.5, ry=60),
        at(570, 1105, _christmas_tree(), scale=1.08),
        present(480, 1122, 58, RED, GOLD),
        present(650, 1126, 66, "#2f7fe0", WHITE),
        present(555, 1134, 44, "#f0b030", RED),
        at(270, 1125, _snowman(), scale=0.92),
        hill((1270, 1240, 1280, 1300, 1255), "#c0d3f7", "#5f78bd", 330, rim=snow),
        pine(50, 1560, 270, "#1c5058", snow),
        pine(730, 1590, 230, "#1c5058", snow), flakes]
