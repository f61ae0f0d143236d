"""The travel series: its map, its stations, and the postcards along the way."""

import random

from draw import *
from generators.kit.icons import wand
from generators.kit.treasure import coin

from . import america, christmas, furniture, ground, halloween, italy, japan, stations, underway
from .postcard import POSTCARD_SIZE, postcard

COMMON = "SpriteAtlas/Vayren_Common"
MAP = "SpriteAtlas/Vayren_Map"
ICON = 96

# Atlas, the stem of its sprites' names, their scenes.
POSTCARDS = (
    (COMMON, "tupian", underway.SCENES),
    ("SpriteAtlas/Vayren_America", "meiguo0", america.SCENES),
    ("SpriteAtlas/Vayren_Japan", "riben0", japan.SCENES),
    ("SpriteAtlas/Vayren_Italy", "yidali0", italy.SCENES),
    ("SpriteAtlas/Vayren_Halloween", "halloween0", halloween.SCENES),
    ("SpriteAtlas/Vayren_Christmas", "christmas0", christmas.SCENES),
)


def generate(out):
    for atlas, stem, scenes in POSTCARDS:
        for number, scene in enumerate(scenes, 1):
            picture = postcard(scene(random.Random(scene.__name__)), number)
            out.sprite(atlas, f"{stem}{number}", *POSTCARD_SIZE, picture, centred=True, scale=1.5)
    for name, season in (("beijing2", ground.SUMMER), ("beijing2(1)", ground.HAUNTED), ("beijing2(2)", ground.WINTER)):
        out.sprite(COMMON, name, ground.WIDTH, ground.BLOCK, ground.tile(random.Random(name), season))
    for name, icon in (("jinbi", coin(64, 60, 56)), ("btn_magicStick", wand())):
        out.sprite(COMMON, name, ICON, ICON, shadow(at(0, 0, icon, scale=ICON / 128), dy=2, radius=1.2))
    for name, (width, height, drawing) in (stations.sprites() | furniture.sprites()).items():
        out.sprite(MAP, name, width, height, drawing, centred=True)
