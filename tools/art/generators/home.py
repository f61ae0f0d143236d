"""The logo, the desktop icon, and the pictures of the home screen."""

from draw import *
from generators.cards import FACES
from generators.kit.tones import ACCENTS, AMBER, BLUE, GREEN, RED, SHINE, WOOD
from generators.kit.tones import GOLD as GILT

ATLAS = "SpriteAtlas/HomeLayer"
METAL = linear(SHINE, GILT.light, GILT.base)
LOGO_CARDS = (("club", 11), ("diamond", 12), ("spade", 1), ("heart", 13), ("club", 10))


def card(suit_name, rank):
    return at(-52, -78, FACES[0].whole_card(suit_name, rank))


def wordmark():
    def letters(fill, y=0, **style):
        return text("Solitaire", 0, 44 + y, 132, fill, weight=900, **style)

    face = linear((0.2, "#fffdf0"), (0.5, GILT.light), (0.8, GILT.base))
    return [shadow(letters("#4a0812", 9, outline="#4a0812", outline_width=34), dy=6, radius=5, opacity=0.45),
            letters(RED.base, outline=RED.dark, outline_width=34),
            letters(RED.base, outline=linear(RED.light, RED.base), outline_width=24),
            letters(GILT.line, 5, outline=GILT.line, outline_width=5),
            letters(face)]


def flourish():
    scroll = stroke("M96 0C140-2 170 14 214 4C236-2 232-18 218-16", METAL, 6)
    signs = [suit(name, (index - 1.5) * 46, 2, 34, METAL, stroke=GILT.line, stroke_width=7)
             for index, name in enumerate(("spade", "heart", "club", "diamond"))]
    return shadow(mirrored(scroll), signs, dy=3, radius=2)


def medallion(tone):
    beams = around(12, polygon([(0, 0), (-7, -56), (7, -56)], WHITE, opacity=0.13))
    return [shadow(circle(0, 3, 62, GILT.dark), dy=3, radius=3, opacity=0.45),
            circle(0, 0, 62, METAL, stroke=GILT.line, stroke_width=1.5),
            circle(0, 0, 53, radial(tone.light, tone.base, tone.dark, centre=(0.5, 0.36), radius=0.72),
                   stroke=GILT.dark, stroke_width=2.5),
            clip(circle(0, 0, 52), beams, ellipse(0, -40, 50, 30, linear((WHITE, 0.4), (WHITE, 0))))]


def caption():
    return [rect(1, 3, 78, 37, BLACK, r=18, opacity=0.3),
            rect(1.5, 1.5, 77, 35, linear("#34456e", "#17203a"), r=17.5, stroke=METAL, stroke_width=2.5)]


def settings():
    teeth = around(8, rect(-5.5, -27, 11, 14, WHITE, r=3))
    return [shadow(circle(0, 0, 42, linear(WHITE, PANEL_DARK)), dy=3, radius=2.5),
            circle(0, 0, 36, linear(BLUE.light, BLUE.base), stroke=BLUE.dark, stroke_width=1.5),
            shadow(teeth, circle(0, 0, 14, stroke=WHITE, stroke_width=11), dy=2, radius=1, colour=BLUE.line, opacity=0.7)]


def palette():
    board = path("M-2-36C24-38 44-20 42 2C41 16 28 12 20 16C12 21 22 34 4 37C-22 40-43 22-43 0C-43-20-24-34-2-36Z",
                 linear("#fff3d6", "#f0c584"), stroke=WOOD.base, stroke_width=2.5)
    paints = [[circle(x, y, 8.5, rounded(tone.base)), circle(x - 3, y - 3, 2.2, WHITE, opacity=0.8)]
              for (x, y), tone in zip(((-25, 10), (-23, -13), (-2, -23), (21, -15)), (BLUE, GREEN, AMBER, RED))]
    brush = at(20, 16, rect(-3.5, -2, 7, 36, across(WOOD.light, WOOD.dark), r=3.5),
               rect(-5, -12, 10, 13, across(WHITE, "#9aa1ae"), r=2),
               path("M-5-12C-10-22-2-28 2-36C7-28 10-20 5-12Z", shaded(RED.base)), rotate=-40)
    return [shadow(board, dy=3, radius=2), paints, circle(-4, 22, 6, WOOD.dark, opacity=0.75), shadow(brush, dy=2, radius=1.5)]


def chart():
    bars = [[rect(x, 32 - height, 21, height, linear(tone.light, tone.base), r=5, stroke=WHITE, stroke_width=2.5),
             rect(x + 4, 37 - height, 4, height - 12, WHITE, r=2, opacity=0.45)]
            for x, height, tone in ((-36, 26, RED), (-10.5, 40, AMBER), (15, 56, GREEN))]
    trend = [stroke("M-34-8L-14-24L-2-19L12-34", WHITE, 5.5), polygon([(19, -42), (5, -39), (16, -28)], WHITE, stroke=WHITE)]
    return shadow(bars, trend, dy=3, radius=2)


def small_hand(cards):
    """The cards on the start button: as many as are drawn at a time."""
    middle = (len(cards) - 1) / 2
    return [at((index - middle) * 17, abs(index - middle) * 3, shadow(card(*each), dy=4, radius=4), scale=0.52,
               rotate=(index - middle) * 16 - (0 if middle else 8)) for index, each in enumerate(cards)]


def desktop_icon():
    felt = rect(-116, -116, 232, 232, radial(FELT, FELT_DARK, radius=0.8), r=48, stroke=METAL, stroke_width=8)
    return [felt, at(-34, 2, shadow(card("heart", 13)), rotate=-14, scale=1.05),
            at(32, 4, shadow(card("spade", 1), dx=-2, radius=4), rotate=12, scale=1.05)]


def generate(out):
    def sprite(name, width, height, *drawing, **options):
        out.sprite(ATLAS, name, width, height, *drawing, centred=True, **options)

    for index, each in enumerate(LOGO_CARDS):
        sprite(f"logo_card_{index}", 200, 280, at(0, 0, shadow(card(*each), dy=2, radius=3.5, opacity=0.45), scale=1.6))
    sprite("logo_word", 680, 200, wordmark(), scale=1.5)
    sprite("logo_flourish", 490, 64, flourish())
    for name, tone in ACCENTS.items():
        sprite(f"medallion_{name}", 144, 144, medallion(tone))
    out.sprite(ATLAS, "caption", 80, 40, caption(), slice=(20, 19, 20, 19), centred=False)
    sprite("settings", 96, 96, settings())
    sprite("palette", 104, 104, palette())
    sprite("chart", 96, 96, chart())
    sprite("pai1bai", 130, 110, small_hand([("heart", 1)]))
    sprite("pai3bai", 130, 110, small_hand([("club", 1), ("diamond", 2), ("spade", 3)]))
    out.sprite("Desktop", "icon", 256, 256, desktop_icon(), centred=True, scale=1)
    sprite("ring", 128, 128, circle(0, 0, 56, stroke=WHITE, stroke_width=8))
    sprite("start_glow", 480, 220, blur(rect(-200, -70, 400, 140, r=50, stroke=SHINE, stroke_width=22), radius=10), scale=1)
