"""Face 3: pearl cards edged with gold, suits cut like gems, and the court of the sea."""

from draw import *

from .layout import JACK, KING, QUEEN, Face, blank, inset
from .portrait import *

TAN = "#e9b184"


def _porthole():
    bubbles = [
        circle(x, y, r, WHITE, fill_opacity=0.35, stroke=WHITE, stroke_width=0.7)
        for x, y, r in ((-34, 52, 3), (-38, 62, 2), (-30, 43, 1.5))]
    return [circle(0, 66, 44, linear("#8fe6ea", "#1c78b8"), stroke=GOLD_DARK, stroke_width=1.8), bubbles]


def _scales(colour):
    return pattern(8, 8, rect(0, 0, 8, 8, colour),
                   stroke("M0 0a4 4 0 0 0 8 0M-4 4a4 4 0 0 0 8 0a4 4 0 0 0 8 0", lighten(colour, 0.55), 0.9))


def _scallop(x, y, size, colour, rotate=0):
    ribs = [
        at(0, 0, path("M0 0L-3.4-15Q0-21 3.4-15Z", shaded(colour, 0.2), stroke=LINE, stroke_width=0.7), rotate=a)
        for a in (-50, 50, -25, 25, 0)]
    return at(x, y, ribs, scale=size, rotate=rotate)


def sea_king():
    foam = linear(WHITE, "#9fdde0")
    trident = part(
        "M36 42Q27 40 28 28L26 28L29 19L33 28L31 28Q31 37 36 37V22H34L38 11L42 22H40V37Q45 37 45 28H43L47 19"
        "L49 28H48Q49 40 40 42Z",
        GILT)
    return [
        _porthole(),
        part(SHOULDERS, _scales("#0f8f8a")),
        mirrored(_scallop(22, 90, 1.15, "#ffd05c", 55)),
        mirrored(part("M12 32C28 34 22 46 28 52C34 60 24 62 30 72C22 78 14 72 10 68Z", foam)),
        head(WHITE, "#128a9c", TAN),
        part(
            "M-17 52C-24 66-14 70-17 80C-14 88-8 84-7 94C-4 100 2 98 1 106C12 100 6 92 13 86C20 80 14 72 18 66"
            "Q20 58 17 52"
            "C14 60 8 60 0 60C-8 60-14 60-17 52Z", foam),
        stroke("M-9 70q-3 6 2 12M8 70q3 7-3 14M0 73q-4 8 1 18", "#4aa9b8", 0.9),
        moustache(WHITE),
        part("M-18 37L-23 17L-14 27L-11 11L-5 25L0 5L5 25L11 11L14 27L23 17L18 37Q0 33-18 37Z", GILT),
        jewel(0, 29, 3.6, "#19c2c9"),
        pearls([(-11, 32), (11, 32)]),
        staff(37, 40),
        at(-1, 0, trident),
        hand(37, 99, TAN)]


def mermaid():
    hair = linear("#7a5be0", "#d95fc0")
    return [
        _porthole(),
        part(
            "M0 23C-26 23-24 46-28 56C-36 68-26 74-34 86C-38 98-28 104-20 104H22C36 104 42 92 35 82"
            "C30 74 38 66 29 55C24 46 26 23 0 23Z",
            hair),
        mirrored(stroke("M23 56C30 68 22 74 29 88", "#f3b0ee", 1)),
        part("M-29 114C-29 88-26 81-7 76V62H7V76C26 81 29 88 29 114Z", linear(darken(SKIN, 0.2), (0.35, SKIN), SKIN)),
        part("M-22 114L-23 95Q-10 87 0 96Q10 87 23 95L22 114Z", _scales("#14a89a")),
        pearls([polar(10, a, 0, 74) for a in range(105, 256, 25)], 2.1),
        _scallop(0, 93, 0.42, "#ffd05c"),
        head("#5b3aa8", "#128a9c", lady=True),
        lips(),
        part("M8 27C-12 22-24 36-19 54C-16 42 0 44 8 34C11 41 17 42 19 52C23 38 18 28 8 27Z", hair),
        _scallop(0, 29, 1.15, "#ffc9d6"),
        pearls([(x, 27 + x * x / 60) for x in range(-15, 16, 5)], 2.4),
        star(21, 41, 7.5, shaded("#ff8a3c"), inner=0.45, stroke=LINE, stroke_width=0.8)]


def sailor():
    stripes = pattern(8, 8, rect(0, 0, 8, 8, WHITE), rect(0, 0, 8, 3.4, "#24479c"))
    anchor = "M38 62V98M32 68H44M28 88Q30 99 38 99Q46 99 47 88"
    return [
        _porthole(),
        part(SHOULDERS, stripes),
        neck(TAN),
        mirrored(part("M9 73L33 81Q20 96 0 98V90Q8 84 9 73Z", shaded("#24479c")), stroke("M28 82Q18 92 4 94", WHITE, 1),
                 part("M0 96L10 108L3 110Z", RED)),
        circle(0, 96, 3.4, RED, **INKED),
        head("#3a2a22", "#5a3a1c", TAN),
        smile(),
        circle(-18.5, 58, 2.8, stroke=GOLD, stroke_width=1.4),
        part("M-18 49C-24 28 24 28 18 49Q16 42 13 39Q8 43 4 38Q-2 44-7 38Q-14 40-18 49Z", "#3a2a22"),
        at(0, 32, circle(0, -19, 4.5, rounded(RED), **INKED),
           part("M-18-2C-34-10-16-17 0-17C16-17 34-10 18-2Z", linear(WHITE, "#d5deee")),
           part("M-19-4Q0-9 19-4V3Q0-2-19 3Z", "#24479c"), star(0, -3, 3, GOLD), rotate=-7),
        [[stroke(anchor, colour, width),
          circle(38, 58, 3.6, stroke=colour, stroke_width=width - 1)] for colour, width in ((LINE, 5), (GOLD, 3))]]


class Ocean(Face):
    black, red = "#14275e", "#d01448"
    font, font_size, ten_squeeze = "Noto Sans", 43, 1
    descending = (JACK, QUEEN)
    margin = 3.4
    figures = {JACK: sailor, QUEEN: mermaid, KING: sea_king}

    def paper(self):
        pearl = linear(WHITE, "#f6fbff", "#fdf3fa", "#dff3f6", end=(0.6, 1))
        return [
            blank(pearl, edge=GOLD_EDGE),
            inset(2, stroke=linear(GOLD, GOLD_DARK, GOLD, GOLD_DARK, end=(1, 1)), stroke_width=2.6)]

    def large_suit(self, name):
        colour = mix(self.colour(name), "#ff2a55" if self.colour(name) == self.red else "#1f4fc4", 0.35)
        outline = path(SUIT_PATHS[name], colour)
        facets = []
        for i in range(8):
            near, following, far = polar(19, i * 45), polar(19, i * 45 + 45), polar(42, i * 45 + 22.5)
            light = (0.12, -0.1, -0.3, -0.42, -0.25, 0.0, 0.25, 0.38)[i]
            tone = lighten(colour, light) if light > 0 else darken(colour, -light)
            facets += [
                polygon([near, polar(90, i * 45), polar(90, i * 45 + 45), following], tone),
                polygon([near, far, following], lighten(tone, 0.16))]
        table = polygon([polar(19, i * 45) for i in range(8)], linear(lighten(colour, 0.45), colour, end=(1, 1)))
        return [
            clip(outline, facets, table),
            path(SUIT_PATHS[name], stroke=GILT, stroke_width=4),
            sparkle(-14, -16, 13)]


FACE = Ocean()
