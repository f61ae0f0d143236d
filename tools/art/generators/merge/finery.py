"""The eleven main pieces, each grander than the last. They are drawn about the origin, 128 units across."""

from draw import *
from generators.kit.tones import AMBER, BLUE, GOLD as GILT, GREEN, RED, TEAL, WOOD
from generators.kit.treasure import METAL, gilt
from generators.merge.materials import CORAL, EMERALD, IVORY, PLUM, ROSE, bow, gem, gold_wire, pearl, rose, satin, shine


def spool():
    def flange(y):
        return (rect(-32, y - 7, 64, 14, across("#f3c88c", WOOD.light, WOOD.base), 7, stroke=WOOD.dark,
                     stroke_width=2.5))

    thread = rect(-24, -32, 48, 64, across(BLUE.light, BLUE.base, BLUE.dark), 6, stroke=BLUE.line, stroke_width=2.5)
    turns = stroke("".join(f"M-22 {y}Q0 {y + 7} 22 {y - 2}" for y in range(-22, 26, 9)), "#c4ebff", 1.8, opacity=0.7)
    needle = (path("M40-42Q47-50 49-39L31 52Z", across(WHITE, "#9aa7bd"), stroke="#566079", stroke_width=2)
              + line(44.5, -39, 43, -30, "#566079", 2.2))
    return (at(-12, 2, thread, turns, flange(-36), flange(36), shine("M-24-39H-8", 3), rotate=-12) + needle
            + stroke("M14 4C34 8 22-30 44-35C60-36 58-12 52-2", BLUE.base, 3))


def ribbon():
    return at(0, -10, bow(RED), scale=0.9)


def bouquet():
    leaves = "".join(at(0, 0, satin("M0-24Q-15-46 0-62Q15-46 0-24Z", GREEN, 2), rotate=turn)
                     for turn in (-78, -32, 32, 78))
    wrap = (satin("M-44-4Q0 14 44-4L9 42L16 60Q0 66-16 60L-9 42Z", IVORY)
            + stroke("M-22 6L-3 40M22 6L3 40", IVORY.dark, 2))
    roses = rose(0, -36, 20, AMBER) + rose(-27, -16, 21, ROSE) + rose(27, -16, 21, ROSE) + rose(0, -4, 21, RED)
    return at(0, 0, leaves, wrap, roses, at(0, 40, bow(PLUM), scale=0.34), rotate=12)


def fan():
    turns = [-63 + 18 * i for i in range(8)]
    leaf = "M-6-36L-13-80Q0-90 13-80L6-36Z"
    lace = "".join(at(0, 0, circle(0, -80, 13, WHITE, stroke="#9cc9cf", stroke_width=1.8), rotate=turn)
                   for turn in turns)
    ribs = "".join(at(0, 0, gold_wire("M0 8V-40", 3.5), rotate=turn) for turn in turns)
    folds = "".join(at(0, 0, path(leaf, across(TEAL.light, TEAL.base), stroke=TEAL.line, stroke_width=1.8),
                       sparkle(0, -66, 7, GILT.light), rotate=turn) for turn in turns)
    tassel = gold_wire("M0 0V18", 2) + satin("M-3 16H3L8 34H-8Z", ROSE, 1.8)
    return at(0, 27, lace, ribs, folds, tassel, gem(0, 0, 7, ROSE), scale=(0.7, 0.84))


def perfume():
    flask = "M-12-18C-54-8-54 44-22 56H22C54 44 54-8 12-18Z"
    glass = path(flask, linear("#fff6fb", "#ecd6ff"), stroke=PLUM.dark, stroke_width=2.5)
    scent = path("M-36 12Q-18 4 0 11T36 10C40 28 33 44 20 50H-20C-33 44-40 28-36 12Z", linear(AMBER.light, ROSE.base))
    label = at(0, 29, path(SUIT_PATHS["heart"], METAL, stroke=GILT.dark, stroke_width=6), scale=0.28)
    neck = gilt(rect, -9, -42, 18, 18, r=3) + gilt(rect, -16, -28, 32, 12, r=5) + gem(0, -50, 9, TEAL)
    pump = (gold_wire("M9-35Q22-42 32-36", 3) + satin("M54-20L62 6H48Z", GILT, 1.8)
            + at(44, -29, ellipse(0, 0, 17, 13, rounded(PLUM.base), stroke=PLUM.line, stroke_width=2.5), rotate=35))
    return at(-6, 2, glass, scent, label, shine("M-33 8Q-29-4-18-9", 5), pump, neck, sparkle(-34, -40, 10, ROSE.light))


def masque():
    def plume(turn, tone):
        return at(30, -4, satin("M0 0C-18-20-12-48 4-60C18-42 14-18 0 0Z", tone, 2),
                  stroke("M0 0Q0-30 4-52", WHITE, 1.6),
                  rotate=turn)

    half = "M0 2C-16-14-42-4-61-16C-62 20-46 40-26 38C-14 37-8 26 0 26"
    face = path(half + "Z", linear(PLUM.light, PLUM.base, PLUM.dark)) + gold_wire(half, 3.5)
    eye = path("M-46 8Q-26 2-14 20Q-36 30-46 8Z", "#2a1048", stroke=GILT.light, stroke_width=2.5)
    beads = "".join(pearl(x, y, 2.8) for x, y in ((-50, 0), (-39, -1), (-28, -1), (-18, 3)))
    return at(0, 8, gold_wire("M-44 26L-50 50", 4), plume(-42, TEAL), plume(22, AMBER), plume(-10, ROSE),
              line(0, 3, 0, 25, PLUM.base, 2), mirrored(face, eye, beads), gem(0, 8, 7, ROSE), rotate=-6)


def necklace():
    pearls = "".join(pearl(*polar(43, side * turn, 0, -14), 5.5 + turn / 45)
                     for turn in (22, 39, 57, 76, 96, 117, 139, 162)
                     for side in (-1, 1))
    drops = mirrored(gem(-33, 34, 7, RED))
    return (circle(0, -14, 43, stroke=GILT.base, stroke_width=3) + pearls + gilt(rect, -8, -61, 16, 9, r=4) + drops
            + gem(0, 41, 18, RED) + sparkle(50, 40, 10, GILT.light))


def dancing_shoe():
    heel = gilt(path, "M-54-6Q-42 16-43 50H-33Q-33 22-22 8Z")
    upper = satin("M-46-40C-62-26-60-4-46 4C-22 10-14 46 10 48H50Q66 46 58 36Q46 22 26 16C6 26-16-8-46-40Z", ROSE)
    lining = path("M-46-40C-20-34 0 6 26 16C8 30-22-2-46-40Z", linear(IVORY.base, IVORY.dark), stroke=ROSE.line,
                  stroke_width=2)
    sole = gold_wire("M-46 5C-22 11-14 48 10 49H52", 3)
    strap = "".join(pearl(-44 + 8.5 * i, -43 - (i * (5 - i)) * 1.3 + i * 2.5, 4.6) for i in range(6))
    return (heel + upper + lining + sole + strap + shine("M-50-24Q-53-12-45-5")
            + at(30, 18, bow(GILT), scale=0.36, rotate=24)
            + gem(30, 18, 6, TEAL) + sparkle(40, -22, 13, GILT.light))


def tiara():
    scrolls = (gold_wire("M-52 30C-70 6-58-10-48-6C-36 0-36 16-36 24", 4)
               + gold_wire("M-36 24C-46-6-34-22-28-24C-18-14-14 4-18 20", 4)
               + gold_wire("M-10 20C-28-8-14-30 0-44", 5))
    jewels = pearl(-55, -12, 6) + pearl(-29, -30, 7) + gem(-28, 4, 6.5, EMERALD) + gem(-48, 12, 4.5, ROSE)
    band = gilt(path, "M-58 28Q0 8 58 28L54 44Q0 26-54 44Z")
    studs = "".join(pearl(x, 26 + x * x / 300, 4.2) for x in range(-44, 45, 11))
    return (stroke("M-53 40Q0 60 53 40", GILT.dark, 6) + mirrored(scrolls, jewels) + band + studs + gem(0, -6, 13, BLUE)
            + pearl(0, -50, 8) + sparkle(46, -42, 12, GILT.light))


def skirt(tone, under):
    """Hangs from the origin; 120 across and 76 long."""
    petticoat = satin("M-11 0C-40 10-56 42-60 66Q-50 76-38 72Q-26 80-13 75Q0 82 13 75Q26 80 38 72Q50 76 60 66C56 42 40 10 11 0Z",
                      under, 1.6)
    pleats = stroke("M-4 14L-13 73M4 14L13 73M-24 44L-38 70M24 44L38 70", under.dark, 1.3, opacity=0.8)
    hem = "M-57 54C-34 64-8 40 0 4"
    drape = (satin("M-11 0C-38 8-52 32-57 54C-34 64-8 40 0 4V0Z", tone, 1.6) + gold_wire(hem, 2.2)
             + stroke("M-9 6Q-20 34-42 48M-13 6Q-32 20-44 38", tone.light, 1.6, opacity=0.7))
    return petticoat + pleats + mirrored(drape, rose(-36, 55, 6.5, EMERALD))


def bodice(tone):
    """Stands on the origin; 32 high."""
    sleeve = ellipse(-20, -26, 9, 8, rounded(tone.base), stroke=tone.line, stroke_width=1.6)
    return (satin("M-17-30Q-8-24 0-25Q8-24 17-30Q16-12 11 1L0 7L-11 1Q-16-12-17-30Z", tone, 1.6) + mirrored(sleeve)
            + gold_wire("M-15-29Q-8-23 0-24Q8-23 15-29M-11 1L0 6L11 1", 1.8)
            + "".join(pearl(0, y, 1.8) for y in (-17, -11, -5)))


def gown():
    stand = gold_wire("M0-44V-56", 4) + gilt(circle, 0, -59, 5) + satin("M-16-44Q0-56 16-44V-36H-16Z", IVORY, 1.6)
    return (stand + at(0, -16, skirt(CORAL, IVORY), bodice(CORAL)) + sparkle(-46, -36, 12, GILT.light)
            + sparkle(48, -28, 9, GILT.light))


def carriage():
    def wheel(x, y, r):
        spokes = around(10, line(0, 0, 0, -r, GILT.dark, 2.2))
        return at(x, y, spokes, circle(0, 0, r, stroke=GOLD_EDGE, stroke_width=7),
                  circle(0, 0, r, stroke=GILT.light, stroke_width=4), gem(0, 0, 4, ROSE))

    def window(x, width):
        pane = rect(x, -26, width, 27, linear("#fff3b8", "#ffb84a"), 7, stroke=GILT.dark, stroke_width=2.2)
        return pane + mirrored(path(f"M{x} -25h{width / 2}q-2 14 {-width / 2} 18Z", ROSE.base), x=x + width / 2)

    cabin = satin("M-42-34H42C50-4 42 30 16 33H-16C-42 30-50-4-42-34Z", PLUM)
    roof = (gilt(path, "M-50-32Q-46-42-32-42Q0-56 32-42Q46-42 50-32Z")
            + gilt(path, "M-10-49L-13-62L-5-57L0-65L5-57L13-62L10-49Z"))
    door = stroke("M-16-31V18Q0 32 16 18V-31", GILT.light, 2.4) + gem(0, 13, 5.5, EMERALD)
    springs = mirrored(gold_wire("M0 37H-30C-56 36-66 14-58 8Q-52 6-53 13", 3), gilt(circle, -53, -16, 5.5),
                       gold_wire("M-45-6Q-53-4-53-11", 2))
    return (springs + cabin + window(-38, 17) + window(-12, 24) + window(21, 17) + door + roof + wheel(-35, 39, 21)
            + wheel(38, 42, 18) + sparkle(50, -52, 11, GILT.light))


MAIN_PIECES = (spool, ribbon, bouquet, fan, perfume, masque, necklace, dancing_shoe, tiara, gown, carriage)
