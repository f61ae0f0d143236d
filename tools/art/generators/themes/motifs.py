"""The small things that effects scatter, each about the origin."""

from draw import *

ATLAS = "SpriteAtlas/ThemeEffects"
SIDE = 64

PETAL = "M0 24C-20 10-20-14-7-24L0-17L7-24C20-14 20 10 0 24Z"
MAPLE = ("M0-29L6-16L13-19L11-4L20-11L22-5L29-6L24 6L27 9"
         "L12 17L13 22L0 19L-13 22L-12 17L-27 9L-24 6L-29-6L-22-5L-20-11L-11-4L-13-19L-6-16Z")


def _petal():
    return path(PETAL, linear("#fff0f6", "#ffb3d0", "#ff7fb0"), stroke="#f080aa", stroke_width=0.8)


def _blossom():
    stamens = around(10, line(0, 0, 0, -9, "#d83a78", 1), circle(0, -10, 1.5, "#ffd23c"))
    return [around(5, at(0, -14, _petal(), scale=0.66)), stamens, circle(0, 0, 3.5, "#e84a88")]


def _leaf(colour):
    blade = path("M0-29C20-14 20 10 0 23C-20 10-20-14 0-29Z",
                 across(lighten(colour, 0.35), colour, darken(colour, 0.2)),
                 stroke=darken(colour, 0.35), stroke_width=1)
    return [blade, stroke("M0 30V-20M0 12L9 3M0 12L-9 3M0 1L8-8M0 1L-8-8", darken(colour, 0.35), 1.4)]


def _sprig():
    """Three young leaves on a twig: a bigger shape, which reads from afar on a green felt too."""
    twig = stroke("M0 30Q2 8-2-14", "#6a8a2a", 2.6)
    leaves = [at(x, y, _leaf(colour), scale=scale, rotate=turn)
              for x, y, scale, turn, colour in ((-2, -16, 0.5, 0, "#b6e03a"), (-11, 2, 0.46, -58, "#6ccf3c"),
                                                (9, 12, 0.44, 62, "#8fd63a"))]
    return [twig, leaves]


def _maple(colour):
    return [path(MAPLE, linear(lighten(colour, 0.35), colour), stroke=darken(colour, 0.3), stroke_width=1.2),
            stroke("M0 30V-18M0 15L19 0M0 15L-19 0", darken(colour, 0.35), 1.4)]


def _bubble():
    film = radial((0.55, "#bfefff", 0.05), (0.88, "#bfefff", 0.3), (1, WHITE, 0.85))
    return [circle(0, 0, 29, film), stroke("M-20-8A22 22 0 0 1-6-21", WHITE, 4, opacity=0.9),
            stroke("M21 8A22 22 0 0 1 8 21", "#ffc8f4", 2.5, opacity=0.7)]


def _seed():
    hairs = [[line(0, -6, *tip, WHITE, 1, opacity=0.9), circle(*tip, 1.3, WHITE)]
             for angle in range(-90, 91, 15) for tip in [polar(22, angle, 0, -7)]]
    return [halo(0, -13, 19, WHITE, 0.4), hairs, line(0, -6, 0, 20, "#f4f0dc", 1.4), ellipse(0, 24, 2.2, 6, "#b8864a")]


def _snowflake():
    arm = "M0 0V-27M0-11L7-17M0-11L-7-17M0-19L5-24M0-19L-5-24"
    return [around(6, stroke(arm, "#6ab8f0", 5)), around(6, stroke(arm, WHITE, 2.6)), star(0, 0, 7, WHITE, points=6)]


def _sweet(colour):
    wrapper = mirrored(path("M12 0L28-12Q24-4 30 0Q24 4 28 12Z", shaded(lighten(colour)), stroke=darken(colour),
                            stroke_width=1.2))
    ball = ellipse(0, 0, 17, 14, rounded(colour), stroke=darken(colour), stroke_width=1.2)
    return [wrapper, ball, clip(ball, stroke("M-14 16L-4-16M-2 16L8-16M10 16L20-16", WHITE, 4, opacity=0.85))]


def _lollipop():
    swirl = stroke(smooth(polar(turn / 52, turn, 0, -10) for turn in range(0, 900, 45)), WHITE, 3)
    return [line(0, 0, 0, 29, "#b89a78", 5.5), line(0, 0, 0, 29, "#fff6e6", 3.5),
            circle(0, -10, 19, rounded("#b04af0"), stroke="#6a24a8", stroke_width=1.2), swirl]


def _log_slice():
    return [circle(0, 0, 24, "#7a4620", stroke="#4e2a12", stroke_width=2),
            circle(0, 0, 20, radial("#ffe2ac", "#e0a860")),
            [circle(1, -1, r, stroke="#b87a38", stroke_width=1.4) for r in (4, 9, 14)],
            line(3, 2, 16, 11, "#7a4620", 1.4)]


def _wood_chip():
    return [path("M-28-6L-14-11L24-9L19-3L29 1L22 9L-20 10L-17 4Z", shaded("#d0924a"), stroke="#6a3c18",
                 stroke_width=1.6),
            stroke("M-18-4Q0-7 14-4M-12 4Q4 1 20 4", "#8a5424", 1.3)]


MOTIFS = {
    "petal": _petal(),
    "blossom": _blossom(),
    "leaf": _leaf("#4cc23c"),
    "leaf_lime": _leaf("#9ad82e"),
    "leaf_spring": _leaf("#c8e83c"),
    "sprig": _sprig(),
    "leaf_gold": _leaf("#ffc41e"),
    "maple": _maple("#ffb014"),
    "maple_orange": _maple("#f5801a"),
    "bubble": _bubble(),
    "seed": _seed(),
    "snowflake": _snowflake(),
    "speck": [halo(0, 0, 30, WHITE, 0.8), circle(0, 0, 9, radial(WHITE, WHITE, (WHITE, 0)))],
    "spot": circle(0, 0, 30, radial((0, WHITE, 0.5), (0.8, WHITE, 0.65), (1, WHITE, 0))),
    "glint": [halo(0, 0, 22, "#fff3b8", 0.7), sparkle(0, 0, 30)],
    "star": [halo(0, 0, 32, GOLD, 0.7), star(0, 1, 24, linear("#fffbd0", "#ffd83a", "#ffab14"), stroke="#e8920a",
                                             stroke_width=1.6)],
    "heart": [suit("heart", 0, 0, 50, rounded("#f5284a"), stroke="#a80f2c", stroke_width=3),
              stroke("M-19-9Q-18-17-11-17", WHITE, 3.5, opacity=0.8)],
    "sweet_red": _sweet("#ff3c64"),
    "sweet_blue": _sweet("#2aa8ff"),
    "sweet_green": _sweet("#4cd04a"),
    "lollipop": _lollipop(),
    "log_slice": _log_slice(),
    "wood_chip": _wood_chip(),
}


def sun(radius):
    light = radial(("#fff0b0", 0.6), ("#ffd870", 0), centre=(0, 0), radius=radius, absolute=True)
    beams = [around(8, polygon([(0, 0), (-radius * width, -radius), (radius * width, -radius)], light), start=start)
             for width, start in ((0.1, 0), (0.05, 22.5))]
    return [blur(beams, radius=radius / 90), halo(0, 0, radius * 0.5, "#ffdf80", 0.8)]


def lights():
    return {
        "ring": (128, 128, circle(0, 0, 62, radial((0.66, WHITE, 0), (0.9, WHITE, 0.95), (1, WHITE, 0)))),
        "sunbeams": (400, 400, sun(200)),
        "comet": (220, 32, [path("M96-4L-108 0L96 4Z", across((WHITE, 0), "#fff3c0")), halo(94, 0, 15, WHITE, 1)]),
    }
