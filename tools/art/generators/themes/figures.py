"""Birds, balloons and festive figures. They face right; a wing or a leg has its joint at the origin."""

from draw import *
from generators.backgrounds.props import balloon

FUR = "#a86a38"


def gull():
    return [path("M-22-2L-44-8L-39 1L-44 7L-20 6Z", "#dfe8f4"), path("M34-8L47-4L34-1Z", "#ffab1e"),
            path("M-28 0C-12-8 6-6 16-9C22-16 36-14 36-4C34 4 24 4 18 8C4 16-16 10-28 4Z",
                 linear(WHITE, WHITE, "#bccbe2"),
                 stroke="#7a8cab", stroke_width=0.8), circle(28, -7, 1.8, INK)]


def gull_wing():
    blade = path("M12 0C18-18 12-30 2-38L-26-56C-22-40-12-32-10-22L-12 0Z", linear("#c2d0e6", WHITE), stroke="#7a8cab",
                 stroke_width=0.8)
    return [blade, clip(blade, circle(-26, -56, 17, "#46526e"))]


def _bat():
    half = [path("M0-4L4-18L9-8Q10 12 0 16Z", "#3a2458", stroke="#9a70d8", stroke_width=0.8),
            circle(3.6, -4, 2, "#ffe45a")]
    return mirrored(half)


def _bat_wings():
    return mirrored(path("M4 0Q20-28 52-24Q42-16 44-4Q34-10 28 2Q18-4 6 10Z", linear("#5a3a88", "#2a1844"),
                         stroke="#9a70d8", stroke_width=1))


def _ghost():
    sheet = path("M-30-14C-32-62 34-62 32-14L46-6Q42 6 31 6C30 22 24 34 16 44Q8 32 0 46Q-10 34-20 48Q-28 38-42 44"
                 "C-32 30-30 18-30 6Q-42 6-46-6Z", linear(WHITE, "#e6e4ff", ("#b8b0ff", 0.35)))
    return [halo(0, -6, 62, "#c8c0ff", 0.45), sheet, [ellipse(x, -22, 4.5, 7, "#2a1844") for x in (-6, 15)],
            ellipse(5, -5, 5, 6, "#2a1844"), [halo(x, -11, 8, "#ff8ab0", 0.6) for x in (-16, 24)]]


def _reindeer():
    return [stroke("M24-28L19-44M21-38L12-42M20-41L25-50M29-29L33-44M32-38L39-42", "#f0d8a8", 2.4),
            ellipse(-28, -7, 6, 4, WHITE), ellipse(-4, 0, 25, 12, shaded(FUR)), stroke("M14-2L24-20", FUR, 12),
            path("M18-26Q30-34 43-20Q40-13 22-15ZM20-26L10-31L17-21Z", shaded(FUR)), circle(43, -20, 3, "#4a2a18"),
            circle(30, -24, 1.6, INK), stroke("M12-13L24-8", RED, 3.5), rect(-13, -12, 16, 13, RED, r=3),
            circle(24, -5, 2.6, GOLD)]


def _sleigh():
    santa = [ellipse(6, -12, 19, 22, rounded(RED)), circle(11, -38, 10, "#ffd2b0"),
             path("M1-38Q12-30 22-37Q24-16 12-16Q0-20 1-38Z", WHITE), path("M1-44Q-2-60-14-52Q6-68 21-45Z", RED),
             stroke("M1-43L21-45", WHITE, 5), circle(-14, -51, 4, WHITE), circle(16, -39, 1.3, INK),
             stroke("M8-14L30-16", darken(RED, 0.15), 8), circle(33, -16, 4.5, WHITE)]
    sack = [rect(-42, -46, 16, 16, "#3ca8f0", r=2), line(-34, -46, -34, -30, GOLD, 3),
            circle(-28, -16, 21, rounded("#3c9a4a"))]
    hull = path("M-58-26Q-40-26-34-8Q-4 4 26-4Q36-18 50-14C52 12 38 24 20 24H-30C-50 24-52-4-58-26Z", shaded(RED),
                stroke=GOLD, stroke_width=2.6)
    return [sack, santa, stroke("M-54 35H44Q62 33 60 18M-26 24V35M18 24V35", GOLD, 3.5), hull, sparkle(-4, 11, 8, GOLD)]


def sprites():
    balloons = {"sunny": ("#ffb01e", "#fff0c0"), "berry": ("#d8388a", "#ffd0e4"), "sky": ("#2a8ae8", "#ffe45a")}
    return {
        "gull": (100, 36, gull()),
        "gull_wing": (60, 116, gull_wing()),
        "bat": (24, 40, _bat()),
        "bat_wings": (108, 56, _bat_wings()),
        "ghost": (128, 140, _ghost()),
        "reindeer": (96, 104, _reindeer()),
        "reindeer_leg": (16, 60, [stroke("M0 0L2 13L-1 23", darken(FUR, 0.12), 5), circle(-1, 25, 3, "#3a2212")]),
        "sleigh": (128, 132, _sleigh()),
        "reins": (220, 24, stroke("M-108 2Q-50 12 6-2Q56 10 108-6", GOLD, 1.6)),
        **{f"balloon_{name}": (112, 184, balloon(0, 0, 100, *colours)) for name, colours in balloons.items()},
    }
