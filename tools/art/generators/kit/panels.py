"""Frames, wells, ribbons and backdrops. Most are nine-sliced."""

from draw import *
from generators.kit.tones import ACCENTS, GOLD, SHINE


def dialog():
    rim = rect(8, 16, 304, 290, GOLD.dark, 46) + rect(8, 4, 304, 292, linear(GOLD.light, "#f8c247", GOLD.base), 46)
    gleam = rect(10.5, 6.5, 299, 287, "none", 44, stroke=linear((SHINE, 1), (SHINE, 0), (SHINE, 0.25)), stroke_width=3)
    groove = rect(19, 15, 282, 270, linear("#dc9624", "#c97c14"), 36)
    face = rect(21, 18, 278, 265, linear(PANEL, PANEL_DARK), 34)
    lit = rect(23, 20, 274, 261, "none", 32, stroke=WHITE, stroke_width=3, opacity=0.6)
    return document(320, 320, shadow(rim, dy=4, radius=3, opacity=0.4) + gleam + groove + face + lit,
                    slice=(64, 60, 64, 78))


def well():
    """A hollow in a dialog's face."""
    body = rect(0, 2, 120, 118, WHITE, 26, opacity=0.8) + rect(0, 0, 120, 117, "#dfba7e", 26)
    return document(120, 120, body + rect(1, 5, 118, 111, linear("#f3d9a6", "#f7e2b6"), 25), slice=(32, 32, 32, 32))


def tile(top, bottom, edge, lip, edge_width=2):
    """A raised plate: list rows and cards."""
    body = shadow(rect(4, 8, 112, 104, lip, 24), dy=2, radius=2, opacity=0.22)
    face = rect(4 + edge_width / 2, 2 + edge_width / 2, 112 - edge_width, 104 - edge_width, linear(top, bottom), 23,
                stroke=edge, stroke_width=edge_width)
    return document(120, 120, body + face, slice=(32, 30, 32, 40))


def plate(radius, opacity):
    """Smoked glass, to carry white text over a picture."""
    side = 2 * radius + 8
    body = rect(1, 1, side - 2, side - 2, "#06140f", radius, fill_opacity=opacity, stroke=WHITE, stroke_opacity=0.28,
                stroke_width=2)
    return document(side, side, body, slice=(radius + 2,) * 4)


def toast():
    body = rect(6, 4, 116, 84, linear("#323d57", INK), 36, fill_opacity=0.96, stroke=GOLD.light, stroke_width=3)
    return document(128, 100, shadow(body, dy=4, radius=3, opacity=0.4), slice=(46, 42, 46, 50))


BUBBLE_EDGE = "#e0a94a"


def bubble():
    body = rect(5, 3, 110, 86, linear(WHITE, PANEL), 28, stroke=BUBBLE_EDGE, stroke_width=3)
    return document(120, 100, shadow(body, dy=4, radius=2.5, opacity=0.3), slice=(36, 34, 36, 42))


def bubble_tail():
    """Laid over the bubble's lower edge, which it opens."""
    outline = "M2 5.5Q12 6 20 24Q22 28 24 24Q32 6 42 5.5"
    body = path(outline + "V0H2Z", PANEL) + stroke(outline, BUBBLE_EDGE, 3)
    return document(44, 30, body)


def ribbon(tone):
    tail = (path("M6 36H86V106H6L28 71Z", linear(tone.base, tone.dark), stroke=tone.dark, stroke_width=4)
            + stroke("M22 45H60M22 97H70", GOLD.light, 2, opacity=0.55) + path("M56 86H88V108Z", tone.line))
    tails = mirrored(tail, x=160)
    band = rect(52, 10, 216, 84, tone.dark, 18) + rect(52, 4, 216, 84, linear(tone.light, tone.base), 18)
    gloss = rect(59, 8, 202, 34, linear((WHITE, 0.32), (WHITE, 0.04)), 13)
    trim = rect(58.5, 10.5, 203, 71, "none", 13, stroke=GOLD.light, stroke_width=2, opacity=0.75)
    return document(320, 118, shadow(tails, dy=3, radius=2, opacity=0.3) + shadow(band, dy=3, radius=3, opacity=0.35)
                    + gloss + trim, slice=(100, 0, 100, 0))


def header():
    """The bar across the top of a full-window page."""
    bar = shadow(rect(-20, -20, 136, 142, GOLD.dark), dy=5, radius=4, opacity=0.45)
    face = rect(0, 0, 96, 110, linear("#0d5a36", "#1b8a53")) + rect(0, 105, 96, 5, BLACK, opacity=0.18)
    return document(96, 140, bar + face + rect(0, 110, 96, 9, linear(SHINE, GOLD.light, GOLD.base)),
                    slice=(8, 8, 8, 40))


def backdrop():
    """Felt, quilted with the four suits."""
    width, height, step = 768, 1850, 128
    marks, seams = "", ""
    for row in range(2 * height // step + 2):
        for column in range(width // step + 1):
            x, y = column * step + row % 2 * step / 2, row * step / 2
            marks += at(x, y, path(list(SUIT_PATHS.values())[(column + row // 2 + row % 2 * 2) % 4], WHITE), scale=0.3)
            seams += f"M{x - step / 2} {y}l{step / 2} {step / 2}l{step / 2} {-step / 2}"
    felt = rect(0, 0, width, height, radial("#23a062", "#14744a", "#0a4a2c", centre=(0.5, 0.42), radius=0.8))
    return document(width, height, felt + group(marks, opacity=0.05) + stroke(seams, BLACK, 2, opacity=0.07))


def divider():
    fading = across(("#d9ae68", 0), ("#d9ae68", 1), ("#d9ae68", 1), ("#d9ae68", 1), ("#d9ae68", 0))
    return document(400, 4, rect(0, 0.5, 400, 3, fading))


def sprites():
    return {
        "dialog": dialog(),
        "well": well(),
        "row": tile(WHITE, "#fff5dc", "#efd29b", "#dcb573"),
        "card": tile("#fffdf4", "#ffe6b0", "#f0bd58", "#cf9230", 3),
        "card_active": tile("#fff8c9", "#ffd866", "#ff9d1c", "#c96f0a", 5),
        "card_done": tile("#eefbd9", "#c4ec9c", "#6cc04a", "#478f31", 3),
        "plate": plate(26, 0.5),
        "pill": plate(38, 0.62),
        "toast": toast(),
        "bubble": bubble(),
        "bubble_tail": bubble_tail(),
        "header": header(),
        "backdrop": backdrop(),
        "divider": divider(),
        "rounded": document(56, 56, rect(0, 0, 56, 56, WHITE, 20), slice=(22, 22, 22, 22)),
        "disc": document(128, 128, circle(64, 64, 63, WHITE)),
        **{f"ribbon_{name}": ribbon(tone) for name, tone in ACCENTS.items()},
    }
