"""What the things for the ball are made of."""

from draw import *
from generators.kit.tones import Tone

ROSE = Tone("#ffa3cd", "#f2549a", "#bd2a70", "#8f1a55")
PLUM = Tone("#b77bea", "#7a3bc0", "#51228c", "#3a1668")
EMERALD = Tone("#5fe8bd", "#14ab8a", "#0a7566", "#07544e")
CORAL = Tone("#ffb184", "#ff7350", "#d4432f", "#962a22")
IVORY = Tone("#ffffff", "#fff1dc", "#e3c7a4", "#a9805a")
GOLD_SILK = Tone("#fff3b0", "#ffc93c", "#e08e14", "#8f4e08")


def satin(d, tone, width=2.5):
    return path(d, linear(tone.light, tone.base, tone.dark, end=(0.35, 1)), stroke=tone.line, stroke_width=width)


def gold_wire(d, width=5):
    return (stroke(d, GOLD_EDGE, width + 2.5) + stroke(d, "#ffd45a", width)
            + stroke(d, "#fff6c4", width / 4, opacity=0.8))


def shine(d, width=3.5):
    return stroke(d, WHITE, width, opacity=0.65)


def pearl(x, y, r):
    return (circle(x, y, r, radial(WHITE, "#fbeaf2", "#cfa9cc", centre=(0.36, 0.3), radius=0.75), stroke="#94709c",
                   stroke_width=r / 6)
            + circle(x - r * 0.3, y - r * 0.35, r * 0.25, WHITE))


def gem(x, y, r, tone):
    """A cut stone in a gold setting."""
    def cut(size):
        return [polar(size, 60 * i, x, y) for i in range(6)]

    return (polygon(cut(r * 1.25), linear(GOLD, GOLD_DARK), stroke=GOLD_EDGE, stroke_width=1.6)
            + polygon(cut(r), linear(tone.base, tone.dark), stroke=tone.line, stroke_width=1)
            + polygon(cut(r * 0.55), linear(tone.light, tone.base)) + sparkle(x - r * 0.35, y - r * 0.4, r * 0.5))


def rose(x, y, r, tone):
    petals = around(5, circle(0, -11, 10, linear(tone.light, tone.base), stroke=tone.dark, stroke_width=1.6))
    heart = circle(0, 0, 12, rounded(tone.base), stroke=tone.dark, stroke_width=1.6)
    return at(x, y, petals, heart, stroke("M1 1Q-4 0-2-4Q5-7 7 1Q5 9-4 7Q-9 4-8-2", tone.dark, 1.8), scale=r / 21)


def bow(tone):
    """120 across, knotted at the origin."""
    tail = satin("M-4 2C-16 18-32 34-44 52L-26 49L-20 64C-8 46 0 24 5 4Z", tone)
    loop = (satin("M-4-4C-20-34-56-50-59-20C-62 2-58 26-40 22C-26 19-12 10-4 5Z", tone)
            + path("M-8 0C-20-12-40-14-42-4C-42 6-22 6-8 2Z", tone.line, opacity=0.55) + shine("M-51-17Q-48-31-34-24"))
    return (mirrored(tail, loop) + satin("M-10-13Q0-17 10-13Q14 0 10 13Q0 17-10 13Q-14 0-10-13Z", tone)
            + shine("M-5-8H3"))
