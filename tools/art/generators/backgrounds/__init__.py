"""The table's backgrounds, and their icons for the theme screen."""

import random

from draw import *

from . import felts
from .canvas import HEIGHT, TOP, WIDTH

ICON_WIDTH, ICON_HEIGHT, ICON_CORNER = 132, 176, 12
ICON_TOP = 290  # An icon shows the lower part of its scene, where the subject is.

# Picture name, icon name, scene.
BACKGROUNDS = (
    ("SimpleBGLayer1", "bg_1", felts.green),
    ("SimpleBGLayer2", "bg_2", felts.blue),
    ("SimpleBGLayer3", "bg_3", felts.claret),
)


def generate(out):
    for name, icon, scene in BACKGROUNDS:
        picture = flatten(scene(random.Random(name)))
        out.sprite(f"Theme/GameBg/{name}", name, WIDTH, HEIGHT, at(0, -TOP, picture))
        miniature = at(0, 0, at(0, -ICON_TOP, picture), scale=ICON_WIDTH / WIDTH)
        out.sprite("SpriteAtlas/ThemeLayer", icon, ICON_WIDTH, ICON_HEIGHT,
                   clip(rect(0, 0, ICON_WIDTH, ICON_HEIGHT, r=ICON_CORNER), miniature))
