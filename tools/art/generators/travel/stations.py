"""The stations of the map, their locks, and the roads between them. All are drawn about their middle."""

from draw import *
from generators.kit.icons import lock
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, GREY, PURPLE, WOOD
from generators.kit.treasure import gilt, keyhole

DISC = 128
RADIUS = 46

# Length, height, course. A road runs from station to station, left to right.
ROADS = {
    "straight": (220, 80, "M-110 0Q-55-9 0 0T110 0"),
    "bend": (224, 170, "M-112 0C-44-62 44-62 112 0"),
    "final": (356, 190, "M-178 0C-90-150 70 110 178 0"),
}


def _disc(tone):
    return [
        shadow(circle(0, 5, RADIUS, tone.line), dy=3, radius=3),
        circle(0, -2, RADIUS, linear(WHITE, "#e6dcc8"), stroke=tone.line, stroke_width=2),
        circle(0, -2, RADIUS - 6, linear(tone.light, tone.base, tone.dark)),
        path("M-33-12A35 35 0 0 1 33-12Q0-24-33-12Z", WHITE, opacity=0.35)]


def _small_lock():
    return shadow(at(-22, -23, lock(), scale=0.35), dy=2, radius=1.5)


def _locked(tone):
    return [_disc(tone), at(32, -36, _small_lock())]


def _won():
    return [_disc(GREEN), shadow(star(32, -35, 17, linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=2.5),
                                 dy=2, radius=1.5)]


def _rosette():
    petals = around(14, circle(0, -47, 10.5, linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=2))
    return shadow(at(0, 1, petals), dy=3, radius=2.5)


def _shackle():
    bow = "M-24 8V-24A24 24 0 0 1 24-24V-4"
    return [stroke(bow, GREY.line, 17), stroke(bow, across(WHITE, GREY.light, GREY.base), 12)]


def _lock_body():
    return shadow(gilt(rect, -42, -10, 84, 62, r=15), stroke("M-31 0H-6", WHITE, 4, opacity=0.8),
                  keyhole(0, 16, WOOD.dark))


def _medal():
    tail = path("M8 20L30 70L40 52L60 54L36 6Z", linear("#ff6a70", "#b81c34"))
    return shadow(mirrored(tail), at(0, -8, _rosette(), at(0, 0, _disc(GREEN), scale=0.95),
                                     stroke("M-20-2L-6 13L21-17", WHITE, 11), scale=0.8))


def _road(course):
    return [stroke(course, "#1d2433", 62, opacity=0.12), stroke(course, "#c9975a", 52), stroke(course, "#fbe7b8", 44),
            stroke(course, "#d9b078", 8, stroke_dasharray="0.1 20")]


def _trail(course):
    return [stroke(course, AMBER.dark, 30), stroke(course, "#ffb524", 24),
            stroke(course, WHITE, 8, stroke_dasharray="0.1 20")]


def sprites():
    roads = {f"{kind}_{name}": (length, height, paint(course)) for name, (length, height, course) in ROADS.items()
             for kind, paint in (("road", _road), ("trail", _trail))}
    pointer = path("M0 26C-10 10-22 0-22-12A22 22 0 0 1 22-12C22 0 10 10 0 26Z", linear("#ff7a70", "#d7263d"),
                   stroke=WHITE,
                   stroke_width=3.5)
    return roads | {
        "station_locked": (DISC, DISC, _locked(GREY)),
        "station_reward": (DISC, DISC, _locked(PURPLE)),
        "station_shut": (DISC, DISC, _disc(GREY)),
        "station_open": (DISC, DISC, _disc(BLUE)),
        "station_won": (DISC, DISC, _won()),
        "setting_plain": (136, 136, circle(0, 2, 55, linear("#fff6dc", "#e8c488"), stroke="#c9975a", stroke_width=4)),
        "setting_reward": (136, 136, _rosette()),
        "reward_tag": (120, 56, shadow(rect(-54, -21, 108, 40, linear(PANEL, PANEL_DARK), r=20, stroke=GOLD.dark,
                                            stroke_width=3), dy=2, radius=2)),
        "small_lock": (48, 56, _small_lock()),
        "ripple": (DISC, DISC, circle(0, 0, 56, stroke=WHITE, stroke_width=7)),
        "pointer": (60, 84, shadow(pointer, circle(0, -12, 8, WHITE), dy=2, radius=2)),
        "big_lock": (108, 128, [_shackle(), _lock_body()]),
        "big_lock_shackle": (108, 128, _shackle()),
        "big_lock_body": (108, 128, _lock_body()),
        "medal": (140, 160, _medal()),
    }
