"""The furniture of the theme screen."""

from draw import *
from generators.kit.icons import lock

from .icons import tile


def _chosen_ring():
    def ring(colour, width):
        return rect(-69, -91, 138, 182, r=15, stroke=colour, stroke_width=width)

    tick = [circle(52, -74, 19, shaded("#3cc03c"), stroke=WHITE, stroke_width=3),
            stroke("M43-74L50-67L61-81", WHITE, 5)]
    return [ring("#17701f", 10), ring(linear("#9af060", "#34b834"), 7), tick]


def _handle():
    tab = path("M-72 26Q-58 24-54 2Q-50-22-28-22H28Q50-22 54 2Q58 24 72 26Z", linear(GOLD, GOLD_DARK), stroke=GOLD_EDGE,
               stroke_width=2.5)
    return [tab, stroke("M-28-16H28", WHITE, 3, opacity=0.6)]


def _padlock_half(top, bottom):
    return at(-64, -64, clip(rect(0, top, 128, bottom - top), lock()))


def sprites():
    shoulder = 52
    return {
        "felt_tile": tile(FELT, FELT_DARK),
        "chosen_ring": (152, 196, _chosen_ring()),
        "handle": (148, 56, _handle()),
        "lock_bow": (128, 128, _padlock_half(0, shoulder)),
        "lock_body": (128, 128, _padlock_half(shoulder, 128)),
    }
