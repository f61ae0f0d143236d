"""Coasts, deserts, plains, the far north and beyond."""

import math

from draw import *

from .canvas import *
from .land import *
from .plants import *
from .props import LAMPLIGHT, arch, cottage, lit_window, sailing_boat
from .sea_life import scallop, starfish
from .sky import *


def _parasol():
    panels = [
        path(f"M0-190Q{a * 0.8}-184 {a}-128Q{(a + b) / 2}-142 {b}-128Q{b * 0.8}-184 0-190Z",
             shaded(WHITE if i % 2 else "#f0454f", 0.12))
        for i, (a, b) in enumerate(zip(range(-110, 110, 44), range(-66, 111, 44)))]
    towel = polygon([(-120, 6), (-10, -8), (40, 26), (-84, 46)],
                    pattern(26, 26, rect(0, 0, 26, 26, "#fff6e0"), rect(0, 0, 13, 26, "#1fa0c9"), rotate=-48))
    return [
        towel,
        halo(-30, 14, 140, "#6a4020", 0.3, ry=34),
        at(30, 0, line(0, 0, 0, -196, "#f5ead0", 5), panels, rotate=-12)]


def tropical_beach(rng):
    tide = (1010, 1040, 1030, 1075, 1060, 1105, 1095)
    foam = [
        hill([y - lift + rng.uniform(-7, 7) for y in tide], colour, colour, rim=WHITE)
        for lift, colour in ((52, "#6fe3d6"), (18, "#b8f3e0"))]
    island = [
        path("M440 832Q500 800 540 762Q570 735 600 775Q640 770 680 805Q730 812 768 832Z", linear("#4fae8a", "#2f8a8a")),
        ellipse(600, 832, 175, 4, "#fff0c8")]
    return [
        sky(830, "#1670d0", "#2a9ae8", "#6fcdf5", "#d9f7f7"),
        halo(660, 330, 380, "#fffbd9", 0.4),
        cloud(rng, 180, 300, 280, opacity=0.3),
        cloud(rng, 300, 822, 420),
        cloud(rng, 690, 730, 260),
        water(rng, 830, "#1490d0", "#35dcd0", depth=170), island,
        sailing_boat(370, 890, 80),
        birds(rng, 480, 620, 5, WHITE), foam,
        hill(tide, "#dcc08a", "#dcc08a", rim=WHITE),
        hill([y + 30 for y in tide], "#ffeab5", "#e3b877", 520),
        [circle(x, y, rng.uniform(0.8, 2), "#b8884c", opacity=0.4) for x, y in scatter(rng, 420, 1130, BOTTOM)],
        halo(130, 1135, 190, "#6a4020", 0.3, ry=30),
        palm(30, 1120, 330, 20, "#23884a"),
        palm(70, 1135, 500, 130), [frond(40, 1150, 150, angle, "#35a84f", 0.3) for angle in (-40, 0, 35, 68)],
        at(610, 1165, _parasol()),
        starfish(330, 1115, 26, "#ff6a4a"),
        scallop(240, 1330, 34, "#ffc9c9"),
        starfish(600, 1440, 34, "#f0903c"),
        rock(rng, 60, 1540, 240, "#a8988a")]


def _camel(colour, rider):
    body = (
        "M-44-62Q-38-84-20-88Q-6-106 10-86Q22-74 32-74Q42-76 42-98Q44-108 54-106L68-100Q70-94 62-93L54-93"
        "Q56-62 30-54L28-30L34 0H29L22-28L18-50"
        "L12-28L4 0H0L6-30L6-50Q-10-48-22-54L-22-30L-14 0H-19L-29-30L-32-46L-38-28L-42 0H-47L-44-30L-42-52L-50-40Z")
    return [
        path("M-44 0L-110 26H-30L34 0Z", colour, opacity=0.2),
        path(body, colour),
        path("M-22-88Q-6-104 10-86L8-62H-20Z", "#b8303f"),
        line(-20, -63, 8, -63, GOLD, 3), rider and [
            path("M-16-92Q-16-122-6-124Q6-120 6-92L10-72H3Z", "#f5e6cf"),
            circle(-5, -130, 7, "#f5e6cf"),
            stroke("M2-108Q30-88 58-95", colour, 1)]]


def _pyramid(x, y, height):
    outline = polygon([(x - height * 1.1, y), (x, y - height), (x + height * 1.1, y)], linear("#f5a04f", "#d9804c"))
    courses = [line(x - 300, level, x + 300, level, "#8a4a34", 1, opacity=0.2) for level in range(y - height, y, 11)]
    return [
        outline,
        polygon([(x, y - height), (x - height * 0.3, y), (x - height * 1.1, y)], linear("#8a4450", "#b0604f")),
        clip(outline, courses)]


def _dune(x, y, size, light, shade):
    """Its crest is at (x, y)."""
    body = path("M-900 300C-420 230-220 30 0 0C200 20 420 190 900 260V900H-900Z",
                linear(light, (0.45, mix(light, shade, 0.5)), shade))
    lee = path("M0 0C-90 60 90 110-20 190C-120 260-300 300-420 420L-900 420V300C-420 230-220 30 0 0Z",
               linear((shade, 0.95), (shade, 0.2)))
    return at(x, y, body, lee, scale=(size, size * 0.62))


def desert_caravan(rng):
    ripples = [
        stroke(smooth((x + i * 40, y + i * 7 + rng.uniform(-5, 5)) for i in range(5)), "#ffd9a0", 2.4, opacity=0.3)
        for x, y in scatter(rng, 46, 1230, BOTTOM, -100)]
    return [
        sky(900, "#24407f", "#5a5a9f", "#c9788f", "#f7ab78", "#ffdf9a"),
        stars(rng, 70, 300),
        streaks(rng, 7, 480, 780, "#ffcfa0", 0.4),
        sun(630, 790, 52),
        _pyramid(130, 915, 130),
        _pyramid(520, 915, 105),
        _pyramid(300, 925, 225),
        hill((915, 925, 912, 922, 905), "#f7c07f", "#e0905c", 120),
        [
            palm(x, 950, h, lean, "#5f7040", "#7a4a34")
            for x, h, lean in ((690, 110, -18), (722, 140, 10), (752, 95, 16))],
        _dune(120, 935, 0.55, "#fbc277", "#bd6650"),
        _dune(660, 965, 0.7, "#fbbc6a", "#b55c4a"),
        hill((1085, 1060, 1056, 1068, 1095), "#f7ad58", "#c9683f", 240, rim="#ffdf9f"),
        [
            at(x, y, _camel("#5a2a2c", rider), scale=0.95)
            for x, y, rider in ((190, 1066, False), (325, 1062, True), (460, 1066, True))],
        _dune(600, 1150, 1.1, "#f09c4c", "#8a3c3c"), ripples]


def _lighthouse():
    tower = path("M-44 0L-26-250H26L44 0Z", "#fff3e6")
    beam = across(("#fff3b8", 0), ("#fff3b8", 0.55))
    return [
        polygon([(-640, -390), (0, -284), (0, -272), (-640, -210)], beam), tower,
        clip(tower, [path(f"M-50 {y}l100-22v44l-100 22Z", "#dc3545") for y in (-215, -130, -45)],
             rect(-44, -250, 88, 250, across((WHITE, 0.1), ("#20184a", 0.55)))),
        rect(-19, -298, 38, 46, linear("#fffbe0", LAMPLIGHT), stroke="#2a2448", stroke_width=3),
        path("M-27-297Q-20-322 0-326Q20-322 27-297Z", "#b02a3f"),
        line(0, -326, 0, -342, "#2a2448", 3),
        rect(-38, -254, 76, 9, "#2a2448", r=2),
        stroke("M-36-254v-16h72v16M-18-254v-16M18-254v-16M0-254v-16", "#2a2448", 2),
        halo(0, -280, 110, "#fff3b8", 0.85),
        lit_window(0, -190, 11, 18, INK, r=5),
        lit_window(0, -110, 11, 18, INK, r=5),
        arch(0, 0, 22, 38, "#2a2448")]


def lighthouse_at_dusk(rng):
    edge = rugged(rng, [(790, 925), (480, 945), (440, 1010), (425, 1075), (370, 1130), (790, 1190)], 0.09)
    cliff = polygon(edge, linear("#7a5470", "#251f48", end=(0.5, 1)))
    crags = [
        polygon(rugged(rng, [(x, 950), (x - 40, 1180), (x + 14, 1180), (x + 24, 950)], 0.07), "#171436", opacity=0.28)
        for x in range(490, 790, 62)]
    surf = [
        halo(x, 1128 + (x - 370) * 0.14 + rng.uniform(-6, 8), rng.uniform(26, 54), "#f0e6ff", 0.65, ry=12)
        for x in range(340, 790, 20)]
    return [
        sky(900, "#161f58", "#34398a", "#8a55a0", "#f07f8a", "#ffc98a"),
        stars(rng, 130, 480),
        streaks(rng, 9, 540, 850, "#ffb0a0", 0.45),
        sun(190, 885, 44),
        cloud(rng, 400, 880, 260, "#ffbfa8", "#b86a9a", 0.8),
        water(rng, 900, "#c9789a", "#1a2460", depth=330),
        light_path(rng, 190, 900, 1200, "#ffdfa0"),
        sailing_boat(315, 955, 66, "#34285a", "#ffe0d0"), cliff,
        clip(cliff, crags),
        path("M468 952Q480 930 540 928L790 912V950Q700 968 640 952Q560 972 468 952Z", shaded("#3f6f5f")),
        cottage(665, 938, 62, "#e6d3d9", "#8a2f48"),
        at(560, 942, _lighthouse()), surf,
        birds(rng, 300, 740, 5, "#34285a"),
        [[halo(x, y + 6, size, "#f0e6ff", 0.5, ry=size / 6),
          rock(rng, x, y, size, "#3f3560")] for x, y, size in ((330, 1140, 70), (470, 1185, 120), (680, 1220, 190),
                                                               (70, 1330, 200), (180, 1480, 130), (690, 1540, 280))]]


def _acacia(rng, x, y, height, colour):
    tips = []
    trunk = [
        limb(bend((x, y), (x + height * 0.06, y - height * 0.2), (x, y - height * 0.42)), height * 0.075, height * 0.05,
             colour)]
    for reach in (-0.48, -0.24, 0.02, 0.26, 0.5):
        tips.append((x + reach * height, y - height * (0.98 - abs(reach) * 0.3)))
        trunk.append(
            limb(bend((x, y - height * 0.38), (x + reach * height * 0.3, y - height * 0.66), tips[-1]), height * 0.036,
                 height * 0.01, colour))
    crown = [
        ellipse(px, py, height * rng.uniform(0.04, 0.09), height * 0.02, colour) for tx, ty in tips
        for px, py in scatter(rng, 34, ty - height * 0.055, ty + height * 0.025, tx - height * 0.15, tx + height * 0.15)
    ]
    return [trunk, crown]


def savanna_sunset(rng):
    dark = "#34141c"
    giraffe = path(
        "M-38-92Q-10-104 10-118L46-196L42-208L48-204L50-216L54-204Q62-202 76-188Q74-182 58-186L34-104"
        "Q34-88 28-78L28-40L31 0H26L21-40L16-74L10-40L4 0H-1"
        "L4-42L4-74Q-10-72-20-76L-22-42L-14 0H-19L-29-42L-31-62L-38-40L-40 0H-45L-44-44L-41-80L-48-52L-51-54Z", dark)
    elephant = [
        path(
            "M-62-60Q-60-100-14-98Q10-96 24-102Q56-108 62-76Q64-46 70-30Q74-20 82-24L84-17Q66-8 60-28"
            "Q54-46 48-54Q40-50 34-54L34 0H16L12-36Q-8-30-26-36"
            "L-28 0H-46L-50-24L-54 0H-66L-60-48L-70-34Z", dark),
        stroke("M52-56Q62-44 76-48", "#ffdfa8", 3),
        stroke("M30-94Q8-92 12-68Q20-52 32-62", "#6a2c28", 2)]
    return [
        sky(960, "#4a1f5c", "#962f58", "#dc5440", "#fb9a34", "#ffd060"),
        sun(400, 850, 135, "#fff0a8", "#ffb040"),
        streaks(rng, 10, 380, 860, "#b83a48", 0.45),
        path("M-20 960Q90 920 150 858Q190 846 226 860Q300 930 430 960Z", linear("#c25848", "#f09040")),
        hill((955, 948, 958, 945, 952), "#d9702f", "#8a3424", 110),
        [_acacia(rng, x, 962, h, "#a04428") for x, h in ((60, 62), (300, 44), (560, 50))],
        birds(rng, 230, 680, 7, dark),
        hill((1030, 1022, 1028, 1020, 1010), dark, "#1f0c18", 400),
        _acacia(rng, 650, 1030, 370, dark),
        at(345, 1030, giraffe, scale=1.05),
        at(462, 1028, giraffe, scale=0.62, flip=True),
        at(100, 1028, elephant),
        at(218, 1027, elephant, scale=0.48),
        [tuft(rng, x, 1034, rng.uniform(14, 34), dark) for x in range(0, WIDTH, 22)],
        blob([(110, 1096), (230, 1084), (300, 1066), (500, 1068), (560, 1088), (660, 1104), (560, 1126), (470, 1154),
              (300, 1150), (220, 1120)], linear("#ffc050", "#b8403c")),
        light_path(rng, 400, 1072, 1150, "#fff0a8", 60),
        grass(rng, 70, 1160, BOTTOM, 70, "#6a2a24")]


def _aurora(base, swing, phase, colour, height):
    veil = linear((0, "#9a5ff0", 0), (0.45, mix(colour, "#6a7ff0", 0.5), 0.16), (0.9, colour, 0.6), (1, colour, 0))
    return [
        rect(x, base + swing * math.sin(x / 150 + phase) + 22 * math.sin(x / 53 + phase * 2) - x * 0.2 - tall, 7, tall,
             veil, opacity=0.42 + 0.13 * math.sin(x / 13) * math.sin(x / 41 + phase)) for x in range(-6, WIDTH, 3)
        for tall in [height * (1 + 0.14 * math.sin(x / 23 + phase))]]


def northern_lights(rng):
    haze, snow, shore = "#27608a", "#c4e3f2", (905, 920, 928, 922, 900)
    lights = [
        _aurora(420, 70, 2.5, "#3fd0e0", 330),
        halo(380, 700, 520, "#3ff0b0", 0.25, ry=260),
        _aurora(740, 62, 0.4, "#4fffa8", 400)]
    peaks = [
        mountain(rng, x, top, 935, half, "#2f4f86", haze, snow, 0.55)
        for x, top, half in ((380, 800, 230), (120, 730, 280), (660, 755, 270))]
    return [
        sky(920, "#070d30", "#0d1c4d", "#10386a", "#1f7088"),
        stars(rng, 240, 820), lights, peaks,
        treeline(rng, shore, 34, "#123554"),
        hill(shore, "#123554", "#123554"),
        water(rng, 935, "#2a8a98", "#0e2858", [lights[2], peaks], 300),
        hill((1130, 1135, 1100, 1062, 1050), "#b0d6ec", "#35508f", 500, rim="#d9fff0"),
        pine(690, 1062, 230, "#12404f", snow),
        cottage(520, 1100, 105, "#b8382f", "#e3f3fb"),
        pine(750, 1130, 320, "#12404f", snow),
        pine(110, 1165, 190, "#12404f", snow),
        pine(30, 1190, 330, "#12404f", snow),
        hill((1330, 1290, 1330, 1370, 1340), "#8fb4dc", "#2a3f7a", 300, rim="#b8e3f0"),
        [ellipse(490 - i * 15 + i % 2 * 14, 1120 + i * 13, 6, 3, "#4f6fa8", opacity=0.6) for i in range(13)]]


def _ringed_planet(rng):
    globe = circle(0, 0, 150, "#e8a868")
    belts = [
        stroke(f"M-160 {y}Q0 {y + 44} 160 {y}", rng.choice(("#fbdca0", "#c9744f", "#f0bc80", "#b05f58")),
               rng.uniform(8, 22), opacity=0.75) for y in range(-160, 150, 19)]
    rings = [
        ellipse(0, 0, r, r * 0.25, stroke=colour, stroke_width=width, opacity=0.8)
        for r, colour, width in ((205, "#c99a8a", 9), (232, "#fbe0b0", 13), (262, "#e0b090", 8), (284, "#b88fa8", 4))]
    night = circle(0, 0, 151, radial((0.35, "#1a0f45", 0), (1, "#1a0f45", 0.9), centre=(0.3, 0.28), radius=0.78))
    return [
        halo(0, 0, 260, "#ffbf8a", 0.4), rings, globe,
        clip(globe, belts), night,
        clip(rect(-320, 0, 640, 120), rings)]


def _rocket():
    return [
        path("M-11 40Q0 150 11 40Z", linear("#fff6c0", "#ff9a3c", ("#ff4f6a", 0))),
        mirrored(path("M14 6Q36 22 32 54L13 36Z", shaded(RED))),
        path("M0-66Q30-26 14 42H-14Q-30-26 0-66Z", across(WHITE, "#e0e6f5", "#8f98c0")),
        path("M0-66Q11-51 15-36H-15Q-11-51 0-66Z", RED),
        circle(0, -12, 9, rounded("#3fb0f0"), stroke="#5a6490", stroke_width=3)]


def outer_space(rng):
    nebula = [
        halo(x + rng.gauss(0, 70), 900 - x * 0.9 + rng.gauss(0, 130), rng.uniform(110, 260),
             rng.choice(("#b03fd0", "#3f6ff0", "#f04f9a", "#2fb8e0")), 0.2) for x in range(-60, 840, 24)]
    craters = [[
        ellipse(x, y + 3, r + 4, r * 0.36 + 2, "#a89ad9", opacity=0.6),
        ellipse(x, y, r, r * 0.34, linear("#2a2260", "#5f54a0"))]
               for x, y, r in ((150, 1150, 44), (400, 1118, 28), (610, 1165, 56), (300, 1235, 66), (60, 1330, 50),
                               (560, 1340, 84), (250, 1470, 96), (700, 1500, 52))]
    return [
        sky(1200, "#0a0a2e", "#16124a", "#1f1458"), nebula,
        stars(rng, 480, 1200),
        at(470, 830, _ringed_planet(rng), rotate=-18, scale=0.95),
        halo(130, 590, 80, "#6fd0ff", 0.4),
        circle(130, 590, 36, rounded("#3f9fe8", 0.55)),
        circle(690, 560, 15, rounded("#f08aa8", 0.55)),
        at(140, 900, _rocket(), rotate=32, scale=0.95),
        halo(MIDDLE, 1120, 620, "#8f9cff", 0.5, ry=130),
        hill((1150, 1100, 1082, 1100, 1150), "#8f82c9", "#241c5c", 480, rim="#d0c9ff"), craters,
        [rock(rng, x, y, rng.uniform(12, 36), "#6f64ad") for x, y in scatter(rng, 16, 1170, BOTTOM)]]
