"""The table's backgrounds, and their icons for the theme screen."""

import random

from draw import *

from . import countryside, far_places, felts, festivals, materials, travels, underwater
from .canvas import HEIGHT, TOP, WIDTH

ICON_WIDTH, ICON_HEIGHT, ICON_CORNER = 132, 176, 12
ICON_TOP = 290  # An icon shows the lower part of its scene, where the subject is.

# Picture name, icon name, scene.
BACKGROUNDS = (
    ("SimpleBGLayer1", "bg_1", felts.green),
    ("SimpleBGLayer2", "bg_2", felts.blue),
    ("SimpleBGLayer3", "bg_3", felts.claret),
    ("FishMap2", "bg_30", underwater.coral_reef),
    ("FishMap1", "bg_28", underwater.shipwreck),
    ("FishMap3", "bg_fish_3", underwater.sunken_temple),
    ("GameBGLayer1", "bg_daily_1", far_places.tropical_beach),
    ("GameBGLayer3", "bg_4", materials.gilded_marble),
    ("GameBGLayer6", "bg_6", countryside.alpine_lake),
    ("GameBGLayer7", "bg_7", far_places.lighthouse_at_dusk),
    ("GameBGLayer11", "bg_11", countryside.autumn_wood),
    ("GameBGLayer12", "bg_12", far_places.desert_caravan),
    ("GameBGLayer13", "bg_13", far_places.northern_lights),
    ("GameBGLayer14", "bg_14", far_places.savanna_sunset),
    ("GameBGLayer15", "bg_15", materials.glazed_tiles),
    ("GameBGLayer16", "bg_16", materials.cafe_table),
    ("GameBGLayer17", "bg_17", countryside.balloon_valley),
    ("GameBGLayer18", "bg_18", countryside.tulip_fields),
    ("GameBGLayer19", "bg_19", materials.lotus_pond),
    ("GameBGLayer20", "bg_20", countryside.bamboo_grove),
    ("GameBGLayer21", "bg_21", far_places.outer_space),
    ("ActivityBGLayer_America", "bg_America", travels.america),
    ("ActivityBGLayer_Japan", "bg_Japan", travels.japan),
    ("ActivityBGLayer_Italy", "bg_Italy", travels.italy),
    ("ActivityBGLayer_Halloween", "bg_Halloween", festivals.halloween),
    ("ActivityBGLayer_Christmas", "bg_Christmas", festivals.christmas),
)


def _icon_card(sign):
    paper = rect(-21, -30, 42, 60, linear(WHITE, "#f1ece0"), 5, stroke="#b9b2a2", stroke_width=1.5)
    return paper + suit(sign, -11, -16, 15) + suit(sign, 2, 5, 24)


def felt_hand():
    """A plain cloth's icon would be a bare swatch: three cards fanned on it tell it for a card table."""
    cards = [at(*polar(80, angle, ICON_WIDTH / 2, ICON_HEIGHT / 2 + 76), _icon_card(sign), rotate=angle)
             for angle, sign in ((-22, "club"), (0, "diamond"), (22, "spade"))]
    return shadow(cards, dy=4, radius=3, opacity=0.35)


def generate(out):
    for name, icon, scene in BACKGROUNDS:
        picture = flatten(scene(random.Random(name)))
        out.sprite(f"Theme/GameBg/{name}", name, WIDTH, HEIGHT, at(0, -TOP, picture))
        miniature = at(0, 0, at(0, -ICON_TOP, picture,
                                name.startswith("FishMap") and underwater.icon_fish()), scale=ICON_WIDTH / WIDTH)
        out.sprite("SpriteAtlas/ThemeLayer", icon, ICON_WIDTH, ICON_HEIGHT,
                   clip(rect(0, 0, ICON_WIDTH, ICON_HEIGHT, r=ICON_CORNER), miniature,
                        scene.__module__.endswith("felts") and felt_hand()))
