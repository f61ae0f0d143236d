"""The fish that cross the screen."""

from draw import *

from .rig import Animal, Part, eye, fin, gleam, scales, skin, smile

# Tails and the side fin have their root at the origin.
ROUND_TAIL = "M10-12C-14-20-30-42-48-38C-68-24-68 24-48 38C-30 42-14 20 10 12Z"
FORKED_TAIL = "M10-10C-14-16-36-46-66-50C-58-30-46-14-44 0C-46 14-58 30-66 50C-36 46-14 16 10 10Z"
FAN_TAIL = "M10-10C-12-14-30-30-50-36Q-60 0-50 36C-30 30-12 14 10 10Z"
VEIL_TAIL = ("M10-10C-16-30-46-78-104-70C-92-56-112-44-98-30C-88-18-74-10-72 0C-80 12-104 18-100 36"
             "C-98 50-112 60-100 74C-50 80-18 32 10 10Z")
SIDE_FIN = "M2-6C-12-14-34-14-42-2C-44 12-30 24-18 20C-8 16-2 10 2 5Z"

PUFFING = """anim quickly 0.6 like=active
anim active1 1.8 like=idle
  animal scale 0:1 0.3:1.45:OutBack 1.3:1.45 1.8:1
  breath burst 12 at=1.3"""


def _fish(body, *, tail, tail_x, back, belly, colours, rim=None, side=(14, 14), side_colours=None, face, extra=""):
    """`back` and `belly` are the outlines of the fins there."""
    return Animal((250, 170), (96, 0), extra=extra, parts=[
        Part("tail", (tail_x - 112, -80, tail_x + 14, 80), (tail_x, 0), at(tail_x, 0, fin(tail, (14, 0), colours, rim)),
             ("flapx 0.6 cycles=6", "sway 9 cycles=3")),
        Part("back", (-124, -128, 70, 0), (20, -20), fin(back, (10, 0), colours, rim),
             ("sway 3.5 cycles=3 phase=0.2", "flapy 0.9 cycles=3")),
        Part("belly", (-124, 0, 70, 128), (20, 20), fin(belly, (10, 0), colours, rim),
             ("sway 4 cycles=3 phase=0.6", "flapy 0.9 cycles=3 phase=0.5")),
        Part("body", (-96, -100, 124, 84), (0, 0), body),
        Part("side", (side[0] - 48, side[1] - 16, side[0] + 6, side[1] + 26), side,
             at(*side, fin(SIDE_FIN, (8, 0), side_colours or colours)), ("sway 22 cycles=5", "flapx 0.6 cycles=5")),
        face])


def _bands(outlines, colour, edge=None):
    return [path(outline, colour, stroke=edge, stroke_width=edge and 4.5) for outline in outlines]


def clownfish():
    outline = "M98 4C96-26 62-52 16-52C-26-52-56-30-78-14V14C-56 30-24 50 18 50C62 50 98 32 98 4Z"
    bands = _bands(("M30-60C18-26 20 26 38 60H58C38 26 38-26 52-60Z",
                    "M-26-60C-18-30-34 20-26 60H-2C-10 30 2 14 4 0C4-14-10-30-2-60Z",
                    "M-70-40C-64-14-64 14-70 40H-56C-50 14-50-14-56-40Z"), WHITE, "#2a1420")
    return _fish([skin(outline, ("#ff6a12", "#ff8f1f", "#ffb347"), scales(-60, 30, "#c2410c", opacity=0.2), bands),
                  gleam(34, -36, 42, 8), smile(96, 13, 20)],
                 tail=ROUND_TAIL, tail_x=-74, colours=("#ff6a12", "#ffb63c"), rim="#2a1420", side=(20, 14),
                 back="M48-40C40-76 6-80-12-62C-30-80-66-66-62-20Z",
                 belly="M36 40C32 72 6 80 2 46L-12 40C-24 74-62 62-58 20Z", face=eye(68, -11, 14, "#b8500e"))


def blue_tang():
    outline = "M100 10C92-30 58-60 10-60C-34-60-60-30-80-10V10C-60 32-32 58 12 58C52 58 88 38 100 10Z"
    saddle = path("M62-34C30-56-30-52-82-10V10C-50 26-14 22 8 6C-12 6-34 2-36-12C-26-34 20-32 48-16Z", "#131a52")
    wedge = path("M-84-12L-50 0L-84 12Z", "#ffd92e")
    return _fish([skin(outline, ("#1d4fe0", "#2a86ff", "#7fd4ff"), scales(-60, 40, "#b8e4ff", opacity=0.2), saddle,
                       wedge),
                  gleam(26, -46, 44, 8), smile(97, 16, 19)],
                 tail=FAN_TAIL, tail_x=-76, colours=("#ffc400", "#fff06a"), side=(30, 20),
                 back="M54-42C30-84-44-86-70-24Z", belly="M36 46C10 80-46 74-68 22Z", face=eye(66, -12, 14))


def butterflyfish():
    outline = ("M108 8C100 0 88-4 80-16C62-52 34-68-4-68C-44-68-62-36-74-10V10"
               "C-62 38-42 66-2 66C36 66 62 46 80 24C90 18 102 16 108 8Z")
    pinstripes = stroke("".join(f"M{x} 70Q{x + 4} 0 {x + 36}-70" for x in range(-90, 10, 14)), "#f08a00", 2.6,
                        opacity=0.6)
    mask_bands = [_bands(("M24-70C36-30 36 30 22 70H90V-70Z",), "#fffdf2"),
                  _bands(("M42-70C52-30 52 30 42 70H60C72 30 72-30 62-70Z",), "#22203a"),
                  rect(84, -20, 30, 50, "#ffc83a")]
    spot = circle(-40, -24, 11, "#22203a", stroke=WHITE, stroke_width=4)
    return _fish([skin(outline, ("#ffc400", "#ffe13a", "#fff3a0"), pinstripes, mask_bands, spot),
                  gleam(0, -52, 40, 0), smile(102, 11, 18)],
                 tail=FAN_TAIL, tail_x=-70, colours=("#ffb300", "#fff07a"), side=(22, 16),
                 back="M40-52C20-92-50-98-78-54C-80-40-74-26-66-16Z",
                 belly="M34 52L16 92L6 62C-30 92-82 70-66 16Z", face=eye(59, -10, 13, "#7a4a12"))


def angelfish():
    outline = "M92 6C76-24 46-62 2-62C-34-62-54-30-68-10V10C-54 32-32 62 4 62C44 62 78 34 92 6Z"
    stripes = [stroke(f"M{x}-70Q{x + 22} 0 {x} 70", colour, width) for x in (-58, -30, -2, 26)
               for colour, width in (("#3a1a8a", 14), ("#9ff0ff", 7))]
    return _fish([skin(outline, ("#a03cf0", "#f052c0", "#ffb86a"), stripes, halo(84, 4, 46, "#ffe45a", 1)),
                  gleam(14, -46, 36, 10), smile(88, 12, 16)],
                 tail=FORKED_TAIL, tail_x=-64, colours=("#7a3cf0", "#ff7ad0"), rim="#8feaff", side=(24, 16),
                 side_colours=("#ffc83a", "#fff3a0"), back="M44-44C26-92-30-122-112-120C-70-98-56-62-58-18Z",
                 belly="M40 46C22 92-30 122-112 120C-70 98-56 62-58 18Z", face=eye(58, -11, 13, "#6a2ab0"))


def parrotfish():
    outline = "M106 4C104-28 66-48 18-48C-26-48-60-28-86-12V12C-60 28-24 46 20 46C66 46 102 30 106 4Z"
    war_paint = stroke("M104-8Q80-34 52-28M92 26Q66 34 48 14Q42 0 46-14", "#ff7ab8", 6)
    return _fish([skin(outline, ("#0aa88a", "#3ee0b0", "#d6ff9a"), halo(-20, 4, 70, "#ffe45a", 0.7, ry=26),
                       scales(-76, 40, "#e0408c", 17, 0.7), war_paint), gleam(34, -34, 46, 6), smile(104, 11, 22)],
                 tail=FORKED_TAIL, tail_x=-80, colours=("#ff5aa0", "#ffb86a"), rim="#35d0e8", side=(30, 14),
                 back="M56-38C36-72-40-70-72-40L-66-16Z", belly="M30 40L8 66L2 42C-20 66-52 58-64 40L-60 18Z",
                 face=eye(72, -12, 13, "#c9780a"))


def veiltail():
    outline = "M90 4C88-26 60-52 20-52C-20-52-44-28-58-10V10C-44 36-16 54 22 54C62 54 88 32 90 4Z"
    return _fish([skin(outline, ("#ee2a3c", "#ff7a3c", "#ffe6b0"), scales(-50, 40, "#fff0b8", 15, 0.6),
                       stroke("M46-26Q32 4 48 32", "#b81e2e", 2.2, opacity=0.5)), gleam(32, -36, 38, 8),
                       smile(88, 13, 18)],
                 tail=VEIL_TAIL, tail_x=-52, colours=("#f0303c", "#ff8a5a", ("#ffe0c8", 0.85)), side=(24, 20),
                 back="M46-42C34-92-20-104-58-88C-42-78-58-64-44-52C-38-44-44-32-40-22Z",
                 belly="M36 46C30 80 4 100-18 98C-6 82-6 66-4 52C-20 76-40 82-58 78C-42 62-40 44-34 28Z",
                 face=eye(61, -10, 14, "#8a3a12"))


def pufferfish():
    outline = "M84 4C84-38 52-66 10-66C-30-66-54-36-68-10V10C-54 42-28 68 12 68C54 68 84 42 84 4Z"
    spines = [at(10, 1, path("M-6-62L0-81L6-62Z", "#fff3cf", stroke="#8a5a1a", stroke_width=1.6), rotate=angle)
              for angle in (*range(-66, 70, 19), *range(118, 250, 19))]
    spots = [circle(x, y, r, "#9a5a14", opacity=0.55) for x, y, r in (
        (-40, -18, 5), (-22, -40, 6), (-14, -18, 7), (4, -50, 5), (10, -28, 6), (28, -48, 4), (-52, -2, 3))]
    belly = path("M-70 10Q0 0 90 18V80H-70Z", "#fff8e2")
    return _fish([spines, skin(outline, ("#f0a020", "#ffd75a", "#fff3c8"), spots, belly), gleam(22, -50, 36, 10),
                  smile(82, 19, 20)],
                 tail=FAN_TAIL, tail_x=-62, colours=("#f08a1e", "#ffe27a"), side=(12, 12), extra=PUFFING,
                 back="M-24-48C-40-76-72-60-52-24Z", belly="M-24 50C-40 76-72 60-52 24Z",
                 face=eye(50, -14, 18, "#1c8a6a"))


def lanternfish():
    outline = "M92 10C94-28 62-56 18-56C-24-56-52-28-72-10V10C-52 34-22 56 20 56C60 56 88 40 92 10Z"
    lights = [[halo(x, y, 12, "#7affee", 0.9), circle(x, y, 3, "#eafffb")]
              for x, y in ((-52, 8), (-36, 20), (-18, 31), (2, 38), (24, 41), (-30, -18), (-8, -30))]
    lure = [stroke("M40-52C46-92 92-92 98-66", "#b79cff", 4), halo(98, -58, 26, "#fff3a0", 1),
            circle(98, -58, 9, radial(WHITE, "#ffe45a"))]
    return _fish([lure, skin(outline, ("#6a3ce0", "#9a6aff", "#ffb0ee"), scales(-60, 36, "#e0d0ff", opacity=0.25),
                             lights),
                  gleam(26, -40, 38, 8), smile(90, 18, 28)],
                 tail=ROUND_TAIL, tail_x=-68, colours=("#3c8af0", "#7affee"), side=(20, 10), extra=PUFFING,
                 back="M22-50L8-80L-4-64L-22-80L-28-58L-50-66L-50-22Z", belly="M0 50C-20 80-58 64-52 22Z",
                 face=eye(58, -13, 17, "#0aa8a0"))
