"""The animals that drift low over the sea bed."""

from draw import *

from .rig import Animal, Part, eye, fin, gleam, skin, smile


def turtle():
    hide = ("#5cb85a", "#a6e07a")

    def flipper(name, x, y, size, phase, colours=hide):
        blade = skin("M10-8C20 14 2 48-44 62C-50 58-26 34-16-4Z", colours,
                     [circle(dx, dy, 3.5, "#2f7a44", opacity=0.5) for dx,
                      dy in ((0, 12), (-6, 26), (-18, 40), (-9, 6))])
        return Part(name, (x - 52, y - 12, x + 20, y + 66), (x, y), at(x, y, blade, scale=size),
                    (f"sway 26 phase={phase}",))

    plates = [polygon([polar(19, angle, x, y) for angle in range(30, 390, 60)], rounded("#d99a3c"), stroke="#6a3c14",
                      stroke_width=2.5) for x, y in ((-64, -2), (-34, -19), (-4, -36), (-4, -2), (26, -19), (-34, -53),
                                                     (26, -53), (56, -2), (-64, -36), (-34, 15), (26, 15))]
    body = [skin("M34-4C46-12 52-32 76-32C96-32 106-18 104-6C100 10 78 14 62 14L38 22Z", hide), smile(102, -4, 17),
            skin("M-64 8H50C42 36-48 38-64 8Z", ("#e8c878", "#fff0c0")),
            skin("M-70 10C-64-60 42-66 52 10Z", ("#a8641e", "#8a4e18"), plates),
            rect(-75, 4, 132, 12, shaded("#e8b458"), r=6, stroke="#6a3c14", stroke_width=2), gleam(-4, -32, 32, 0)]
    return Animal((200, 120), (104, -6), motions=("bob 7", "sway 3 phase=0.25"), parts=[
        flipper("far", 38, 14, 0.8, 0.15, ("#3c8a48", "#6ab45e")), flipper("hind", -50, 16, 0.6, 0.5),
        Part("body", (-80, -52, 110, 38), (0, 0), body), flipper("front", 24, 22, 1, 0), eye(81, -16, 8, "#6a3c14")])


def seahorse():
    colours = ("#ff7a3c", "#ffb03c", "#ffd75a")
    curl = "M-6 22C-14 44-8 70 10 70C24 70 26 52 15 50C8 50 8 58 12 59"
    tail = [stroke(curl, "#8a3c20", 12), stroke(curl, "#ffc04a", 8),
            stroke(curl, "#e8802a", 8, stroke_dasharray="1.5 6",
                                                                         stroke_linecap="butt")]
    outline = ("M-20-48C-20-72 12-74 18-54L40-50Q46-43 40-37L14-37C8-34 6-31 8-27C32-14 28 18 2 34H-14"
               "C-24 12-20-10-14-24C-18-32-20-40-20-48Z")
    ribs = [ellipse(20, 4, 16, 30, "#fff0b8"), stroke("".join(f"M-22 {y}q24 7 50 0" for y in range(-20, 34, 8)),
                                                     "#c9641e", 1.5, opacity=0.55)]
    crest = star(-6, -55, 25, "#ff5a7a", points=9, inner=0.62, stroke="#a82a4a", stroke_width=1.5)
    return Animal((90, 150), (42, -44), motions=("bob 10", "sway 5 phase=0.25"), parts=[
        Part("fin", (-50, -26, -6, 28), (-14, 0), fin("M-12-10C-30-26-46-16-44 0C-46 16-30 26-12 12Z", (-6, 0),
                                                    ("#ff5a7a", "#ffd0dc")), ("flapx 0.45 cycles=10",)),
        Part("tail", (-20, 12, 32, 80), (-6, 26), tail, ("sway 10 cycles=2",)),
        Part("body", (-36, -84, 48, 38), (0, 0), [clip(rect(-40, -90, 46, 56), crest), skin(outline, colours, ribs),
                                                  halo(2, -40, 8, "#ff4a6a", 0.6)]), eye(3, -53, 8, "#6a3c14")])


def jellyfish():
    def strands(name, places, colour, width, phase):
        drawing = [stroke(f"M{x}-12q{-side * 10} 18 0 36t0 36t0 {24 - abs(x) // 2}", linear(colour, (colour, 0.25)),
                          width)
                   for x in places for side in [1 if x < 0 else -1]]
        return Part(name, (-46, -18, 46, 92), (0, -12), drawing,
                    (f"sway 7 phase={phase}", "flapy 0.84 cycles=2 phase=0.3"))

    dome = "M-48-12C-52-78 52-78 48-12q-8 12-19 2q-10 12-19 1q-10 11-20 0q-9 11-19-1q-11 10-19-2Z"
    face = mirrored(circle(15, -30, 4.5, "#3a1a5a"), circle(14, -32, 1.6, WHITE), halo(27, -22, 9, "#ff4a8a", 0.7))
    bell = [halo(0, -30, 66, "#ff9ae8", 0.5), path(dome, linear(("#ffe0fa", 0.95), ("#f08ae8", 0.9), ("#a87aff", 0.85)),
                                                  stroke="#ffe8ff", stroke_width=1.8),
            gleam(-14, -51, 22, -18), face, stroke("M-6-23q6 6 12 0", "#3a1a5a", 2.2)]
    return Animal((110, 160), (0, -60), motions=("bob 12 cycles=2",), parts=[
        strands("threads", (-34, -22, 22, 34), "#bfe8ff", 2.5, 0), strands("arms", (-11, -1, 10), "#ffa8ee", 7, 0.3),
        Part("bell", (-68, -98, 68, 38), (0, -20), bell, ("flapx 0.86 cycles=2", "flapy 0.9 cycles=2 phase=0.5"))])


def shoal():
    def sprat(index, x, y):
        drawing = [path("M-16 0L-31-10Q-26 0-31 10ZM6-7L-6-15L-8-5Z", "#ffd23c"),
                   skin("M24 1C16-12-6-11-20 0C-6 11 16 12 24 1Z", ("#2aa8e8", "#c8f4ff", WHITE),
                        stroke("M-20 0H12", "#ffd23c", 3)), circle(15, -2, 3.4, WHITE), circle(16, -2, 2.1, INK)]
        return Part(f"sprat{index}", (x - 34, y - 18, x + 28, y + 14), (x + 14, y), at(x, y, drawing),
                    (f"sway 7 cycles=6 phase={index * 0.3:.1f}", f"drift 7 phase={index * 0.37:.2f}"))

    places = ((66, 0), (22, -28), (14, 22), (-30, -4), (-42, -44), (-48, 40), (-84, 12))
    return Animal((220, 120), (90, 0), [sprat(index, *place) for index, place in enumerate(places)])
