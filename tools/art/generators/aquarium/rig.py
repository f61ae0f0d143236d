"""An animal made of hinged parts. All parts are drawn in the same space: facing right, about the body's middle."""

from dataclasses import dataclass

from draw import *

ATLAS = "SpriteAtlas/Fish"
BUBBLE = "SpriteAtlas/ThemeEffects/bubble"
BLINK = "scaley 0:1 2.1:1 2.2:0.1 2.32:1"


@dataclass
class Part:
    name: str
    box: tuple  # left, top, right, bottom
    hinge: tuple
    drawing: list
    motions: tuple = ()

    def statement(self, sprite):
        left, top, right, bottom = self.box
        x, y = self.hinge
        pivot = f"{num((x - left) / (right - left))},{num((bottom - y) / (bottom - top))}"
        return f"part {self.name} {sprite} in=animal at={x},{-y} pivot={pivot}"


@dataclass
class Animal:
    size: tuple  # of what a finger can touch
    mouth: tuple
    parts: list  # from the back to the front
    motions: tuple = ("bob 5", "sway 2.5 cycles=2")
    extra: str = ""  # further statements and animations

    def emit(self, out, name):
        for part in self.parts:
            left, top, right, bottom = part.box
            out.sprite(ATLAS, f"{name}_{part.name}", right - left, bottom - top, at(-left, -top, part.drawing))
        out.clip(f"Fish/{name}", "\n".join([
            f"atlas {ATLAS}", f"size {self.size[0]},{self.size[1]}", "part animal",
            *(part.statement(f"{name}_{part.name}") for part in self.parts),
            f"emitter breath {BUBBLE} at={self.mouth[0]},{-self.mouth[1]} life=1.2..1.8 speed=60..110 angle=80..125"
            " size=0.14..0.32 grow=0.4,1,1.1 sway=6 period=1",
            "anim idle 3 mix=0.2", *(f"  animal {motion}" for motion in self.motions),
            *(f"  {part.name} {motion}" for part in self.parts for motion in part.motions),
            "  breath emit 5 from=1 until=1.5",
            "anim active 0.8 like=idle", "  animal scale 0:1 0.1:1.16:OutQuad 0.8:1", "  breath burst 9",
            self.extra]))


def skin(outline, colours, *markings):
    """A rounded body: its colours from back to belly, markings, and the light from above."""
    volume = linear((0, WHITE, 0.3), (0.3, WHITE, 0), (0.62, "#14204a", 0), (1, "#14204a", 0.34))
    return [path(outline, linear(*colours)), clip(path(outline), markings), path(outline, volume),
            stroke(outline, darken(colours[0], 0.5), 2.2)]


def scales(left, right, colour, size=15, opacity=0.3):
    arcs = "".join(f"M{x} {y + (column % 2) * size / 2}q{-size * 0.7} {size / 2} 0 {size}"
                   for column, x in enumerate(range(left, right, int(size * 0.75))) for y in range(-90, 90, size))
    return stroke(arcs, colour, 1.4, opacity=opacity)


def fin(outline, root, colours, rim=None):
    """Its rays and its colours spread from `root`."""
    rays = "".join(straight([root, polar(170, angle, *root)]) for angle in range(0, 360, 11))
    inside = [stroke(rays, darken(colours[0], 0.4), 1.3, opacity=0.35), rim and stroke(outline, rim, 10)]
    return [path(outline, radial(*colours, centre=root, radius=95, absolute=True)), clip(path(outline), inside),
            stroke(outline, darken(rim or colours[0], 0.4), 1.8)]


def eye(x, y, r, iris="#1d5f8a"):
    drawing = [circle(x, y, r, linear("#d5e2f0", WHITE, WHITE), stroke=INK, stroke_width=1.6),
               circle(x + r * 0.16, y, r * 0.72, linear(darken(iris, 0.4), lighten(iris, 0.25))),
               circle(x + r * 0.2, y, r * 0.48, "#0c1020"), circle(x - r * 0.04, y - r * 0.3, r * 0.26, WHITE),
               circle(x + r * 0.48, y + r * 0.3, r * 0.12, WHITE)]
    return Part("eye", (x - r - 2, y - r - 2, x + r + 2, y + r + 2), (x, y), drawing, (BLINK,))


def smile(x, y, width, colour=INK):
    """From the cheek to the lips at (x, y)."""
    return [halo(x - width - 6, y - 1, 13, "#ff5a78", 0.6, ry=9),
            stroke(f"M{x} {y}q{-width * 0.55} {width * 0.36} {-width} {-width * 0.16}", colour, 2.6)]


def gleam(x, y, length, turn=-6):
    return at(x, y, halo(0, 0, length, WHITE, 0.6, ry=length / 4.5), rotate=turn)
