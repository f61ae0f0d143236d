"""The card table: its bars, slots, icons, hints and effects."""

from draw import *
from generators.kit.icons import faceted_star
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, GREY, PURPLE, RED, SHINE, WOOD
from generators.kit.treasure import gilt

ATLAS = "SpriteAtlas/GameLayer"
SMOKE = "#06141a"  # the bars and slots are smoked glass, which suits every background
SILVER = linear(WHITE, WHITE, "#c3d3e6")
BURSTS = {"blue": BLUE, "purple": PURPLE, "red": RED, "yellow": GOLD}


def slot(*mark):
    well = rect(-50, -76, 100, 152, linear((SMOKE, 0.34), (SMOKE, 0.2)), 9)
    rim = rect(-50, -76, 100, 152, r=9, stroke=WHITE, stroke_width=2.5, opacity=0.42)
    return well, rim, group(*mark, opacity=0.42)


def redeal_arrow(colour):
    return (stroke("M24-11A26 26 0 1 0 23 13", colour, 9)
            + path("M33-27V-4H10Z", colour, stroke=colour, stroke_width=4))


def halo_frame(width, height):
    def ring(colour, thickness):
        return rect(-width / 2, -height / 2, width, height, r=11, stroke=colour, stroke_width=thickness)

    return blur(ring("#ffc21a", 12), radius=5), ring(GOLD.base, 7), ring(SHINE, 3.5)


def pause():
    return [rect(x, -32, 22, 64, SILVER, 9, stroke=GREY.line, stroke_width=2) for x in (-28, 6)]


def undo():
    arrow = "M-40-12L-12-37Q-8-40-8-34V-22H8C46-22 48 36 6 36H-16Q-24 27-16 18H6C23 18 23-3 6-3H-8V10Q-8 16-12 13Z"
    return path(arrow, SILVER, stroke=GREY.line, stroke_width=2)


def bulb():
    glass = path("M-13 19C-13 7-29 1-29-15A29 28 0 0 1 29-15C29 1 13 7 13 19Z",
                 radial(SHINE, GOLD.light, AMBER.base, centre=(0.4, 0.3), radius=0.8), stroke=GOLD.dark, stroke_width=2)
    filament = stroke("M-5 18L-10-7Q-5-1 0-8Q5-1 10-7L5 18", AMBER.dark, 2.5, opacity=0.75)
    cap = [rect(-width / 2, y, width, 8, SILVER, 4, stroke=GREY.line, stroke_width=1.5)
           for y, width in ((33, 15), (26, 26), (19, 29))]
    return glass, filament, stroke("M-20-18Q-18-32-5-35", WHITE, 4.5, opacity=0.9), cap


def settings():
    def wheel(fill, grow):
        return around(8, rect(-8 - grow, -38 - grow, 16 + 2 * grow, 22, fill, 5)), circle(0, 0, 28 + grow, fill)

    metal = radial(WHITE, WHITE, "#c3d3e6", centre=(0, 0), radius=42, absolute=True)
    hole = rect(-48, -48, 96, 96, WHITE) + circle(0, 0, 11, BLACK)
    return mask(hole, wheel(GREY.line, 2), wheel(metal, 0), circle(0, 0, 13, GREY.line))


def theme():
    """A painter's palette."""
    board = path("M2-36C26-36 41-20 40-3C39 12 24 9 17 13C9 18 21 27 12 34C-10 44-40 26-40-2C-40-22-22-36 2-36Z",
                 linear(PANEL, "#f1cd92"), stroke=WOOD.base, stroke_width=2.5)
    spots = zip(((21, -13), (2, -22), (-19, -14), (-23, 8)), (RED, AMBER, GREEN, BLUE))
    return board, [circle(x, y, 8, rounded(tone.base)) for (x, y), tone in spots], circle(-4, 21, 6, WOOD.dark)


def magic_stick():
    """Upright, with the star's centre 70 above the middle."""
    shaft = rect(-8, -60, 16, 170, across(PURPLE.light, PURPLE.base, PURPLE.dark), 8, stroke=PURPLE.line, stroke_width=2.5)
    stripes = [stroke(f"M-6 {y}L6 {y - 7}", WHITE, 4, opacity=0.7) for y in range(-14, 80, 22)]
    return shadow(shaft, stripes, gilt(rect, -10, 92, 20, 22, r=7), faceted_star(0, -70, 44), radius=2.5)


def banner():
    tail = path("M270-46H372L344 24L372 94H290Z", linear(RED.base, RED.dark), stroke=RED.line, stroke_width=3)
    fold = path("M290 94L306 74H270Z", RED.line)
    cloth = rect(-306, -84, 612, 164, linear(RED.light, RED.base, RED.dark), 22, stroke=RED.line, stroke_width=3)
    trim = rect(-295, -73, 590, 142, r=14, stroke=linear(SHINE, GOLD.base), stroke_width=4)
    sheen = rect(-286, -66, 572, 52, linear((WHITE, 0.22), (WHITE, 0)), 10)
    return shadow(mirrored(tail, fold), cloth, trim, sheen, dy=6, radius=5)


def laurel():
    leaf = path("M0 0Q-17-24 0-50Q17-24 0 0Z", across(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=2)
    leaves = [at(*polar(112, angle, -50, -12), leaf, rotate=angle - 90 + lean, scale=0.9)
              for angle in range(62, 150, 21) for lean in (-34, 34)]
    return shadow(leaves, radius=2)


def generate(out):
    def sprite(name, width, height, *drawing, **options):
        out.sprite(ATLAS, name, width, height, *drawing, centred=True, **options)

    sprite("slot_ace", 104, 156, slot(text("A", 0, 20, 56, WHITE)))
    sprite("slot_king", 104, 156, slot(text("K", 0, 20, 56, WHITE)))
    sprite("slot_redeal", 104, 156, slot(), group(redeal_arrow(WHITE), opacity=0.8))
    sprite("top_bar", 32, 64, rect(-16, -32, 32, 54, SMOKE, opacity=0.56), rect(-16, 20.5, 32, 1.5, WHITE, opacity=0.2),
           rect(-16, 22, 32, 10, linear((BLACK, 0.22), (BLACK, 0))), slice=(4, 4, 4, 16))
    sprite("bottom_bar", 120, 118, rect(-59, -58, 118, 116, linear(("#10302e", 0.86), (SMOKE, 0.9)), 32,
                                        stroke=linear((WHITE, 0.38), (WHITE, 0.12)), stroke_width=2), slice=40)
    sprite("hint_box", 140, 192, halo_frame(106, 158), slice=44)
    sprite("hint_redeal", 140, 192, rect(-52, -78, 104, 156, GOLD.light, 10, opacity=0.3), halo_frame(106, 158),
           glow(redeal_arrow(SHINE), colour=AMBER.base))
    for icon in (pause, undo, bulb, settings, theme):
        sprite(icon.__name__, 96, 96, shadow(icon(), dy=2.5, radius=1.6))
    sprite("bulb_ray", 8, 18, rect(-3, -8, 6, 16, linear(SHINE, GOLD.light), 3))
    sprite("magic_stick", 104, 244, magic_stick())
    sprite("ring", 160, 160, circle(0, 0, 78, radial((0.72, WHITE, 0), (0.92, WHITE, 1), (1, WHITE, 0))))
    sprite("banner", 768, 220, banner(), scale=1.5)
    sprite("laurel", 200, 240, laurel())
    for name, tone in BURSTS.items():
        sprite(f"star_{name}", 48, 48, faceted_star(0, 1, 22, tone))
        sprite(f"flash_{name}", 150, 200, blur(rect(-53, -79, 106, 158, r=11, stroke=tone.light, stroke_width=13), radius=5),
               rect(-53, -79, 106, 158, r=11, stroke=lighten(tone.light, 0.7), stroke_width=4))
