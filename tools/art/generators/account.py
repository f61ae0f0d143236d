"""The pictures of the account screens: a phone, clouds in several moods, a door, and the sample players."""

from draw import *
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, GREY, PURPLE, RED, TEAL, WOOD
from generators.kit.treasure import METAL

ATLAS = "SpriteAtlas/Account"
CLOUD = "M-62 56A42 42 0 0 1-70-27A56 56 0 0 1 32-48A38 38 0 0 1 72-18A38 38 0 0 1 66 56Z"


def cloud(tone=BLUE):
    """About 210 by 135, round the origin."""
    body = path(CLOUD, linear(WHITE, lighten(tone.light, 0.6), tone.light), stroke=tone.base, stroke_width=4)
    return shadow(body, dy=5, radius=4, opacity=0.25) + stroke("M-56-30A44 44 0 0 1-18-62", WHITE, 6)


def card(sign):
    paper = rect(-22, -31, 44, 62, linear(WHITE, "#f1ece0"), 6, stroke="#b9b2a2", stroke_width=1.5)
    return paper + suit(sign, 0, 0, 28)


def fan():
    return at(-17, 2, card("spade"), rotate=-14) + at(15, 2, card("heart"), rotate=12)


def phone():
    """About 100 by 170, round the origin."""
    body = rect(-50, -85, 100, 170, linear("#56617a", "#1d2433"), 17, stroke="#11151f", stroke_width=2)
    screen = rect(-43, -72, 86, 144, linear("#2fb873", "#0a4a2c"), 9)
    glare = path("M-43-10V-63Q-43-72-34-72H20Z", WHITE, opacity=0.14)
    slots = [rect(x, -62, 15, 21, WHITE, 3, opacity=0.35) for x in (-36, -17, 2, 21)]
    return [shadow(body, dy=5, radius=4, opacity=0.3), screen, slots, at(0, 14, fan(), scale=0.9), glare,
            rect(-12, -81, 24, 4, "#8892a8", 2)]


def curved_arrow(tone):
    outline = "M-44 16Q-26-22 16-18V-34L48-6L16 20V4Q-20-2-44 16Z"
    return shadow(path(outline, linear(tone.light, tone.base), stroke=tone.dark, stroke_width=3), opacity=0.25)


def seal(tone, mark):
    disc = circle(0, 0, 46, WHITE) + circle(0, 0, 40, linear(tone.light, tone.base), stroke=tone.dark, stroke_width=2)
    return shadow(disc) + at(0, 3, stroke(mark, tone.dark, 12)) + stroke(mark, WHITE, 11)


def cloud_save():
    arrows = at(-52, -62, curved_arrow(GREEN), rotate=-8, scale=0.8) + at(-8, 70, curved_arrow(AMBER), rotate=168, scale=0.8)
    return [at(-122, 10, phone(), rotate=-8), at(78, -12, cloud(), at(0, 0, fan(), scale=1.05), scale=0.98), arrows,
            sparkle(150, -82, 14, GOLD.base), sparkle(120, 78, 10, GOLD.base)]


def no_network():
    waves = [stroke(f"M{-r * 0.7} {38 - r * 0.7}A{r} {r} 0 0 1 {r * 0.7} {38 - r * 0.7}", GREY.dark, 11)
             for r in (26, 48, 70)]
    slash = stroke("M-44-40L40 44", WHITE, 19) + stroke("M-44-40L40 44", RED.base, 11)
    return at(0, 10, cloud(GREY), at(0, -2, waves, circle(0, 36, 8, GREY.dark), slash, scale=0.85), scale=1.45)


def sign_out():
    frame = rect(-92, -108, 140, 212, linear(WOOD.light, WOOD.base), 12, stroke=WOOD.line, stroke_width=3)
    outside = rect(-78, -94, 112, 198, linear(BLUE.light, "#e3f6ff", GREEN.light), 4)
    leaf = path("M-78-94L-16-76V118L-78 104Z", across("#e09a52", WOOD.light), stroke=WOOD.line, stroke_width=3)
    panels = path("M-66-74L-28-63V-4L-66-8ZM-66 30L-28 34V96L-66 88Z", WOOD.base, opacity=0.55)
    arrow = path("M8-12H66V-38L118 6L66 50V24H8Z", linear(RED.light, RED.base), stroke=RED.dark, stroke_width=3)
    return [halo(-20, 108, 120, BLACK, 0.3, ry=14), frame, outside, leaf, panels,
            circle(-26, 15, 6, METAL, stroke=GOLD.dark, stroke_width=1.5), shadow(arrow)]


def bust(head, body):
    return circle(0, -14, 19, head) + path("M-34 44Q-34 10 0 10Q34 10 34 44Z", body)


def avatar(tone, skin, hair_behind, hair):
    face = [circle(x, -11, 2.4, "#33231a") for x in (-7, 7)] + [stroke("M-6-3Q0 3 6-3", "#8c3b2a", 2.2)]
    portrait = [circle(0, 0, 44, linear(lighten(tone.light, 0.5), tone.light)),
                at(0, 6, hair_behind, bust(shaded(skin, 0.12), shaded(tone.base)), hair, face)]
    return clip(circle(0, 0, 44, WHITE), portrait) + circle(0, 0, 44, stroke=tone.dark, stroke_width=3)


def generate(out):
    scenes = {
        "cloud_save": cloud_save(),
        "cloud_done": [at(0, 0, cloud(), fan(), scale=1.4), at(104, 62, seal(GREEN, "M-18 1L-5 14L19-13")),
                       sparkle(-140, -62, 17, GOLD.base), sparkle(122, -76, 12, GOLD.base)],
        "cloud_failed": [at(0, 0, cloud(GREY), fan(), scale=1.4), at(104, 62, seal(RED, "M-14-14L14 14M14-14L-14 14"))],
        "no_network": no_network(),
        "sign_out": sign_out(),
    }
    for name, drawing in scenes.items():
        out.sprite(ATLAS, name, 380, 250, drawing, centred=True)
    out.sprite(ATLAS, "device", 190, 150, at(0, -2, phone(), scale=0.78), centred=True)
    out.sprite(ATLAS, "cloud", 190, 150, at(0, 4, cloud(), fan(), scale=0.82), centred=True)
    out.sprite(ATLAS, "chosen", 96, 96, rect(5, 5, 86, 86, r=26, stroke=GREEN.base, stroke_width=8), slice=40)
    out.sprite(ATLAS, "person", 88, 88, shadow(at(0, -5, bust(WHITE, WHITE), scale=0.92), dy=2, radius=1.5), centred=True)

    bob = path("M-24 12Q-30-38 0-38Q30-38 24 12Z", "#b5481f"), path("M-20-14Q-18-36 0-35Q18-36 20-14Q4-18-4-27Q-8-18-20-14Z", "#b5481f")
    curls = "", [circle(*polar(19, turn, 0, -16), 8, "#2b1c17") for turn in range(-72, 73, 24)]
    out.sprite(ATLAS, "avatar_Robin", 96, 96, avatar(PURPLE, "#ffd2ad", *bob), centred=True)
    out.sprite(ATLAS, "avatar_Sam", 96, 96, avatar(TEAL, "#c68653", *curls), centred=True)
