"""The postcards of every series: ways to travel."""

from .postcard import *


def camper_van(rng):
    body = path("M-200-30V-160Q-200-205-150-205H120Q180-205 200-110Q208-70 204-30Z", shaded("#fff6e0", 0.08))
    luggage = [
        rect(-130, -262, 120, 48, shaded("#e8553f"), r=10), rect(0, -250, 90, 36, shaded("#ffc23c"), r=8),
        stroke("M-100-260v44M-40-260v44M44-248v32", "#6b3412", 7), line(-150, -212, 110, -212, "#8a93a8", 7)]
    van = [
        halo(0, 8, 260, BLACK, 0.5, ry=20), luggage, body, clip(body, rect(-210, -112, 420, 90, shaded("#18b0b0"))),
        [rect(x, -182, 74, 56, GLASS, r=12) for x in (-174, -88, -2)],
        path("M86-182H128Q162-176 178-126H86Z", GLASS), blossom(-10, -72, 26, WHITE),
        circle(192, -84, 13, rounded("#ffe27a")), rect(-212, -42, 426, 16, shaded("#dfe5f0"), r=8),
        wheel(-115, -28, 40), wheel(120, -28, 40)]
    return [
        day(), sun(660, 90, 42), cloud(rng, 130, 150, 220),
        mountain(rng, 590, 170, 400, 280, "#7f9ccc", "#bfe4f5", WHITE),
        meadow((340, 370, 390, 375, 350)), pine(50, 440, 220, "#27804a"), pine(720, 440, 170, "#27804a"), highway(440),
        at(384, 480, van, scale=1.12)]


def airliner(rng):
    hull = path("M-290-24H190Q270-22 296 22Q290 50 200 52H-120Q-230 40-290-24Z", linear(WHITE, WHITE, "#b8cbe8"))
    plane = [
        path("M60-20L-60-110H-100L-40-20Z", "#c4d4ec"), path("M-170-20L-262-140H-306L-276-20Z", shaded("#e8384f")),
        hull,
        clip(hull, rect(-300, 22, 600, 12, "#e8384f")), [circle(x, 2, 9, "#2f78c8") for x in range(-160, 190, 34)],
        path("M222-10Q252-6 268 8H222Z", "#2f78c8"), path("M-220-6L-300 44H-330L-280-10Z", "#dfe8f7"),
        rect(-14, 78, 84, 42, shaded("#e8384f"), r=18), path("M80 34L-100 170H-152L-50 34Z", linear(WHITE, "#a8bfe0"))]
    return [
        day(560), sun(110, 90, 46), cloud(rng, 640, 130, 200),
        [cloud(rng, x, y, 430, opacity=1) for x, y in ((120, 520), (650, 530), (380, 600), (0, 620), (740, 630))],
        at(394, 260, plane, rotate=-12, scale=1.05)]


def campsite(rng):
    tent = [
        halo(60, 0, 270, BLACK, 0.4, ry=26), path("M0-220L150-200L270-10L140 0Z", across("#e8642a", "#a83a28")),
        path("M-150 0Q-50-100 0-220Q50-100 150 0Z", linear("#ffb040", "#f07a24")),
        path("M-66 0Q-14-80 0-170Q14-80 66 0Z", linear("#ffd060", "#fff6c8")),
        stroke("M-10-240L0-220L10-240M0-220L-200 6", "#f5e0b8", 4)]
    logs = stroke("M540 500L650 474M540 474L650 500", "#6b3a1c", 20)
    return [
        night(rng, "#101c58", "#27449a", "#6f8fd8"), moon(630, 100, 46),
        mountain(rng, 420, 140, 420, 330, "#4a62a8", "#5f7fc8", "#dce6fa"),
        hill((380, 395, 400, 390, 370), "#3f8a62", "#17483c", 170), pine(50, 440, 320, "#175048"),
        pine(730, 430, 260, "#175048"), at(240, 480, tent), logs, flame(595, 480, 130),
        motes(rng, 9, 250, 420, "#ffc060")]


def steam_train(rng):
    stone = linear("#e8c8a0", "#a8806a")
    spans = "".join(f"M{x} 560V470a56 56 0 0 1 112 0V560Z" for x in range(-30, WIDTH, 146))
    viaduct = [path(f"M-40 380H860V560H-40Z{spans}", stone, fill_rule="evenodd"), band(374, 392, "#f5e0c0")]
    engine = [
        rect(20, -124, 190, 80, shaded("#1f9a5c", 0.35), r=34),
        path("M150-120L140-184H190L180-120Z", across("#566078", TYRE)),
        arch(90, -120, 36, 30, shaded(GOLD_DARK)), stroke("M64-122v74M122-122v74", GOLD, 5),
        rect(-60, -166, 92, 124, shaded("#d7383f"), r=6), rect(-42, -148, 54, 44, GLASS, r=8),
        rect(-72, -180, 116, 18, TYRE, r=8), rect(-290, -54, 506, 16, TYRE), path("M196-54L246-8H196Z", "#d7383f"),
        wheel(-14, -38, 38, RED), [wheel(x, -24, 24, RED) for x in (64, 118, 172)],
        line(-14, -30, 172, -22, "#dfe5f0", 6)]
    coach = [
        rect(-340, -140, 256, 96, shaded("#2f78d8"), r=8), rect(-348, -154, 272, 18, "#fff0d0", r=9),
        [rect(x, -122, 42, 40, "#fff0b8", r=7) for x in range(-322, -110, 59)], wheel(-290, -22, 22),
        wheel(-134, -22, 22)]
    smoke = [circle(x, y, r, rounded(WHITE, 0.12)) for x, y, r in
             ((370, 70, 52), (435, 84, 48), (495, 100, 40), (545, 126, 31), (580, 160, 22))]
    return [
        day(), mountain(rng, 130, 110, 440, 330, "#7f9ccc", "#bfe4f5", WHITE),
        mountain(rng, 700, 170, 440, 300, "#7f9ccc", "#bfe4f5", WHITE), meadow((430, 470, 500, 460, 420)), viaduct,
        smoke,
        at(424, 374, engine, coach)]


def ocean_liner(rng):
    hull = path("M-270-84H290Q262-20 226 14H-240Q-272-20-270-84Z", linear("#27407f", "#16224f"))
    funnels = [at(x, -170, path("M-26 0L-34-84H14L26 0Z", across("#ff6a58", "#b82a34")),
                  path("M-32-64L-34-84H14L17-64Z", TYRE)) for x in (-100, -14, 72)]
    decks = [[
        rect(left, y, width, 48, linear(WHITE, "#d4dcf0"), r=12),
        [rect(x, y + 14, 22, 17, "#3f8fd8", r=4) for x in range(left + 20, left + width - 30, 36)]]
             for left, y, width in ((-170, -172, 320), (-226, -128, 430))]
    ship = [funnels, decks, hull, clip(hull, rect(-280, -8, 580, 24, RED)),
            [circle(x, -52, 8, "#ffe9a8") for x in range(-220, 240, 44)]]
    return [
        dusk(360), sun(640, 270, 54), streaks(rng, 4, 40, 200, "#ffe0d0"), birds(rng, 130, 110, 4, "#4a3470"),
        water(rng, 360, "#58b8d8", "#14549a", depth=200), light_path(rng, 640, 360, DEPTH, "#ffe9b0"),
        at(370, 440, ship),
        stroke(smooth([(x, 456 + i % 2 * 9) for i, x in enumerate(range(80, 660, 30))]), WHITE, 9, opacity=0.85)]


SCENES = (camper_van, airliner, campsite, steam_train, ocean_liner)
