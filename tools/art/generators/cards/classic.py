"""Face 0: white cards with bold type and a storybook court."""

from draw import *

from .layout import JACK, KING, QUEEN, Face
from .portrait import *


def king():
    hair = linear(WHITE, "#cfd3e0")
    ermine = part("M10 72C26 72 38 78 42 88C32 92 22 96 15 114H6Z", linear(WHITE, "#e3e0ea"))
    spots = [path(f"M{x} {y}q2.4 4 0 5q-2.4-1 0-5Z", INK) for x, y in ((32, 81), (23, 85), (14, 98))]
    return [
        halo(0, 58, 54, "#ffc94d", 0.55),
        part(SHOULDERS, shaded(RED)),
        rect(-9, 80, 18, 34, shaded("#2a56b8")),
        mirrored(ermine, spots),
        jewel(0, 101, 5.5, GOLD_DARK),
        jewel(0, 101, 2.8, RED),
        mirrored(part("M14 34C27 38 22 50 25 56C29 64 22 72 12 70Z", hair)),
        head("#aab0c2"),
        part("M-17 52C-21 72-11 84 0 92C11 84 21 72 17 52C14 60 8 60 0 60C-8 60-14 60-17 52Z", hair),
        stroke("M-8 71q1 6 4 10M8 71q-1 6-4 10M0 73v11", "#aab0c2", 0.9),
        moustache(WHITE),
        part("M-17 30C-19 8 19 8 17 30Z", shaded(RED)),
        part("M-19 34L-25 14L-11 24L0 8L11 24L25 14L19 34Z", GILT),
        rect(-20.5, 31, 41, 8, GILT, r=3, **INKED),
        pearls([(-25, 13), (0, 7), (25, 13)], 3),
        jewel(0, 24, 3.6, "#2a7de1"),
        [jewel(x, 35, 2.2, colour) for x, colour in ((-12, "#1faa62"), (0, RED), (12, "#1faa62"))],
        staff(38, 48),
        star(38, 33, 5.5, GILT, points=4, **INKED),
        jewel(38, 44, 6.5, "#2a7de1"),
        rect(33, 50, 10, 3.5, GILT, r=1.5, **INKED),
        hand(38, 98)]


def queen():
    hair = linear("#ffd45e", "#e48b1f")
    rose = [
        stroke("M35 104Q38 84 37 68", "#1d7a3e", 2.2),
        part("M37 86Q40 76 48 77Q46 86 37 86Z", "#35b35c"),
        at(37, 64, around(5, circle(0, -4.6, 4.8, shaded(RED), **INKED)), circle(0, 0, 4.6, "#f2566a", **INKED),
           stroke("M-2 1a2.2 2.2 0 1 1 3 1", LINE, 0.8))]
    return [
        halo(0, 58, 54, "#ff9ec4", 0.55),
        part(
            "M0 23C-24 23-27 44-26 56C-25 66-35 72-30 84C-26 92-12 92 0 90C12 92 26 92 30 84C35 72 25 66 26 56"
            "C27 44 24 23 0 23Z", hair),
        mirrored(stroke("M22 56C21 66 29 72 25 80", "#b8680f", 0.9)),
        part("M-36 114C-36 90-28 81-14 78H14C28 81 36 90 36 114Z", shaded("#8a3fc4")),
        mirrored(ellipse(31, 95, 13, 14, rounded("#a95be0"), **INKED),
                 stroke("M27 83q6 12 1 24M34 83q6 12 1 24", GOLD, 1.2)),
        part("M-12 92L0 120L12 92Z", linear(WHITE, "#ffd9ec")),
        neck(),
        stroke("M-18 79Q0 103 18 79", LINE, 5),
        stroke("M-18 79Q0 103 18 79", GOLD, 3.2),
        jewel(0, 93, 3.8, "#1fb6c9"),
        pearls([(-7.5, 75), (-4.2, 78.4), (0, 79.6), (4.2, 78.4), (7.5, 75)]),
        head("#a8621a", "#2f9e6a", lady=True),
        lips(),
        pearls([(-18.5, 58), (18.5, 58)], 2.3),
        mirrored(part("M0 27C14 24 23 36 19 52C16 42 6 42 0 33Z", hair)),
        part("M-15 30L-21 15Q-14 22-9 12Q-5 19 0 7Q5 19 9 12Q14 22 21 15L15 30Q0 25-15 30Z", GILT),
        pearls([(-21, 14), (-9, 11), (0, 6), (9, 11), (21, 14)], 2.2),
        jewel(0, 21, 3.2, RED), rose,
        hand(35, 102)]


def jack():
    hair = linear("#9a5a2b", "#633317")
    ruff = [
        ellipse(x, 78 - abs(x) * 0.28, 4.6, 6, linear(WHITE, "#dfe3ee"), **INKED) for x in (-17, 17, -11, 11, -4, 4)]
    return [
        halo(0, 58, 54, "#7fd0ff", 0.55),
        part(SHOULDERS, shaded("#2a6fd0")),
        mirrored(part("M24 78C40 81 47 94 47 114H27Q29 94 24 78Z", shaded(GOLD_DARK)),
                 stroke("M31 83q5 14 3 30M38 88q4 12 3 25", RED, 2.6)),
        part("M-24 79L-16 76L24 114H10Z", shaded(RED)),
        jewel(-2, 95, 4, GOLD_DARK),
        neck(), ruff,
        mirrored(part("M12 32C25 36 22 50 25 58C26 66 18 68 12 64Z", hair)),
        head("#633317", "#7a4a22"),
        smile(),
        part("M-18 46C-20 28 20 28 18 46Q15 40 12 37Q6 42 1 37Q-6 42-12 38Q-16 41-18 46Z", hair),
        part("M8 26C6 10 20 1 36 4C32 7 33 9 30 10C31 13 27 15 25 16C24 22 16 26 8 26Z", linear(WHITE, "#cfe0f5")),
        stroke("M10 25Q17 10 31 6", "#8fa3c4", 0.9),
        part("M-19 35C-34 28-22 15-2 16C16 16 27 24 19 34Z", shaded(RED)),
        part("M-20 32Q0 26 20 31L19 37Q0 32-19 38Z", GILT),
        jewel(11, 30, 3.6, "#1faa62"),
        part("M39 26L43 34V86H35V34Z", across(WHITE, (0.5, "#e4ebf5"), (0.5, "#a9b6ca"), "#c9d3e2")),
        staff(39, 88, "#633317"),
        rect(29, 85, 20, 4.5, GILT, r=2, **INKED),
        hand(39, 98)]


class Classic(Face):
    figures = {JACK: jack, QUEEN: queen, KING: king}


FACE = Classic()
