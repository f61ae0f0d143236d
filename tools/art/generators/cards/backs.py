"""The five card backs. Each has a plain rim, as only a sliver of it shows in a column."""

import random

from draw import *

from .layout import HEIGHT, MIDDLE, WIDTH, blank, inset

GILT = linear("#fff0a6", GOLD, GOLD_DARK)
CENTRE = (MIDDLE, HEIGHT / 2)


def _back(ground, *picture, rim=WHITE):
    return [blank(rim), inset(3.5, ground), clip(inset(3.5), picture)]


def _corners(ornament):
    top = mirrored(at(9, 9, ornament), x=MIDDLE)
    return [top, at(0, HEIGHT, top, scale=(1, -1))]


def royal_blue():
    lattice = pattern(9, 9, stroke("M0 0H9M0 0V9", "#a9d0ff", 1.2, opacity=0.45),
                      circle(4.5, 4.5, 0.9, "#a9d0ff", opacity=0.6), rotate=45)
    medal = [
        star(0, 0, 31, "#163c96", points=16, inner=0.86, stroke=GOLD, stroke_width=0.8),
        circle(0, 0, 22, rounded("#2459c4"), stroke=GILT, stroke_width=2.6),
        suit("spade", 0, -1, 27, GILT)]
    return _back(
        linear("#3f8df0", "#1a45a8"), inset(9, lattice, stroke="#ffe9b0", stroke_width=1.5),
        _corners([
            path("M0 0H15A15 15 0 0 1 0 15Z", "#1a45a8", stroke="#ffe9b0", stroke_width=1.2),
            sparkle(6, 6, 4, GOLD)]), at(*CENTRE, medal, [sparkle(0, y, 8, GOLD) for y in (-44, 44)]))


def crimson_rosette():
    cream = "#ffe9d2"
    scroll = mirrored(stroke("M0-30C2-44 12-56 22-52C30-48 26-38 19-40C15-42 17-46 20-45", cream, 1.5),
                      path("M24-30Q36-34 37-20Q28-20 24-30Z", cream))
    end = [scroll, path("M0-66Q7-56 0-46Q-7-56 0-66Z", cream)]
    rosette = [
        around(18, ellipse(0, -17, 7, 15, stroke=cream, stroke_width=0.7)),
        circle(0, 0, 15, "#8f1226", stroke=cream),
        around(8, path("M0-3Q5-8 0-14Q-5-8 0-3Z", cream)),
        circle(0, 0, 2.6, GOLD)]
    return _back(radial("#e63a4c", "#9c1429", radius=0.75), inset(8, stroke=cream, stroke_width=1.2),
                 inset(11.5, stroke=cream, stroke_width=1.8, stroke_dasharray="0.1 4"),
                 at(*CENTRE, around(2, end), rosette))


def golden_carp():
    def ripple(x, y):
        return [
            circle(x, y, r, "#0f8a96" if i % 2 == 0 else "#5fd0cf") for i, r in enumerate((12, 10.8, 8, 6.8, 4, 2.8))]

    waves = [ripple(x + 12 * (row % 2), row * 7) for row in range(25) for x in range(-8, 120, 24)]
    body = "M4-23C18-27 29-14 26 2C25 9 21 15 16 19C18 8 16-2 8-7C0-10-8-14-7-19Q-4-23 4-23Z"
    carp = [
        path(
            "M17 16Q22 26 17 32Q14 26 12 24Q8 25 2 23Q9 17 17 16ZM9-23Q14-33 21-31Q19-25 14-22ZM6-9Q4 0 10 3"
            "Q13-2 11-6Z",
            "#ffd9a8"),
        path(body, WHITE),
        clip(path(body), circle(8, -22, 8, "#ff6b2c"), circle(24, -4, 8, "#ff6b2c"), circle(19, 12, 3, "#ff6b2c")),
        circle(-2, -17, 1.2, INK)]
    return _back(
        "#0f8a96", waves, inset(3.5, linear(("#0a4f70", 0.1), ("#0a4f70", 0.5))),
        at(*CENTRE, circle(0, 0, 38, radial("#12779a", "#093c63"), stroke=GILT, stroke_width=2.4), around(2, carp)))


def night_sky():
    rng = random.Random(3)
    stars = [
        circle(rng.uniform(8, 96), rng.uniform(8, 148), rng.uniform(0.4, 1), WHITE, opacity=0.8) for _ in range(60)]
    moon = [
        halo(0, 0, 48, "#b89bff", 0.6),
        around(24, line(0, -33, 0, -37, GOLD, 0.9)),
        around(8, path("M-2-31L0-43L2-31Z", GOLD)),
        circle(0, 0, 30, "#1c1550", stroke=GOLD, stroke_width=1.2),
        path("M7-22A23 23 0 1 0 21 10A19 19 0 0 1 7-22Z", GILT),
        sparkle(10, -5, 8, "#fff6cf")]
    phases = [circle(0, -57, 5, GILT), mirrored(path("M13-61A4.5 4.5 0 0 1 13-52A7 7 0 0 0 13-61Z", GOLD))]
    return _back(linear("#5a35b0", "#221a66", "#5a2a96"), stars, inset(8, stroke=GOLD, stroke_width=1.1),
                 _corners(sparkle(8, 8, 6, GOLD)), at(*CENTRE, moon, around(2, phases)), rim="#fff6dc")


def peacock():
    feather = [
        path("M0 0C-13-24-13-52 0-62C13-52 13-24 0 0Z", linear("#3fd08a", "#0b6a58"), stroke=GOLD, stroke_width=0.7),
        ellipse(0, -47, 6, 8, GILT),
        ellipse(0, -46, 4.2, 5.4, "#19b9d6"),
        ellipse(0, -45, 2.4, 3, "#172a8a")]
    fan = [
        at(0, 0, feather, rotate=angle, scale=size)
        for size, angles in ((1.62, (-28, 28, -14, 14, 0)), (1.2, (-52, 52, -35, 35, -18, 18, 0)),
                             (0.8, (-84, 84, -60, 60, -36, 36, -12, 12))) for angle in angles]
    bird = [
        path("M0 24C-17 20-14 0-6-10C-2-16-8-24-5-31C-2-37 7-35 7-28C5-20 6-14 9-8C16 4 16 20 0 24Z",
             rounded("#1f5fe0"), stroke=GOLD, stroke_width=0.8),
        path("M6-32L14-28L6-26Z", GOLD),
        ellipse(2.4, -30, 2.4, 1.7, WHITE),
        circle(2.8, -30, 1, INK),
        [[line(0, -35, x, -43, GOLD, 0.8), circle(x, -43, 1.6, "#7fe6ff")] for x in (-5, 0, 5)]]
    return _back(linear("#0e5a52", "#072e38"), at(MIDDLE, 118, fan, bird),
                 rect(5.5, 5.5, WIDTH - 11, HEIGHT - 11, r=5, stroke=GILT, stroke_width=3.5), rim="#fff6dc")


BACKS = (royal_blue, crimson_rosette, golden_carp, night_sky, peacock)
