"""The tiles of the settings rows, each a white sign on a glossy square, and the pictures of the statistics."""

from draw import *
from generators.kit.tones import AMBER, BLUE, GREEN, GREY, PURPLE, RED, TEAL, WOOD
from generators.popups import cards

ATLAS = "SpriteAtlas/Settings"


def pen(d, width=3.6):
    return stroke(d, WHITE, width)


def solid(d):
    return path(d, WHITE, stroke=WHITE, stroke_width=2)


# Each sign takes the colour of its tile, for what is cut out of it.
def cloud(cut):
    return (solid("M-11 13A9.5 9.5 0 0 1-12-5A13 13 0 0 1 12.5-3A8 8 0 0 1 12 13Z")
            + stroke("M0 9V-4M-5.5 1L0-4.5L5.5 1", cut, 3.2))


def music(_):
    return (ellipse(-11, 13, 7, 5.5, WHITE) + ellipse(9, 9, 7, 5.5, WHITE) + pen("M-5.5 12V-11M14.5 8V-15", 3)
            + solid("M-6-13L15-18V-11L-6-6Z"))


def sound(_):
    return solid("M-18-6H-11L-1-15V15L-11 6H-18Z") + pen("M6-7Q11 0 6 7M12-14Q23 0 12 14", 3.2)


def three_cards(cut):
    card = rect(-9, -14, 18, 27, WHITE, 3, stroke=cut, stroke_width=1.8)
    return [at(-11, 2, card, rotate=-16), at(0, -1, card), at(11, 2, card, suit("spade", 0, 0, 12, cut), rotate=16)]


def left_hand(_):
    return (pen("M-11 4V-9M-4.5 2V-15M2 2V-17M8.5 2V-13M9 12L17 1", 5.2)
            + solid("M-12.6 1H10V11Q7 19-2 19Q-12.6 19-12.6 8Z"))


def bolt(_):
    return solid("M5-19L-12 3H-2L-5 19L12-4H2Z")


def bulb(cut):
    return (solid("M-6 8C-6 3-12 1-12-7A12 12 0 0 1 12-7C12 1 6 3 6 8Z") + pen("M-5 13H5M-2.5 18H2.5", 3.2)
            + stroke("M-7-7Q-7-13-1-14", cut, 2))


def scholar(cut):
    return (solid("M-11 0V10Q0 18 11 10V0Z") + path("M0-16L23-5L0 6L-23-5Z", WHITE, stroke=cut, stroke_width=2)
            + pen("M17-4V9", 2) + circle(17, 11, 2.8, WHITE))


def globe(_):
    return (circle(0, 0, 17, stroke=WHITE, stroke_width=3.2)
            + pen("M0-17C-11-8-11 8 0 17C11 8 11-8 0-17M-15-6H15M-15 6H15", 2.6))


def book(cut):
    return mirrored(solid("M2.5-10Q9-15 19-13V12Q9 10 2.5 15Z"), stroke("M7-5L15-7M7 1L15-1M7 7L15 5", cut, 1.8))


def letter(cut):
    return rect(-19, -13, 38, 27, WHITE, 4) + stroke("M-15-9L0 3L15-9", cut, 2.6)


def bag(cut):
    return solid("M-13-7H13L15 17H-15Z") + pen("M-7-7C-7-21 7-21 7-7", 3) + stroke("M-6 5L-1 10L7 0", cut, 3)


def shield(cut):
    return (solid("M0-18Q7-13 15-13C16 4 11 13 0 19C-11 13-16 4-15-13Q-7-13 0-18Z") + circle(0, -3, 4.5, cut)
            + stroke("M0 0V7", cut, 4))


def sliders(cut):
    return [[pen(f"M-17 {y}H17", 3), circle(x, y, 5.5, WHITE, stroke=cut, stroke_width=2)]
            for x, y in ((7, -12), (-7, 0), (3, 12))]


def paper(cut):
    return solid("M-13-18H5L13-10V18H-13Z") + stroke("M-7-9H2M-7-2H7M-7 5H7M-7 12H1", cut, 2.4)


def power(_):
    return pen("M-9-10A15 15 0 1 0 9-10M0-17V0", 4.6)


def copy(cut):
    return (rect(-15, -17, 22, 26, r=4, stroke=WHITE, stroke_width=3)
            + rect(-8, -10, 25, 29, WHITE, 5, stroke=cut, stroke_width=2))


TILES = {
    BLUE: (cloud, globe, book, letter, copy),
    PURPLE: (music, sound),
    GREEN: (three_cards, left_hand, bag),
    AMBER: (bolt, bulb, scholar),
    TEAL: (shield, sliders, paper),
    RED: (power,),
}


def tile(sign, tone):
    return [rect(-31, -29, 62, 62, tone.dark, 17), rect(-31, -32, 62, 61, linear(tone.light, tone.base, tone.base), 17),
            rect(-26, -29, 52, 20, linear((WHITE, 0.35), (WHITE, 0)), 12),
            shadow(at(0, -1.5, sign(tone.base)), dy=1.5, radius=0.8, colour=tone.line, opacity=0.6)]


def hourglass():
    outline = "M-28-46C-28-14-6-10-6 0S-28 14-28 46H28C28 14 6 10 6 0S28-14 28-46Z"
    sand = clip(path(outline, WHITE),
                path("M-30-26H30L0 3ZM-32 46Q-12 24 0 20Q12 24 32 46Z", linear(AMBER.light, AMBER.base)),
                line(0, 0, 0, 24, AMBER.base, 2.5))
    ends = [rect(-38, y, 76, 13, linear(WOOD.light, WOOD.base), 6, stroke=WOOD.line, stroke_width=2.5)
            for y in (-57, 44)]
    return [path(outline, across("#ffffff", "#c9e8fb")), sand, stroke(outline, GREY.dark, 3), ends]


def deck():
    return [at(x, y, cards.back(), scale=0.6, rotate=turn) for x, y, turn in ((-16, 2, -16), (0, -2, -2), (16, 2, 12))]


def emit_statistics(out):
    for picture in (hourglass, deck):
        out.sprite(ATLAS, picture.__name__, 128, 128, shadow(picture(), dy=2, radius=1.6), centred=True)
    track = [circle(0, 2, 99, "#c9a468"), circle(0, 0, 98, linear("#d9b97f", "#e8cf9f")),
             shadow(circle(0, 0, 70, linear(WHITE, PANEL)), dy=2, radius=2)]
    out.sprite(ATLAS, "ring_track", 204, 204, track, centred=True)
    ring = [circle(0, 0, 84, stroke=linear(GREEN.light, GREEN.base), stroke_width=25),
            circle(0, 0, 90, stroke=WHITE, stroke_width=3, opacity=0.35)]
    out.sprite(ATLAS, "ring", 204, 204, ring, centred=True)


def generate(out):
    for tone, signs in TILES.items():
        for sign in signs:
            out.sprite(ATLAS, sign.__name__, 68, 68, tile(sign, tone), centred=True, scale=3)
    emit_statistics(out)
