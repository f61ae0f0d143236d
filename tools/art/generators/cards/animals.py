"""Face 2: very large numbers, and a court of animals: a fox, a cat and a lion."""

from draw import *

from .layout import JACK, KING, MIDDLE, QUEEN, RED_SUITS, Face, blank, label
from .portrait import GILT, SHOULDERS, jewel, pearls

DARK = "#33202a"


def _eyes(x, y):
    return mirrored(ellipse(x, y, 3.4, 4.4, DARK)), [circle(side - 1, y - 1.6, 1.3, WHITE) for side in (-x, x)]


def _snout(y, nose):
    return [
        path(f"M-4.5 {y}Q0 {y - 2.5} 4.5 {y}Q3 {y + 4} 0 {y + 5}Q-3 {y + 4}-4.5 {y}Z", nose),
        mirrored(stroke(f"M0 {y + 5}q0 5 6 3.4", DARK, 1.3))]


def lion(cloth):
    mane = [at(0, 56, around(13, circle(0, -28, 10, shaded("#b4561c", 0.15))), circle(0, 0, 30, "#c9691f"))]
    return [
        path(SHOULDERS, shaded(cloth)),
        mirrored(stroke("M30 86Q14 98 6 112", WHITE, 9)),
        jewel(0, 103, 5.5, GOLD_DARK), mane,
        mirrored(circle(20, 37, 7.5, "#f7b844"), circle(20, 37, 4, "#d9792b")),
        ellipse(0, 57, 24, 23, rounded("#fbc24f", 0.2)),
        ellipse(0, 74, 7, 6, "#ffe9bd"),
        mirrored(ellipse(6, 67, 8.5, 7, "#fff5dc"), stroke("M6 45q4-3 9-1", "#b4561c", 1.8)),
        _eyes(10, 53),
        _snout(61, DARK),
        path("M-14 31L-19 9L-8 19L0 4L8 19L19 9L14 31Q0 35-14 31Z", GILT, stroke=GOLD_EDGE),
        jewel(0, 24, 3.4, cloth)]


def cat(cloth):
    fur = "#b9b4cf"
    return [
        mirrored(path("M8 84L36 62Q44 78 34 92Z", lighten(cloth, 0.7))),
        at(0, 12, path(SHOULDERS, shaded(cloth)), scale=0.9),
        ellipse(0, 84, 14, 16, "#f4f1fb"),
        pearls([polar(15, a, 0, 78) for a in range(110, 251, 20)], 2.8),
        jewel(0, 99, 4, "#1fb6c9"),
        mirrored(path("M8 36Q16 24 26 20Q31 34 26 50Z", fur), path("M15 36L24 27Q26 35 24 43Z", "#ffa9bf")),
        path("M0 33C20 33 28 46 30 62C24 76 12 79 0 79C-12 79-24 76-30 62C-28 46-20 33 0 33Z", rounded(fur, 0.2)),
        path("M0 46C4 58 17 60 16 70Q10 79 0 79Q-10 79-16 70C-17 60-4 58 0 46Z", WHITE),
        _eyes(12, 55),
        mirrored(stroke("M14 52l4-3M15 54l4.5-1", DARK, 1.1), halo(20, 64, 7, "#ff6f8f", 0.6),
                 stroke("M17 66l18-2M17 69l17 4", DARK, 0.7)),
        _snout(62, "#f0688b"),
        path("M-11 36L-14 20L-6 27L0 14L6 27L14 20L11 36Q0 33-11 36Z", GILT, stroke=GOLD_EDGE),
        pearls([(-14, 19), (0, 13), (14, 19)], 2.4)]


def fox(cloth):
    fur = "#f27b25"
    return [
        path("M26 112C50 100 52 74 40 58C38 74 22 82 22 100Z", shaded(fur)),
        path("M40 58Q47 68 47 79L42 75L38 80L33 74Q39 66 40 58Z", "#ffe9cf"),
        at(0, 14, path(SHOULDERS, shaded(cloth)), scale=0.86),
        mirrored(path("M0 82L18 76L16 94Z", "#fff5dc")), [circle(0, y, 2.4, GOLD) for y in (94, 103)],
        mirrored(path("M7 38Q14 22 26 15Q31 32 25 50Z", fur), path("M15 36L24 24Q26 34 23 43Z", DARK)),
        path("M0 33C18 33 25 46 32 62Q16 78 0 82Q-16 78-32 62C-25 46-18 33 0 33Z", rounded(fur, 0.2)),
        mirrored(path("M32 62Q18 52 9 60Q4 66 0 69V82Q16 78 32 62Z", "#fff5e6")),
        _eyes(11, 54),
        _snout(67, DARK),
        path("M2 28Q0 10 14 3Q16 20 6 30Z", shaded("#35b35c")),
        path("M-17 37C-22 22 12 18 16 35Q0 32-17 37Z", shaded(cloth)),
        stroke("M-16 37Q0 32 15 35", GOLD, 3)]


class Animals(Face):
    black, red = "#232a45", "#e02440"
    figures = {JACK: fox, QUEEN: cat, KING: lion}

    def paper(self):
        meadow = path("M.8 112Q30 98 56 110T103.2 106V147Q103.2 155.2 95 155.2H9Q.8 155.2 .8 147Z",
                      linear("#e9f4ff", "#d3e6fa"))
        return [blank(WHITE), meadow]

    def _numeral(self, rank, colour):
        ink = linear(lighten(colour, 0.22), colour)
        if rank == 10:
            return at(6, 143, text("10", 0, 0, 96, ink, anchor="start", letter_spacing=-6), scale=(0.8, 1))
        return text(label(rank), MIDDLE, 143, 96, ink)

    def pictures(self):
        return {
            f"Num{name}Big{rank}": self.court(self.figures[rank](cloth)) if rank >= JACK else self._numeral(rank, ink)
            for name, ink, cloth in (("Black", self.black, "#2e3d78"), ("Red", self.red, self.red))
            for rank in range(1, 14)}

    def picture_name(self, name, rank):
        return f"Num{'Red' if name in RED_SUITS else 'Black'}Big{rank}"


FACE = Animals()
