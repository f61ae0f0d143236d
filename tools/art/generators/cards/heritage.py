"""Face 1: ivory cards with serif type, engraved suits and a court in profile, printed in four flat inks."""

from draw import *

from .layout import JACK, KING, QUEEN, Face, blank, inset

IVORY, CRIMSON, NAVY, OCHRE, FLESH = "#fdf5df", "#b81f2e", "#1c2a4d", "#e9b23c", "#fbe6c8"


def block(d, fill):
    return path(d, fill, stroke=NAVY, stroke_width=1.2)


def _profile(lips=NAVY):
    """A head that looks left."""
    return [
        block("M-13 32Q-16 40-15 44L-21 55L-15.5 57L-16.5 60.5L-14.5 62L-15.5 64Q-16 71-9 71L-4 70V82H14V32Z", FLESH),
        block("M-12.5 47.5Q-8 43.5-3 47.5Q-8 50-12.5 47.5Z", WHITE),
        circle(-9, 47, 1.8, NAVY),
        stroke("M-13.5 43Q-8 39.5-1 43", NAVY, 1.3),
        stroke("M-15.5 61.8l5 .3", lips, 1.8),
        halo(-5, 57, 7, CRIMSON, 0.3)]


def _robe(cloth, panel):
    lattice = pattern(7, 7, rect(0, 0, 7, 7, cloth), stroke("M0 0H7M0 0V7", OCHRE, 1), circle(3.5, 3.5, 0.9, IVORY),
                      rotate=45)
    return [
        block("M-46 114Q-44 86-12 78H16Q44 84 46 114Z", lattice),
        block("M-14 78L-6 114H10L18 78Z", panel), [star(2, y, 4.2, IVORY, points=4) for y in (94, 104)],
        block("M-14 78L-22 81L-13 114H-6Z", OCHRE),
        block("M18 78L26 81L17 114H10Z", OCHRE),
        block("M-14 76Q2 83 18 75L20 82Q2 91-16 83Z", IVORY),
        [circle(x, 83.5 - abs(x - 2) * 0.22, 1.1, NAVY) for x in range(-10, 16, 6)]]


def _curls(fill, bottom):
    return [
        block(f"M0 33H17Q24 48 23 {bottom}H5Q7 48 0 33Z", fill),
        [stroke(f"M{x} 36Q{x + 6} 50 {x + 5} {bottom}", NAVY, 0.7) for x in (4.5, 9, 13)],
        [[circle(x, bottom, 4.4, fill, stroke=NAVY, stroke_width=1.2),
          circle(x, bottom, 1.3, NAVY)] for x in (8, 16, 24)]]


def king():
    return [
        block("M36 14L40 22V86H32V22Z", "#d5dde6"),
        line(36, 24, 36, 84, NAVY, 0.8),
        _robe(CRIMSON, NAVY),
        block("M26 84H46V89H26Z", OCHRE),
        _profile(),
        block("M4 52Q0 64-10 65L-16 65Q-22 76-17 89Q-2 84 7 70Z", WHITE),
        stroke("M-13 69q-3 8-2 15M-8 69q-1 7-3 13M-2 66q0 7-4 13", NAVY, 0.7),
        block("M-16 58Q-8 56-2 65Q-10 64-17 61Z", WHITE),
        _curls(WHITE, 68),
        block("M-14 30Q2 2 18 30Z", CRIMSON),
        block("M-15 32L-20 13L-8 23L2 9L12 23L24 13L19 32Z", OCHRE),
        block("M-16 30H20V37H-16Z", CRIMSON), [star(x, 33.5, 3, IVORY, points=4) for x in (-10, -2, 6, 14)],
        [circle(x, y, 2.6, CRIMSON, stroke=NAVY) for x, y in ((-20, 12), (2, 8), (24, 12))]]


def queen():
    tulip = [
        stroke("M-34 108Q-32 86-35 70", NAVY, 1.8),
        block("M-35 72Q-45 68-42 54L-38 59L-35 52L-32 59L-28 54Q-25 68-35 72Z", CRIMSON)]
    return [
        block("M8 26Q30 28 32 56Q34 72 42 92L12 86Z", CRIMSON),
        stroke("M20 32Q27 46 27 58Q29 74 36 88", OCHRE, 1.6, stroke_dasharray="0.1 4"),
        _robe(NAVY, CRIMSON),
        _profile(CRIMSON),
        block("M-14 32H16Q24 46 15 58Q4 58 2 46Q-2 38-14 38Z", OCHRE),
        stroke("M-4 35Q6 38 7 48M4 34Q13 40 12 52", NAVY, 0.7),
        [ellipse(13 + i * 0.8, 58 + i * 6.5, 5.4 - i * 0.5, 4.4, OCHRE, stroke=NAVY) for i in (4, 3, 2, 1, 0)],
        circle(3, 58, 2.2, CRIMSON, stroke=NAVY, stroke_width=0.7),
        block("M-14 33L-17 18Q-10 27-6 15Q1 26 8 15Q12 27 20 18L17 33Z", OCHRE),
        block("M-15 29H18V34H-15Z", NAVY),
        [circle(x, y, 2.6, WHITE, stroke=NAVY) for x, y in ((-17, 16), (-6, 13), (8, 13), (20, 16))], tulip]


def jack():
    halberd = [
        line(36, 20, 36, 112, NAVY, 3),
        block("M36 6L39 20H33Z", "#d5dde6"),
        block("M37 27L44 21Q49 32 44 44L37 37Z", "#d5dde6"),
        block("M35 28L28 32L35 36Z", OCHRE)]
    return [
        halberd,
        _robe("#2f6b5a", CRIMSON),
        _profile(),
        _curls(OCHRE, 63),
        block("M2 22Q6 4 26 5Q22 20 8 24Z", WHITE),
        stroke("M5 22Q12 11 23 7", NAVY, 0.7),
        block("M-15 33L-20 19Q2 14 23 21L19 33Z", CRIMSON),
        block("M-22 37L-16 29H20V36Z", NAVY), [circle(x, 32.6, 1.4, OCHRE) for x in range(-12, 19, 7)]]


class Heritage(Face):
    black, red = NAVY, CRIMSON
    font, font_size, ten_squeeze = "Noto Serif", 42, 1
    descending = (JACK, QUEEN)
    margin = 3.5
    figures = {JACK: jack, QUEEN: queen, KING: king}

    def paper(self):
        return [
            blank(radial("#fffcf0", (0.6, IVORY), "#efdfb8", radius=0.75), edge="#a8946a"),
            inset(3, stroke="#c9a458", stroke_width=0.8)]

    def large_suit(self, name):
        scroll = stroke("M0 16C2 4 8-4 16-2C23 0 21 10 15 9C12 8 13 4 15 4M1 0C2-8 5-12 9-13", IVORY, 2)
        ornament = [mirrored(scroll), path("M0-24Q6-14 0-4Q-6-14 0-24Z", OCHRE), circle(0, 20, 2.6, OCHRE)]
        return [
            suit(name, 0, 0, 100, self.colour(name)),
            suit(name, 0, 0, 86, "none", stroke=OCHRE, stroke_width=2),
            at(0, 0, ornament, scale=0.85 if name == "diamond" else 1)]


FACE = Heritage()
