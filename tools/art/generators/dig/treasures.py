"""The eight treasures under the stones, each drawn standing in the cells it covers, and the gold coin.

Origins are centres; a treasure of w by h cells is drawn in a box of 100 w by 100 h units, upright.
"""

from draw import *
from generators.kit.tones import BLUE, GOLD, GREEN, PURPLE, RED, SHINE, TEAL, WOOD
from generators.kit.treasure import METAL, coin

STEEL = linear("#f4f8ff", "#c3ccd9", "#8e99ab")
STEEL_ACROSS = across("#7f8a9c", "#eef3fb", "#b8c2d1", "#7f8a9c")
STEEL_EDGE = "#56607a"
GOLD_EDGE = GOLD.dark
LEATHER = across("#5a2c12", "#9a5a2c", "#5a2c12")


def gilt(shape, *geometry, **attributes):
    return shape(*geometry, METAL, stroke=GOLD_EDGE, stroke_width=2.5, **attributes)


def jewel(x, y, r, tone):
    """A cut stone in a gold setting."""
    setting = circle(x, y, r + 3, METAL, stroke=GOLD_EDGE, stroke_width=2)
    stone = circle(x, y, r, radial(tone.light, tone.base, tone.dark, centre=(0.38, 0.32)), stroke=tone.dark,
                   stroke_width=1.2)
    facets = path(f"M{x - r * 0.5} {y}L{x} {y - r * 0.5}L{x + r * 0.5} {y}L{x} {y + r * 0.5}Z", WHITE, opacity=0.25)
    return setting + stone + facets + circle(x - r * 0.35, y - r * 0.38, r * 0.22, WHITE, opacity=0.9)


def key():
    """An old gold key, bow up, bit down."""
    bow = (circle(0, -58, 30, "none", stroke=GOLD.line, stroke_width=16)
           + circle(0, -58, 30, "none", stroke=linear(SHINE, GOLD.light, GOLD.base), stroke_width=11)
           + circle(0, -58, 17, "none", stroke=GOLD.dark, stroke_width=2))
    leaves = [at(0, -58, path("M0-30Q9-38 0-48Q-9-38 0-30Z", METAL, stroke=GOLD_EDGE, stroke_width=2), rotate=turn)
              for turn in (0, 90, 270)]
    collar = gilt(rect, -13, -28, 26, 12, r=4) + gilt(rect, -10, -18, 20, 8, r=3)
    shaft = rect(-7, -12, 14, 96, across(GOLD.dark, SHINE, GOLD.light, GOLD.base), 5, stroke=GOLD_EDGE,
                 stroke_width=2.5)
    bit = gilt(path, "M7 46H30V60H22V70H30V84H7Z") + rect(14, 52, 8, 4, GOLD.dark, opacity=0.5)
    return [shadow([leaves, bow, collar, shaft, bit, gilt(circle, 0, -10, 9)]), jewel(0, -58, 8, RED),
            stroke("M-3 -4V70", WHITE, 3, opacity=0.6)]


def dagger():
    """A jewelled dagger, point down."""
    blade = path("M-14 -6H14L11 60L0 92L-11 60Z", STEEL_ACROSS, stroke=STEEL_EDGE, stroke_width=2.5)
    fuller = path("M-2 0H2L1 66L0 76L-1 66Z", "#7d889b")
    guard = gilt(path, "M-40 -14Q-30 -24 0 -20Q30 -24 40 -14Q44 -6 36 -4Q20 -10 0 -6Q-20 -10 -36 -4Q-44 -6 -40 -14Z")
    grip = rect(-9, -64, 18, 48, LEATHER, 6, stroke="#3e1c08", stroke_width=2)
    wraps = "".join(stroke(f"M-9 {y}L9 {y - 6}", "#c98a4a", 3) for y in range(-54, -18, 9))
    pommel = gilt(circle, 0, -74, 14)
    return [shadow([blade, fuller, guard, grip, wraps, pommel]), jewel(0, -74, 7, PURPLE), jewel(0, -13, 6, GREEN),
            stroke("M-8 4L-6 58", WHITE, 3, opacity=0.7)]


def sword():
    """A long sword, point down: a broad steel blade, gold cross-guard and a leather grip."""
    blade = path("M-17 -50H17L15 110L0 142L-15 110Z", STEEL_ACROSS, stroke=STEEL_EDGE, stroke_width=2.5)
    fuller = path("M-3 -44H3L2 104L0 116L-2 104Z", "#7d889b")
    guard = gilt(path, "M-46 -66Q-36 -54 -18 -56H18Q36 -54 46 -66Q50 -56 44 -48Q30 -42 0 -44Q-30 -42 -44 -48Q-50 -56 -46 -66Z")
    ends = gilt(circle, -46, -62, 7) + gilt(circle, 46, -62, 7)
    grip = rect(-10, -118, 20, 62, LEATHER, 7, stroke="#3e1c08", stroke_width=2)
    wraps = "".join(stroke(f"M-10 {y}L10 {y - 7}", "#c98a4a", 3.2) for y in range(-108, -58, 10))
    pommel = gilt(path, "M0 -146L14 -134L10 -118H-10L-14 -134Z")
    return [shadow([blade, fuller, grip, wraps, guard, ends, pommel]), jewel(0, -133, 6, BLUE), jewel(0, -54, 6, RED),
            stroke("M-9 -36L-7 104", WHITE, 3.5, opacity=0.7)]


def sceptre():
    """A royal sceptre: an orb set with a stone, on a ringed gold rod."""
    rod = rect(-8, -70, 16, 196, across(GOLD.dark, SHINE, GOLD.light, GOLD.base), 6, stroke=GOLD_EDGE,
               stroke_width=2.5)
    rings = [gilt(rect, -14, y, 28, 10, r=4) for y in (-66, -10, 50, 116)]
    grip = rect(-9, 60, 18, 54, linear(RED.base, RED.dark), 4, stroke=RED.line, stroke_width=2)
    foot = gilt(circle, 0, 132, 11)
    cradle = gilt(path, "M-34 -96Q-30 -70 0 -66Q30 -70 34 -96Q20 -84 0 -84Q-20 -84 -34 -96Z")
    orb = circle(0, -108, 32, radial(lighten(PURPLE.light, 0.3), PURPLE.base, PURPLE.dark, centre=(0.36, 0.3)),
                 stroke=PURPLE.line, stroke_width=2.5)
    band = stroke("M-32 -108Q0 -96 32 -108", GOLD.base, 6) + stroke("M0 -140V-76", GOLD.base, 5)
    crest = gilt(path, "M0 -150L7 -140L0 -132L-7 -140Z")
    return [shadow([rod, grip, rings, foot, cradle, orb, band, crest]), jewel(0, -108, 7, RED),
            circle(-12, -120, 8, WHITE, opacity=0.6), stroke("M-4 -60V50", WHITE, 3, opacity=0.6)]


def crown():
    """A king's crown, with pearls on its points and stones round its band."""
    velvet = path("M-62 10C-70 -52 70 -52 62 10Z", radial(RED.light, RED.base, RED.dark, centre=(0.5, 0.3)))
    points = gilt(path, "M-72 44L-84 -40Q-62 -10 -42 -12Q-22 -20 0 -64Q22 -20 42 -12Q62 -10 84 -40L72 44Z")
    inner = path("M-64 38L-72 -18Q-56 0 -40 -2Q-20 -8 0 -44Q20 -8 40 -2Q56 0 72 -18L64 38Z", "none", stroke=SHINE,
                 stroke_width=3, opacity=0.6)
    pearls = [circle(x, y, r, radial(WHITE, "#e9e4f2", "#b7aecb", centre=(0.35, 0.3)), stroke="#9d93b5",
                     stroke_width=1.2) for x, y, r in ((-84, -44, 9), (0, -70, 11), (84, -44, 9))]
    band = gilt(rect, -78, 38, 156, 34, r=10)
    stones = [jewel(0, 55, 10, RED), jewel(-44, 55, 8, BLUE), jewel(44, 55, 8, BLUE),
              jewel(-70, 55, 5, GREEN), jewel(70, 55, 5, GREEN), jewel(0, -14, 9, GREEN)]
    return [shadow([velvet, points, pearls, band]), inner, stones, stroke("M-70 44H-20", WHITE, 4, opacity=0.6)]


def goblet():
    """A gold goblet set with stones."""
    metal = across("#d98a16", SHINE, GOLD.light, GOLD.base, "#b4690e")
    cup = path("M-56 -78H56C56 -20 32 6 10 12V44Q10 60 40 70V82H-40V70Q-10 60 -10 44V12C-32 6 -56 -20 -56 -78Z", metal,
               stroke=GOLD_EDGE, stroke_width=3)
    rim = gilt(rect, -62, -86, 124, 14, r=6)
    wine = ellipse(0, -79, 54, 6, "#6a1020", opacity=0.8)
    knot = gilt(ellipse, 0, 30, 18, 9)
    foot = gilt(ellipse, 0, 82, 48, 10)
    stones = [jewel(0, -40, 11, RED), jewel(-30, -48, 6, BLUE), jewel(30, -48, 6, BLUE), jewel(0, 30, 5, GREEN)]
    bead = "".join(circle(x, -62, 3, SHINE, stroke=GOLD_EDGE, stroke_width=1) for x in range(-48, 49, 12))
    return [shadow([cup, rim, wine, knot, foot]), bead, stones, stroke("M-42 -66Q-38 -20 -14 0", WHITE, 5, opacity=0.55)]


def amphora():
    """A painted clay jar with two handles."""
    clay = across("#8a3a16", "#e98a4a", "#d06a2c", "#8a3a16")
    body = path("M-30 -122H30V-104Q30 -90 46 -70Q92 -20 80 40Q70 96 28 120Q14 128 14 140H-14Q-14 128 -28 120"
                "Q-70 96 -80 40Q-92 -20 -46 -70Q-30 -90 -30 -104Z", clay, stroke="#5e240a", stroke_width=3)
    lip = rect(-40, -136, 80, 16, linear("#f0a46a", "#b8521e"), 7, stroke="#5e240a", stroke_width=3)
    handles = stroke("M-32 -104Q-84 -110 -62 -52", "#5e240a", 14) + stroke("M-32 -104Q-84 -110 -62 -52", clay, 8)
    handles += stroke("M32 -104Q84 -110 62 -52", "#5e240a", 14) + stroke("M32 -104Q84 -110 62 -52", clay, 8)
    band = path("M-66 -20Q0 -4 66 -20L74 40Q0 58 -74 40Z", "#2b1408")
    figures = [at(x, 16, path("M0-22Q8-22 8-14Q8-6 4-4L12 20H-12L-4-4Q-8-6-8-14Q-8-22 0-22Z", "#e98a4a"), scale=0.9)
               for x in (-36, 0, 36)]
    waves = stroke("M-70 66Q-58 58 -46 66T-22 66T2 66T26 66T50 66T70 62", "#2b1408", 4)
    neck = stroke("M-26 -96H26", "#2b1408", 4) + stroke("M-34 -82H34", "#2b1408", 3)
    foot = rect(-34, 136, 68, 14, linear("#d06a2c", "#8a3a16"), 5, stroke="#5e240a", stroke_width=3)
    return [shadow([handles, body, lip, foot]), band, figures, waves, neck,
            stroke("M-58 -46Q-76 10 -56 70", WHITE, 6, opacity=0.35)]


def idol():
    """A small gold statue of a seated guardian on a stepped plinth, with stones for eyes."""
    metal = across("#b4690e", GOLD.base, SHINE, GOLD.light, "#b4690e")
    plinth = [rect(-80, 96, 160, 46, linear(WOOD.light, WOOD.dark), 6, stroke=WOOD.line, stroke_width=3),
              rect(-64, 78, 128, 22, linear("#d9a35c", WOOD.base), 5, stroke=WOOD.line, stroke_width=3)]
    body = path("M-50 78Q-56 20 -36 -6Q-20 -20 0 -20Q20 -20 36 -6Q56 20 50 78Z", metal, stroke=GOLD_EDGE,
                stroke_width=3)
    arms = path("M-44 24Q-16 44 0 36Q16 44 44 24Q46 40 30 52Q0 64 -30 52Q-46 40 -44 24Z", METAL, stroke=GOLD_EDGE,
                stroke_width=2.5)
    head = path("M-34 -60Q-36 -102 0 -106Q36 -102 34 -60Q34 -26 0 -22Q-34 -26 -34 -60Z", metal, stroke=GOLD_EDGE,
                stroke_width=3)
    crest = gilt(path, "M-44 -86L-30 -126L-14 -104L0 -146L14 -104L30 -126L44 -86Q0 -98 -44 -86Z")
    ears = gilt(ellipse, -38, -62, 8, 14) + gilt(ellipse, 38, -62, 8, 14)
    face = (stroke("M-14 -42Q0 -34 14 -42", GOLD.dark, 4) + stroke("M0 -66V-50", GOLD.dark, 3)
            + stroke("M-24 -76H-8M8 -76H24", GOLD.dark, 3))
    return [shadow([plinth, body, arms, ears, head, crest]), face, jewel(-15, -64, 6, TEAL), jewel(15, -64, 6, TEAL),
            jewel(0, -118, 7, RED), jewel(0, 50, 8, RED), stroke("M-26 -90Q-30 -64 -22 -40", WHITE, 4, opacity=0.55)]


# By picture kind: the drawing and its cells, as it stands.
TREASURES = [(key, 1, 2), (dagger, 1, 2), (sword, 1, 3), (sceptre, 1, 3), (crown, 2, 2), (goblet, 2, 2),
             (amphora, 2, 3), (idol, 2, 3)]


def gold_coin():
    return shadow(coin(0, 0, 38))
