"""Coins, stars, gifts and the other things a player wins."""

from draw import *
from generators.kit.tones import BLUE, GOLD, GREEN, PURPLE, RED, SHINE, WOOD

METAL = linear(SHINE, GOLD.light, "#f8bd3c", GOLD.base)


def coin(x, y, radius, turn=0):
    """Face on, with its thickness showing below."""
    body = circle(0, 5, 50, GOLD.dark) + circle(0, 0, 50, METAL, stroke="#d98a16", stroke_width=1.5)
    field = circle(0, 0, 39, "#cf7f10") + circle(0, 1.5, 37.5, linear("#f5a31c", "#ffc53d"))
    spade = (at(0, 3, path(SUIT_PATHS["spade"], "#cf7f10"), scale=0.5)
             + at(0, 0, path(SUIT_PATHS["spade"], linear(WHITE, GOLD.light)), scale=0.5))
    glint = stroke("M-39-21A44 44 0 0 1-14-42", WHITE, 4, opacity=0.85)
    return at(x, y, body + field + spade + glint, scale=radius / 50, rotate=turn)


def flat_coin(x, y):
    edge = path("M-34 0V10A34 14 0 0 0 34 10V0Z", across("#d88614", "#ffd75e", GOLD.base, GOLD.dark), stroke=GOLD.dark,
                stroke_width=1.5)
    top = ellipse(0, 0, 34, 14, linear(SHINE, GOLD.light), stroke="#dc9420", stroke_width=1.5)
    return at(x, y, edge + top + ellipse(0, 0, 24, 9, linear("#eda022", "#ffcf4a")))


def stack(x, y, count):
    return "".join(flat_coin(x + (i * 5 % 3 - 1) * 2, y - i * 12) for i in range(count))


def heap(x, y, rows):
    """A mound of loose coins, `rows` deep, whose foot is centred on x, y."""
    coins = ""
    for row in range(rows):
        count = row + 2
        for i in range(count):
            across = (i - (count - 1) / 2) * 29
            coins += coin(x + across, y - (rows - 1 - row) * 17 + (i * 7 + row) % 3 * 3, 20,
                          (i * 47 + row * 31) % 70 - 35)
    return coins


def sack():
    cloth = radial("#ff8378", RED.base, RED.dark, centre=(0.36, 0.35), radius=0.75)
    mouth = ellipse(120, 66, 56, 15, RED.line) + heap(120, 58, 2)
    body = path("M84 98C44 124 28 164 38 192C46 216 194 216 202 192C212 164 196 124 156 98Z", cloth)
    collar = path("M62 66Q78 82 98 76Q120 88 142 76Q162 82 178 66Q174 88 156 102H84Q66 88 62 66Z",
                  linear(RED.light, RED.dark))
    cord = stroke("M84 100Q120 112 156 100", GOLD.dark, 11) + stroke("M84 98.5Q120 110.5 156 98.5", GOLD.light, 7)
    folds = stroke("M92 114Q76 130 70 150M150 114Q166 130 170 148", RED.dark, 3.5, opacity=0.5)
    return mouth + body + folds + collar + cord + at(120, 158, path(SUIT_PATHS["spade"], METAL), scale=0.6)


def chest_box():
    box = rect(36, 126, 168, 82, linear(WOOD.light, WOOD.base, WOOD.dark), 10, stroke=WOOD.line, stroke_width=3)
    planks = stroke("M40 158H200M40 182H200", WOOD.line, 2, opacity=0.45)
    bands = "".join(gilt(rect, x, 126, 22, 84, r=5) + rivet(x + 11, 160) + rivet(x + 11, 194) for x in (48, 170))
    return box + planks + bands + gilt(rect, 30, 120, 180, 18, r=7)


def gilt(shape, *geometry, **attributes):
    return shape(*geometry, METAL, stroke=GOLD.dark, stroke_width=2.5, **attributes)


def rivet(x, y):
    return circle(x, y + 1, 3.6, GOLD.dark) + circle(x, y, 3, SHINE)


def keyhole(x, y, color):
    return circle(x, y, 7, color) + path(f"M{x - 3} {y}h6l3 17h-12Z", color)


def chest_lock():
    return gilt(path, "M99 112H141V146Q141 160 120 168Q99 160 99 146Z") + keyhole(120, 134, WOOD.line)


def chest_closed():
    lid = path("M36 124V100Q36 52 80 52H160Q204 52 204 100V124Z", linear("#e09a52", WOOD.light, WOOD.base),
               stroke=WOOD.line, stroke_width=3)
    grain = stroke("M44 78H196M38 101H202", WOOD.line, 2, opacity=0.4) + stroke("M92 63H148", WHITE, 5, opacity=0.4)
    band = gilt(path, "M48 124V98Q48 58 68 50H90Q70 60 70 98V124Z") + rivet(59, 100)
    return lid + grain + mirrored(band, x=120) + chest_box() + chest_lock()


def chest_open(contents):
    lid = gilt(path, "M44 122L30 52Q28 26 58 26H182Q212 26 210 52L196 122Z")
    lining = path("M56 122L44 56Q42 39 62 39H178Q198 39 196 56L184 122Z", linear(WOOD.line, WOOD.base))
    light = ellipse(120, 112, 100, 84, radial((SHINE, 1), (GOLD.light, 0.7), (GOLD.light, 0)))
    return lid + lining + light + contents + chest_box() + chest_lock() + sparkle(70, 66, 13) + sparkle(176, 58, 10)


def gift_lid(paper, ribbon):
    silk = linear(ribbon.light, ribbon.base)
    loop = (path("M120 78C104 34 58 26 60 56C62 78 96 82 120 78Z", silk, stroke=ribbon.dark, stroke_width=2.5)
            + path("M114 75C100 56 78 48 77 59C78 70 98 75 114 75Z", ribbon.dark, opacity=0.7))
    lid = rect(36, 78, 168, 42, linear(paper.light, paper.base), 10, stroke=paper.dark, stroke_width=2.5)
    band = rect(102, 77, 36, 44, silk, 2) + stroke("M48 87H90", WHITE, 5, opacity=0.5)
    knot = rect(105, 60, 30, 25, silk, 10, stroke=ribbon.dark, stroke_width=2.5)
    return lid + band + mirrored(loop, x=120) + knot


def gift_box(paper, ribbon):
    box = rect(48, 114, 144, 96, across(paper.light, paper.base, paper.base), 10, stroke=paper.dark, stroke_width=2.5)
    dots = "".join(circle(x, y, 6, WHITE, opacity=0.35) for left in (66, 154) for x, y in
                   ((left, 146), (left + 20, 168), (left, 191)))
    return (box + dots + rect(104, 113, 32, 98, linear(ribbon.light, ribbon.base))
            + rect(48, 114, 144, 16, BLACK, opacity=0.2))


def gift(paper, ribbon):
    return gift_box(paper, ribbon) + gift_lid(paper, ribbon)


def gift_open(paper, ribbon):
    light = ellipse(120, 108, 88, 72, radial((SHINE, 1), (GOLD.light, 0.75), (GOLD.light, 0)))
    lid = at(144, 62, at(-120, -90, gift_lid(paper, ribbon)), scale=0.82, rotate=20)
    return light + gift_box(paper, ribbon) + lid + sparkle(60, 80, 17) + sparkle(92, 44, 10) + sparkle(196, 124, 9)


def standing(body):
    """A prize on its shadow."""
    return document(240, 240, ellipse(120, 212, 112, 17, radial((BLACK, 0.4), (BLACK, 0.2), (BLACK, 0))) + body)


def coin_piles():
    """From a few coins to a full chest."""
    return [
        coin(62, 158, 48, -16) + coin(178, 158, 48, 16) + coin(120, 118, 70) + sparkle(184, 56, 16),
        at(-20, -52, stack(96, 178, 7), stack(62, 190, 3), coin(156, 164, 42, 12), sparkle(152, 92, 13), scale=1.22),
        stack(120, 168, 10) + stack(64, 184, 7) + stack(178, 184, 5) + flat_coin(52, 200) + coin(126, 170, 41)
            + sparkle(176, 80, 16),
        sack() + stack(48, 196, 3) + coin(190, 186, 27, 14) + sparkle(188, 48, 14),
        chest_open(heap(120, 116, 4)) + stack(42, 200, 3) + coin(200, 192, 25, 14),
    ]


def sprites():
    gifts = {"red": (RED, GOLD), "blue": (BLUE, GOLD), "green": (GREEN, RED), "purple": (PURPLE, GOLD)}
    return {
        "coin": document(112, 112, shadow(coin(56, 52, 48), dy=2, radius=1.6, opacity=0.35)),
        **{f"coins_{i}": standing(pile) for i, pile in enumerate(coin_piles(), 1)},
        "chest": standing(chest_closed()),
        "chest_open": standing(chest_open("")),
        **{f"gift_{name}": standing(gift(*tones)) for name, tones in gifts.items()},
        **{f"gift_{name}_open": standing(gift_open(*tones)) for name, tones in gifts.items()},
    }
