"""The shop's awning, the card of its special offer, the ground of a pack, and its biggest pack."""

from draw import *
from generators.kit.icons import crown
from generators.kit.tones import GOLD, PURPLE, RED
from generators.kit.treasure import METAL, chest_open, coin, heap, stack

ATLAS = "SpriteAtlas/Shop"


def awning():
    cloths = (linear(RED.dark, RED.base, RED.light), linear("#d9bf94", "#fff1d2", "#fffaea"))
    flaps = [f"M{x} 0h64v34a32 26 0 0 1-64 0Z" for x in range(0, 768, 64)]
    shade = blur(at(0, 6, path("".join(flaps), BLACK, opacity=0.4)), radius=3)
    return [shade, [path(flap, cloths[i % 2]) for i, flap in enumerate(flaps)],
            rect(0, 0, 768, 9, linear(GOLD.light, GOLD.base)), rect(0, 9, 768, 8, linear((BLACK, 0.35), (BLACK, 0)))]


def offer():
    rim = shadow(rect(4, 8, 232, 224, GOLD.dark, 34), dy=3, radius=2) + rect(4, 3, 232, 224, METAL, 34)
    face = rect(12, 11, 216, 208, linear("#a561f0", PURPLE.base, PURPLE.dark), 27, stroke=PURPLE.line, stroke_width=2)
    return rim + face + rect(17, 16, 206, 198, r=22, stroke=WHITE, stroke_width=2, opacity=0.2)


def tile():
    """A window of felt, on which gold stands out."""
    return rect(2, 2, 92, 92, radial("#35b877", "#14733f", radius=0.75), 18, stroke="#0d5a31", stroke_width=2.5)


def hoard():
    """An overflowing chest with a crown on top, between towers of coins."""
    chest = at(18, 14, chest_open(heap(120, 116, 4)), scale=0.85)
    towers = at(0, 0, stack(42, 232, 9), stack(240, 232, 7), scale=0.85)
    spill = at(120, 204, heap(-52, 0, 2), heap(52, 0, 2), scale=0.75) + coin(120, 196, 25)
    return [halo(120, 212, 116, BLACK, 0.4, ry=17), towers, chest, at(76, 10, crown(), scale=0.68), spill]


def generate(out):
    out.sprite(ATLAS, "awning", 768, 76, awning(), scale=2)
    out.sprite(ATLAS, "offer", 240, 240, offer(), slice=48)
    out.sprite(ATLAS, "tile", 96, 96, tile(), slice=22)
    out.sprite(ATLAS, "hoard", 240, 240, hoard())
