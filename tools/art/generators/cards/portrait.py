"""Parts of a court figure seen from the front. The head's middle is at (0, 50) and the picture ends at y = 112."""

from draw import *

LINE = "#3a2233"
SKIN = "#ffd3ac"
GILT = linear("#fff0a6", GOLD, GOLD_DARK)
INKED = {"stroke": LINE, "stroke_width": 1.1}
SHOULDERS = "M-47 114C-47 88-34 78-12 74H12C34 78 47 88 47 114Z"


def part(d, fill):
    return path(d, fill, **INKED)


def jewel(x, y, r, colour):
    return [circle(x, y, r, rounded(colour), stroke=LINE, stroke_width=0.7), circle(x - r / 3, y - r / 3, r / 4, WHITE)]


def pearls(points, r=2):
    return [circle(x, y, r, rounded("#fff6ee", 0.2), stroke=LINE, stroke_width=0.5) for x, y in points]


def neck(skin=SKIN):
    return part("M-7 62V75Q-12 78-17 79Q0 100 17 79Q12 78 7 75V62Z", linear(darken(skin, 0.22), (0.5, skin), skin))


def eye(x, y, iris, lashes=False):
    return [
        ellipse(x, y, 3.6, 3.1, WHITE),
        circle(x - 0.2, y, 2.6, iris),
        circle(x - 0.2, y, 1.4, INK),
        circle(x - 1, y - 1, 0.8, WHITE),
        stroke(f"M{x - 3.8} {y - 0.6}q3.8-4.6 7.8 0", LINE, 1.3), lashes
        and stroke(f"M{x + 3.6} {y - 1}l2.2-1.6", LINE, 1.2)]


def head(brows, iris="#3f7fc4", skin=SKIN, lady=False):
    outline = "M-17 44C-17 26 17 26 17 44C18 60 9 70 0 70C-9 70-18 60-17 44Z"
    return [
        mirrored(ellipse(17.5, 51, 3, 4.5, darken(skin, 0.08), **INKED)),
        part(outline, radial(lighten(skin, 0.3), (0.7, skin), darken(skin, 0.12), radius=0.62)),
        mirrored(halo(10.5, 57, 6, "#ff6f6f", 0.55), eye(7.4, 49.5, iris, lady),
                 stroke("M3.8 43.6Q8 41 12 43.4", brows, 1.1 if lady else 2)),
        stroke("M-2 57Q0 58.8 2 57", darken(skin, 0.4), 1.1)]


def lips():
    return [
        path("M-5 62Q-2 60 0 61.2Q2 60 5 62Q0 68-5 62Z", "#d62e4e"),
        stroke("M-4.5 62.2Q0 63.8 4.5 62.2", "#8c1530", 0.7)]


def smile():
    return path("M-5.5 61.5Q0 63 5.5 61.5Q0 69-5.5 61.5Z", WHITE, stroke="#9c3a34", stroke_width=1)


def moustache(fill):
    return [ellipse(0, 65, 3.6, 2.2, "#b23c44"), mirrored(part("M0 59.5C5 56 9 62 16 59C14 67 4 66 0 62.5Z", fill))]


def hand(x, y, skin=SKIN):
    return [rect(x - 5.5, y - 5, 11, 11, skin, r=4, **INKED), stroke(f"M{x - 5} {y - 1}h5m-5 3.4h5", LINE, 0.7)]


def staff(x, top, fill=GILT):
    return rect(x - 1.8, top, 3.6, 114 - top, fill, **INKED)
