"""Postcards from Christmas."""

from generators.backgrounds.festivals import present

from .postcard import *

FIR = "#1f7a48"
FUR = linear(WHITE, WHITE, "#ccd8f0")
SWEETS = ("#ff4050", "#4fc860", "#ffd040", "#4fb8ff")


def _winter_night(rng):
    return night(rng, "#101f68", "#2448a0", "#7fa8e8")


def _firs(*spots):
    return [pine(x, y, height, "#1c6058", WHITE) for x, y, height in spots]


def santa(rng):
    figure = [
        circle(-150, 70, 112, rounded("#b8803c")), present(-170, -16, 90, "#2f8fe8", GOLD),
        ellipse(0, 170, 160, 150, rounded(RED, 0.25)), stroke("M110 100Q190 80 206 0", "#d7263d", 58),
        line(180, -8, 232, 2, WHITE, 26), circle(212, -44, 33, rounded("#2f9a58")), circle(180, -44, 14, "#2f9a58"),
        path("M-88-40Q-130 90 0 170Q130 90 88-40Z", FUR), ellipse(0, -30, 72, 58, shaded(SKIN, 0.1)),
        eyes(0, -40, 28, 9),
        ellipse(0, 34, 20, 17, "#a82838"),
        mirrored(circle(50, -12, 15, "#ff9a90"), path("M0-6Q40-20 78 14Q34 44 0 14Z", FUR)),
        circle(0, -12, 17, rounded("#ff9080")),
        path("M-80-84Q-50-200 40-186Q110-170 134-90L86-116L80-84Z", shaded(RED)),
        rect(-96, -102, 192, 42, FUR, r=21), circle(134, -84, 25, FUR)]
    return [_winter_night(rng), snowfield((440, 420, 445, 425)), _firs((50, 480, 250), (720, 480, 270)),
            at(384, 250, figure, scale=1.1), snowfall(rng)]


def fireplace(rng):
    def stocking(x, colour):
        return at(x, 178, path("M-24 10H24V84Q24 104 4 116L-28 132Q-62 134-52 102L-24 80Z", shaded(colour)),
                  rect(-30, 0, 60, 28, FUR, r=9), star(0, 60, 13, WHITE))

    def candle(x, height):
        return [rect(x - 12, 140 - height, 24, height, across("#fff6e0", "#e0c8a0"), r=4), flame(x, 138 - height, 30)]

    bricks = pattern(80, 64, rect(0, 0, 80, 64, "#e8c8a8"), rect(2, 2, 76, 28, "#c0543c", r=3),
                     [rect(x, 34, 76, 28, "#a84434", r=3) for x in (-38, 42)])
    paper = pattern(64, 64, rect(0, 0, 64, 64, "#1f6a50"), rect(0, 0, 32, 64, "#27785a"), star(16, 32, 7, "#e8c860"))
    return [
        wash(paper), band(480, DEPTH, linear("#a8683a", "#6a3a20")), rect(130, 160, 508, 330, bricks),
        arch(384, 490, 250, 240, linear("#1f1018", "#5a2418")), flame(384, 466, 170),
        stroke("M310 476L456 462M316 460L460 478", "#6b3a1c", 22), candle(200, 70), candle(240, 46), candle(560, 64),
        rect(104, 138, 560, 34, shaded("#8a5028"), r=8), foliage(rng, 390, 128, 110, 26, FIR, 12),
        [circle(x, 126, 11, rounded(RED)) for x in (330, 390, 450)], stocking(204, RED), stocking(590, "#2f9a58"),
        present(90, 526, 130, "#2f7fe0", GOLD), present(680, 526, 112, RED, WHITE)]


def gingerbread_house(rng):
    dough = shaded("#c07a38", 0.15)
    cane = "M0 0V-190A36 36 0 0 1 72-190"
    candy_cane = [stroke(cane, WHITE, 24), stroke(cane, RED, 24, stroke_dasharray="20 20", stroke_linecap="butt")]
    eaves = [(side * i * 34, -332 + i * 29) for side in (-1, 1) for i in range(7)]
    house = [
        rect(84, -330, 50, 110, dough), rect(76, -342, 66, 24, WHITE, r=12),
        path("M-170 0V-180L0-320L170-180V0Z", dough),
        stroke("M-204-156L0-330L204-156", "#8a4a20", 40), [circle(x, y - 6, 25, FUR) for x, y in eaves],
        [circle(x, y - 10, 11, rounded(SWEETS[i % 4])) for i, (x, y) in enumerate(eaves)],
        arch(0, 0, 84, 130, "#7a3c1c", stroke=WHITE, stroke_width=8), circle(22, -56, 8, RED),
        mirrored(lit_window(108, -96, 54, 58, WHITE, r=8), rect(81, -125, 54, 58, r=8, stroke=WHITE, stroke_width=7)),
        suit("heart", 0, -206, 66, shaded("#ff4f6a"))]
    return [sky(460, "#58b0e8", "#ffe0f0"), snowfield((440, 450, 450, 435)),
            halo(384, 486, 280, "#20306a", 0.35, ry=26),
            at(384, 484, house, scale=1.12), mirrored(at(70, 510, candy_cane), x=MIDDLE), snowfall(rng)]


def reindeer(rng):
    coat = "#b0703a"
    side = [stroke("M36-90Q70-170 150-200M62-140Q44-180 56-214M104-178Q104-210 120-232M84-160Q130-140 168-156",
                   "#f0d0a0", 18),
            leaf(66, -62, 110, 72, shaded(coat), 0.6), leaf(80, -66, 76, 72, "#f5b8a0", 0.45)]
    deer = [
        path("M-70 80Q-110 200-130 300H130Q110 200 70 80Z", shaded(coat)), ellipse(0, 250, 56, 90, "#f5dcb8"),
        stroke("M-78 140Q0 184 78 140", RED, 26), circle(0, 184, 22, rounded(GOLD_DARK)), mirrored(side),
        ellipse(0, 0, 94, 108, rounded(coat, 0.2)), ellipse(0, 66, 72, 58, shaded("#f5dcb8", 0.1)),
        eyes(0, -20, 40, 14),
        stroke("M-28 90Q0 110 28 90", "#6b3412", 5), halo(0, 44, 90, "#ff4040", 0.6),
        circle(0, 44, 28, rounded("#ff2f3f"))]
    return [_winter_night(rng), moon(670, 90, 42), snowfield((420, 440, 440, 415)),
            _firs((170, 450, 190), (60, 500, 300), (600, 450, 180), (710, 500, 290)), at(384, 268, deer), snowfall(rng)]


def wreath(rng):
    planks = [rect(x, 0, 94, DEPTH, across("#a82430", "#8a1828")) for x in range(0, WIDTH, 96)]
    sprigs = [leaf(*polar(r + rng.uniform(-8, 8), angle), 78, angle + 90 + rng.uniform(-42, 42),
                   mix(FIR, "#8fe070", rng.uniform(0, 0.5)), 0.3) for r in (190, 140, 166)
              for angle in range(0, 360, 8)]
    baubles = [circle(*polar(168 + i % 2 * 20 - 10, angle), 17, rounded((RED, GOLD_DARK, "#cfe0f5")[i % 3]))
               for i, angle in enumerate(range(45, 330, 30))]
    bell = [circle(0, 128, 13, GOLD_EDGE), path("M-54 122Q-34 96-34 60C-34 10 34 10 34 60Q34 96 54 122Z",
                                                across("#fff0a0", GOLD_DARK, GOLD_EDGE)),
            line(-52, 120, 52, 120, GOLD, 9)]
    bow = [mirrored(path("M0 0L84 96L92 62L126 60Z", "#d82f3f"),
                    path("M0 0C60-90 130-60 116-6Q100 44 0 0Z", shaded("#ff4050"))),
           circle(0, 0, 22, rounded("#ff4050"))]
    return [wash("#4f0c1c"), planks, halo(384, 280, 380, LAMPLIGHT, 0.6),
            at(384, 285, circle(0, 0, 168, stroke="#124a30", stroke_width=84), sprigs, baubles,
               at(0, -140, mirrored(at(-10, 20, bell, rotate=20))), at(0, -170, bow)), snowfall(rng)]


SCENES = (santa, fireplace, gingerbread_house, reindeer, wreath)
