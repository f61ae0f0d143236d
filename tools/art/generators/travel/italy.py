"""Postcards from Italy."""

import math

from .postcard import *


def colosseum(rng):
    def sag(x):
        return 26 * (1 - (x / 300)**2)

    wall = path("M-300 0V-290Q-150-330 20-322L50-250L100-240L124-176Q220-176 300-160V0Q0 52-300 0Z",
                across("#ffe6b0", "#f0bc78", "#b87850"))
    bays = [(300 * math.sin(turn), 46 * math.cos(turn)) for turn in (i * 0.215 for i in range(-6, 7))]
    arches = [arch(x, y + sag(x) * (1 + y / 130), width, 60, linear("#5a3430", "#8f5a44"))
              for x, width in bays for y in (-8, -92, -176) if y > -170 or x < 40]
    ledges = [stroke(f"M-300 {y}Q0 {y + 52 * (1 + y / 130)} 300 {y}", "#fff0d0", 8) for y in (-82, -166, -250)]
    inner = [path("M0-270Q170-280 280-220V-100H0Z", "#b8805a"),
             [arch(x, -196, 24, 40, "#6f4438") for x in (130, 180, 230)]]
    return [day(), cloud(rng, 620, 140, 260), meadow((420, 425, 425, 420)), halo(384, 480, 400, BLACK, 0.35, ry=50),
            at(384, 455, inner, wall, clip(wall, arches, ledges)), cypress(40, 520, 300), cypress(730, 520, 240)]


def leaning_tower(rng):
    marble = across(WHITE, "#f5ecdc", "#b8b0c0")

    def gallery(y, half, height):
        return [rect(-half, y - height, 2 * half, height, marble),
                [arch(half * k, y - 4, half * 0.22, height - 16, "#8a7f98") for k in (-0.76, -0.4, 0, 0.4, 0.76)],
                rect(-half - 7, y - height - 3, 2 * half + 14, 9, marble, r=4)]

    tower = [gallery(-382, 48, 48), [gallery(-70 - 52 * i, 70, 52) for i in range(5, -1, -1)],
             rect(-70, -70, 140, 84, marble), arch(0, 14, 36, 64, "#6a5060")]
    cathedral = [
        path("M-50-150C-50-240 50-240 50-150Z", across("#e8906a", "#a8503c")), rect(-50, -152, 100, 50, marble),
        path("M-150-80L-120-116H120L150-80Z", shaded("#d0704f")), gallery(0, 140, 80)]
    return [day(), cloud(rng, 640, 190, 260), cloud(rng, 130, 130, 200), at(170, 450, cathedral),
            meadow((445, 448, 446, 445)), at(430, 480, tower, rotate=8), ellipse(432, 496, 110, 16, shaded("#5fb848")),
            cypress(650, 500, 220), cypress(715, 490, 170)]


def vineyard_hills(rng):
    villa = [
        rect(20, -150, 60, 150, across("#ffe0a0", "#d8a060")),
        polygon([(10, -150), (50, -182), (90, -150)], shaded("#c8502f")),
        rect(-100, -84, 140, 84, shaded("#ffd890", 0.1)),
        polygon([(-114, -84), (-84, -118), (24, -118), (54, -84)], shaded("#c8502f")),
        [arch(x, y, 18, 32, "#6a4038") for x, y in ((-72, -30), (-30, -30), (10, -30), (52, -104))]]
    vines = [stroke(f"M{x} 400Q{x - 40} 460 {x * 1.5 - 260} 570", "#3f8a38", 26, stroke_dasharray="1 20")
             for x in range(300, 820, 62)]
    grapes = [leaf(90, 330, 110, turn, shaded("#4fa040"), 0.6) for turn in (-50, 55)] + [
        circle(90 + (i - (count - 1) / 2) * 38, 350 + row * 33, 23, rounded("#7f3fb0"))
        for row, count in enumerate((3, 4, 3, 2, 1)) for i in range(count)]
    return [
        sky(330, "#58a0e0", "#ffe9b8"), sun(150, 170, 48), hill((290, 250, 290, 270, 240), "#a8b8b8", "#c9d0a0", 100),
        at(480, 305, villa, scale=1.1), hill((370, 340, 300, 296, 330), "#d8dc60", "#8fb040", 130),
        [cypress(x, y, height) for x, y,
         height in ((330, 320, 150), (270, 340, 130), (620, 310, 160), (680, 325, 130))],
        hill((420, 400, 390, 392, 385), "#f0c860", "#c08a38", 170), vines, grapes]


def pizza(rng):
    gingham = pattern(96, 96, rect(0, 0, 96, 96, "#fff6ec"), rect(0, 0, 48, 96, RED, opacity=0.5),
                      rect(0, 0, 96, 48, RED, opacity=0.5), rotate=14)
    salami = [at(*polar(r, angle), circle(0, 0, 27, rounded("#d0382f", 0.2)), around(3, circle(0, 13, 3.5, "#ffb090")))
              for r, angle in [(135, 30 + 60 * i) for i in range(6)] + [(56, 90 + 120 * i) for i in range(3)]]
    pie = flatten([
        circle(0, 0, 222, radial((0.8, "#ffd890"), (0.92, "#f0b058"), (1, "#b86f2c"))), circle(0, 0, 190, "#d8402a"),
        blob([polar(rng.uniform(168, 184), angle) for angle in range(0, 360, 15)], radial("#fff0a8", "#ffd058")),
        salami,
        [leaf(*polar(84, angle), 56, angle + 30, shaded("#3f9a38"), 0.55) for angle in range(-8, 350, 60)],
        [circle(*polar(160, angle), 8, stroke=INK, stroke_width=6) for angle in range(8, 360, 60)]])
    slice_edges = [(0, 0), polar(300, 60), polar(300, 120)]
    rest = polygon([(0, 0), *(polar(300, angle) for angle in range(120, 421, 30))])
    return [wash(gingham), at(360, 275, halo(6, 14, 330, BLACK, 0.7), circle(0, 0, 250, shaded("#b8783c", 0.15)),
                              clip(rest, pie), at(70, 0, shadow(clip(polygon(slice_edges), pie), dy=8, radius=6)))]


def seaside_scooter(rng):
    def house(x, y, colour):
        return at(x, y, rect(-40, -86, 80, 130, across(lighten(colour, 0.15), darken(colour, 0.1))),
                  path("M-46-84L0-110L46-84Z", "#b8482f"),
                  [rect(dx, dy, 15, 24, "#2f6a60") for dx in (-26, 11) for dy in (-68, -28)])

    paint = shaded("#e8384f", 0.3)
    scooter = [
        halo(0, 6, 220, BLACK, 0.45, ry=16), wheel(-104, -40, 44), wheel(130, -40, 44),
        line(130, -44, 84, -230, "#b8c0d4", 13),
        path("M-176-50Q-180-140-90-144H-24Q-30-76 10-72H50Q84-130 66-204H96Q128-120 76-44H-30Z", paint),
        path("M78-56Q84-108 136-104Q178-98 184-60Z", paint), rect(-146, -172, 132, 30, shaded("#7a4424"), r=15),
        stroke("M-150-84H-70M-144-102H-76", "#ffd0d0", 5), line(86, -228, 36, -238, TYRE, 13),
        circle(100, -226, 20, rounded("#fff3b0"), stroke="#dfe5f0", stroke_width=5)]
    colours = ("#ffd060", "#f08878", "#8fd0e0", "#ffb0c0", "#f5a050")
    spots = ((730, 170), (650, 200), (570, 250), (740, 280), (660, 310), (490, 320), (580, 360), (720, 380))
    return [
        day(320), cloud(rng, 180, 140, 240), water(rng, 300, "#4fd0e0", "#1478b8", depth=160),
        sailing_boat(80, 340, 110),
        path("M390 450Q420 330 520 270Q620 170 790 130V450Z", shaded("#6f9a58")),
        [house(*spot, colours[i % 5]) for i, spot in enumerate(spots)], band(420, DEPTH, linear("#fae6c0", "#c9a078")),
        band(412, 432, shaded("#fff3dc")), at(290, 510, scooter, scale=1.12)]


SCENES = (colosseum, leaning_tower, vineyard_hills, pizza, seaside_scooter)
