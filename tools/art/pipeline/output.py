"""What a generator hands to the bake."""

import hashlib
import math
import re
from dataclasses import dataclass

from draw import document

LARGE_SIDE = 600  # Larger pictures are baked at 1x, as they are slow to decode and upload.


@dataclass(frozen=True)
class Sprite:
    address: str
    svg: str
    width: float
    height: float
    scale: float
    borders: str

    @staticmethod
    def parse(address, svg):
        root = dict(re.findall(r"""([\w-]+)=["']([^"']*)["']""", re.search(r"<svg[^>]*>", svg).group()))
        width, height = float(root["width"]), float(root["height"])
        scale = float(root.get("data-scale", 1 if max(width, height) > LARGE_SIDE else 2))
        return Sprite(address, svg, width, height, scale, root.get("data-slice", "0 0 0 0"))

    @property
    def path(self):
        return f"art/{self.address}.png"

    @property
    def source(self):
        return self.svg

    @property
    def pixels(self):
        return math.ceil(self.width * self.scale), math.ceil(self.height * self.scale)

    def catalogue_line(self):
        return f"{self.address} {self.width:g} {self.height:g} {self.scale:g} {self.borders}\n"


@dataclass(frozen=True)
class TextFile:
    path: str
    source: str


def digest(item):
    return hashlib.sha1(item.source.encode()).hexdigest()


class Output:
    def __init__(self):
        self.items = []

    def sprite(self, atlas, name, width, height, *body, slice=None, scale=None, centred=False):
        """Emits a sprite. y points down from the top left corner, or from the middle if `centred`."""
        self.svg(atlas, name, document(width, height, body, slice=slice, scale=scale, centred=centred))

    def svg(self, atlas, name, svg):
        """Emits a sprite from a whole SVG document."""
        self.items.append(Sprite.parse(f"{atlas}/{name}", svg))

    def clip(self, asset_path, text):
        self.text(f"clips/{asset_path}.clip", text)

    def text(self, path, text):
        """Emits a text file, by its path in the assets folder."""
        self.items.append(TextFile(path, text))
