"""Postcards from Halloween."""

from generators.backgrounds.festivals import NIGHT, gravestone, pumpkin

from .postcard import *

SLIME = "#9af04f"


def _haunted_sky(rng):
    return night(rng, "#1a0f48", "#4a2080", "#c0508a")


def _dark_ground(top):
    return hill((top, top - 16, top + 6, top - 10), "#43286a", NIGHT, 150)


def _witch_hat():
    return [path("M-50 0Q-24-70 4-130Q30-140 62-104Q34-112 28-100Q32-50 50 0Z", across("#5a3898", NIGHT)),
            path("M-48-6L-40-28H42L48-6Z", "#ff9020"), ellipse(0, 0, 96, 15, shaded("#3a2268"))]


def ghosts(rng):
    ghost = [
        halo(0, 0, 190, "#c9e0ff", 0.45),
        path("M-72-30C-76-140 76-140 72-30Q104-44 118-30Q100 6 74 14Q78 70 96 104Q66 112 52 90Q30 122 6 94"
             "Q-20 120-40 90Q-66 110-88 98Q-70 60-74 14Q-102 4-118-32Q-100-44-72-30Z", linear(WHITE, WHITE, "#b0b8f0")),
        eyes(0, -52, 26, 13), ellipse(0, -12, 14, 19, INK), mirrored(ellipse(46, -26, 12, 7, "#ffb0c8"))]
    return [_haunted_sky(rng), moon(660, 100, 52), _dark_ground(450), branches(rng, 50, 480, 130, 8, 32, NIGHT, 4),
            gravestone(190, 510, 120, -8), gravestone(660, 520, 130, 7), at(360, 250, ghost, scale=1.4, rotate=-6),
            at(590, 290, ghost, scale=0.62, rotate=14)]


def flying_witch(rng):
    witch = [
        line(-170, 70, 210, 50, "#7a4424", 13),
        path("M-140 56Q-210 24-290 36L-266 62L-300 80L-262 92L-280 118Q-200 116-140 82Z",
                                                    shaded("#e8a838")),
        path("M-10-70Q-80-30-170-40Q-130 10-60 24Z", "#c82f58"), stroke("M40 70L70 110L40 150", "#ff9020", 18),
        path("M28 140H52L78 168H24Z", NIGHT),
        path("M-10-76H30Q44 0 84 70Q10 110-70 66Q-30 10-10-76Z", shaded("#5a30a0")),
        stroke("M16-46Q50 10 108 40", "#4a2488", 24), circle(116, 48, 14, "#a8dc70"),
        path("M0-130Q-50-120-84-70Q-30-60 10-84Z", "#f06a20"), circle(18, -104, 36, rounded("#a8dc70", 0.15)),
        path("M48-112L80-96L48-92Z", "#98cc60"), circle(34, -110, 5, INK), stroke("M22-88q10 8 20 2", INK, 3.5),
        at(8, -130, _witch_hat(), rotate=-16, scale=0.85, flip=True)]
    return [_haunted_sky(rng), moon(400, 260, 215, "#ffe6a0"), _dark_ground(520),
            treeline(rng, (520, 510, 520), 80, NIGHT),
            at(410, 290, witch, rotate=-8)]


def cauldron(rng):
    def potion(x, colour):
        return at(x, 250, halo(0, -36, 80, colour, 0.5), rect(-11, -104, 22, 44, "#cfd8f0", r=4),
                  rect(-9, -118, 18, 18, "#a06a34", r=3), circle(0, -36, 36, rounded(colour)))

    bricks = pattern(120, 100, rect(0, 0, 120, 100, "#20143c"), rect(3, 3, 114, 44, "#3f2c68", r=8),
                     [rect(x, 53, 114, 44, "#38265e", r=8) for x in (-57, 63)])
    pot = [
        mirrored(line(100, 90, 126, 160, INK, 24), circle(178, -30, 26, stroke="#66708f", stroke_width=9)),
        ellipse(0, 10, 176, 134, rounded("#3a4060")),
        ellipse(0, -90, 160, 34, SLIME, stroke="#59628a", stroke_width=20),
        stroke("M-70-66v44M-40-60v20M80-68v30", SLIME, 17)]
    bubbles = [circle(x, y, rng.uniform(10, 26), rounded(SLIME), opacity=0.9) for x,
               y in scatter(rng, 11, 60, 250, 280, 490)]
    return [wash(bricks), band(470, DEPTH, linear("#4a3470", NIGHT)), halo(384, 220, 330, SLIME, 0.5),
            [rect(x, 250, 180, 16, shaded("#8a5428")) for x in (0, 588)], potion(52, "#ff5fa8"), potion(132, "#4fc8ff"),
            potion(690, "#ffa030"), line(430, 250, 530, 90, "#b07a3c", 15), at(384, 340, pot), bubbles,
            [flame(x, 525, height) for x, height in ((320, 80), (450, 84), (384, 110))], at(660, 500, _witch_hat())]


def black_cat(rng):
    fur = linear("#3a3458", "#14102a")
    face = [path("M20-30Q30-44 52-32Q44-10 20-30Z", "#d8f040", stroke="#d8f040", stroke_width=9),
            ellipse(36, -30, 4, 12, INK),
            stroke("M30 4L96-6M30 12L92 22M0 2Q4 20 20 14", "#cfc8e8", 2.5)]
    cat = [
        stroke("M60-16Q160-10 140-100Q126-150 164-170", "#1f1a3a", 26),
        path("M-78 0Q-100-110-40-180H40Q100-110 78 0Z", fur),
        at(0, -200, mirrored(path("M20-66L80-116Q92-66 76-30Z", "#2f2a4c"), path("M44-66L73-94L72-54Z", "#e888a8")),
           ellipse(0, -20, 86, 66, fur), mirrored(face), path("M-9-8H9L0 3Z", "#ff8fb0")),
        stroke("M-44-154Q0-134 44-154", "#ff9020", 12), circle(0, -132, 12, rounded(GOLD_DARK)),
        mirrored(ellipse(28, -6, 26, 14, "#3a3458"))]
    fence = [path(f"M{x} 560V440l34-22l34 22V560Z", across("#8a5a78", "#56345f")) for x in range(-10, WIDTH, 76)]
    return [_haunted_sky(rng), moon(320, 220, 185, "#ffd880"), fence, band(424, 450, shaded("#8a5a70")),
            at(310, 426, cat),
            pumpkin(610, 430, 190, 4)]


def spider_web(rng):
    spokes = range(10, 370, 30)
    rings = ["M" + "".join(f"{num(x)} {num(y)}Q{num(cx)} {num(cy)} " for angle in spokes
                           for (x, y), (cx, cy) in [(polar(r, angle), polar(r * 0.86, angle + 15))])
             + " ".join(map(num, polar(r, 10))) for r in range(70, 520, 70)]
    web = group([line(0, 0, *polar(620, angle), "#e0d8ff", 3.5) for angle in spokes],
                [stroke(ring, "#e0d8ff", 3.5) for ring in rings], opacity=0.65)
    legs = [stroke(f"M50 {y}Q130 {y * 2.4 - 90} {reach} {y * 2.6 + 10}", NIGHT, 15)
            for y, reach in ((-20, 176), (4, 184), (28, 166), (50, 124))]
    spider = [
        line(0, -400, 0, 0, WHITE, 4), halo(0, 10, 240, "#ffb060", 0.7), mirrored(legs),
        ellipse(0, -36, 92, 88, rounded("#5a30a0")), stroke("M-56-84Q0-112 56-84M-74-50Q0-84 74-50", "#ff9020", 12),
        ellipse(0, 44, 72, 60, rounded("#3a2468")), mirrored(circle(27, 32, 22, WHITE)), eyes(0, 35, 24, 11),
        stroke("M-24 70Q0 88 24 70", WHITE, 4), mirrored(path("M8 78L20 73L16 92Z", WHITE))]
    return [night(rng, "#2a1458", "#8a2f78", "#f0783c"), at(300, 190, web),
            branches(rng, 780, 560, 150, -24, 40, NIGHT, 4),
            at(400, 310, spider, scale=1.1)]


SCENES = (ghosts, flying_witch, cauldron, black_cat, spider_web)
