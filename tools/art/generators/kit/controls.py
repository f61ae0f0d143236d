"""Buttons, switches, tabs, bars and badges."""

from draw import *
from generators.kit.tones import ACCENTS, AMBER, BLUE, GOLD, GREEN, RED

# Stroked glyphs, centred on the origin.
CROSS = "M-12-12L12 12M12-12L-12 12"
BACK = "M15 0H-14M-2-14L-16 0L-2 14"
LEFT = "M6-15L-9 0L6 15"
RIGHT = "M-6-15L9 0L-6 15"
PLUS = "M-15 0H15M0-15V15"
QUESTION = "M-10-9C-10-21 11-21 11-9C11-2 0-2 0 5M0 18V18.1"
TICK = "M-15 1L-5 12L16-12"


def button(tone):
    lip = rect(4, 10, 152, 84, tone.dark, 30)
    face = rect(4, 2, 152, 83, linear(tone.light, tone.base), 30)
    rim = rect(5.5, 3.5, 149, 80, "none", 28.5, stroke=linear((WHITE, 0.6), (WHITE, 0), (WHITE, 0.22)),
               stroke_width=2.5)
    gloss = rect(13, 8, 134, 32, linear((WHITE, 0.42), (WHITE, 0.1)), 19)
    glint = at(25, 17, ellipse(0, 0, 7, 3.5, WHITE, opacity=0.8), rotate=-30)
    return document(160, 100, shadow(lip, dy=2, radius=1.8, opacity=0.32) + face + rim + gloss + glint,
                    slice=(42, 32, 42, 40))


def round_button(tone, glyph=""):
    ring = (shadow(circle(42, 42, 37, "#cdbf9f"), dy=2, radius=1.6, opacity=0.4)
            + circle(42, 39.5, 37, linear(WHITE, "#f6ecd6")))
    face = circle(42, 39.5, 32, tone.dark) + circle(42, 38.5, 31, linear(tone.light, tone.base))
    gloss = ellipse(42, 23, 21, 12.5, linear((WHITE, 0.45), (WHITE, 0.03)))
    mark = at(42, 42, stroke(glyph, tone.dark, 9)) + at(42, 39, stroke(glyph, WHITE, 8.5)) if glyph else ""
    return document(84, 84, ring + face + gloss + mark)


def switch(on):
    top, bottom, edge = (GREEN.base, "#72dc4c", GREEN.dark) if on else ("#bfae8f", "#ddd0b5", "#a08d6a")
    track = rect(2, 4, 116, 56, edge, 28) + rect(4, 8, 112, 50, linear(top, bottom), 25)
    mark = at(34, 33, stroke(TICK, WHITE, 9), scale=0.7) if on else circle(88, 33, 8, "none", stroke=WHITE,
                                                                           stroke_width=5)
    x = 89 if on else 31
    knob = shadow(circle(x, 31, 24, linear(WHITE, "#f1e6cf")), dy=2.5, radius=1.8, opacity=0.4)
    return document(120, 64, track + group(mark, opacity=0.85) + knob + circle(x, 31, 15, linear("#eee3cc", WHITE)))


def tick(x, y, scale):
    mark = stroke(TICK, WHITE, 17) + stroke(TICK, GREEN.dark, 12.5) + stroke(TICK, linear(GREEN.light, GREEN.base), 9)
    return shadow(at(x, y, mark, scale=scale), dy=2, radius=1.5, opacity=0.35)


def checkbox(on):
    box = rect(6, 8, 52, 52, "#cfa35c", 14) + rect(9, 13, 46, 44, linear("#fff3d6", WHITE), 11)
    return document(64, 64, box + (tick(34, 30, 1.15) if on else ""))


def tab(on):
    if on:
        body = (shadow(rect(3, 7, 114, 68, AMBER.dark, 24), dy=2, radius=1.4, opacity=0.3)
                + rect(3, 2, 114, 68, linear(AMBER.light, AMBER.base), 24))
        body += rect(10, 6, 100, 26, linear((WHITE, 0.45), (WHITE, 0.08)), 16)
    else:
        body = rect(3, 7, 114, 68, "#cfa866", 24) + rect(3, 3, 114, 68, linear("#fdeecb", "#efd29b"), 24)
    return document(120, 80, body, slice=(32, 28, 32, 34))


def bar_track():
    body = rect(0, 0, 80, 40, linear(GOLD.light, GOLD.base), 20) + rect(3, 3, 74, 34, linear("#3d220d", "#744621"), 17)
    return document(80, 40, body, slice=19.5)


def bar_fill(tone):
    body = rect(0, 0, 60, 30, linear(tone.light, tone.base), 15) + rect(7, 3, 46, 9, WHITE, 4.5, opacity=0.45)
    return document(60, 30, body, slice=14.5)


def badge(side):
    rim = shadow(rect(2, 1, side - 4, side - 4, WHITE, side / 2 - 2), dy=1.5, radius=0.8, opacity=0.4)
    face = rect(5, 4, side - 10, side - 10, linear(RED.light, RED.base), side / 2 - 5)
    return rim + face


def sprites():
    return {
        **{f"button_{name}": button(tone) for name, tone in ACCENTS.items()},
        **{f"round_{name}": round_button(tone) for name, tone in ACCENTS.items()},
        **{f"bar_{name}": bar_fill(tone) for name, tone in ACCENTS.items()},
        "close": round_button(RED, CROSS),
        "back": round_button(AMBER, BACK),
        "help": round_button(BLUE, QUESTION),
        "plus": round_button(GREEN, PLUS),
        "arrow_left": round_button(AMBER, LEFT),
        "arrow_right": round_button(AMBER, RIGHT),
        "chevron": document(32, 48, at(15, 24, stroke(RIGHT, "#c58f43", 8))),
        "switch_on": switch(True),
        "switch_off": switch(False),
        "checkbox_on": checkbox(True),
        "checkbox_off": checkbox(False),
        "tab_on": tab(True),
        "tab_off": tab(False),
        "bar_track": bar_track(),
        "badge": document(46, 46, badge(46), slice=(22, 0, 22, 0)),
        "red_dot": document(32, 32, badge(32) + ellipse(13, 10, 4, 2.5, WHITE, opacity=0.6)),
        "tick": document(96, 96, tick(47, 46, 1.8)),
    }
