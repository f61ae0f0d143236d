"""The ground of the map: one block of stations high, and seamless from top to bottom."""

from typing import Callable, NamedTuple

from generators.backgrounds.festivals import NIGHT, gravestone, present, pumpkin

from .postcard import *

BLOCK = 950
# Where things stand, clear of the road and the postcards: x, y of the foot, height.
TREES = ((30, 120, 130), (130, 70, 110), (96, 215, 120), (14, 270, 110), (745, 400, 110), (752, 640, 120),
         (22, 830, 125),
         (120, 900, 120), (40, 965, 110), (262, 590, 120), (745, 750, 90))
TRINKETS = ((236, 650), (330, 660), (186, 170), (190, 860), (610, 385), (26, 560))


class Season(NamedTuple):
    soil: str
    patch: str
    blade: str
    tree: Callable
    trinket: Callable
    speck: Callable


def _summer_tree(rng, x, y, height):
    if rng.random() < 0.4:
        return [halo(x, y, height * 0.4, BLACK, 0.25, ry=9), pine(x, y, height * 1.1, "#23884f")]
    return tree(rng, x, y, height, rng.choice(("#2f9a44", "#48a838", "#2f9a44", "#f59ac0")))


def _summer_trinket(rng, x, y, turn):
    if turn % 2:
        return [rock(rng, x, y, 46, "#a0a8b8"), tuft(rng, x + 22, y + 6, 20, "#3f9a3c")]
    return [halo(x, y, 44, BLACK, 0.25, ry=9), foliage(rng, x, y - 16, 32, 22, "#2f9a44"),
            [blossom(x + dx, y - dy, 6.5, "#ff8fb0") for dx, dy in ((-16, 14), (2, 26), (16, 12))]]


def _haunted_tree(rng, x, y, height):
    return [halo(x, y, height * 0.35, BLACK, 0.4, ry=9), branches(rng, x, y, height * 0.36, 0, height * 0.12, NIGHT, 4)]


def _haunted_trinket(rng, x, y, turn):
    return gravestone(x, y, 50, rng.uniform(-9, 9)) if turn % 2 else pumpkin(x, y, 50, rng.uniform(-8, 8))


def _winter_tree(rng, x, y, height):
    return [halo(x, y, height * 0.42, "#34509a", 0.35, ry=11), pine(x, y, height * 1.15, "#1f7064", WHITE)]


def _winter_trinket(rng, x, y, turn):
    if turn % 2:
        return rock(rng, x, y, 46, "#a8bce0")
    return present(x, y, 44, rng.choice((RED, "#2f7fe0", "#2fa058")), GOLD)


SUMMER = Season("#7ccb52", "#b4e868", "#4fa83c", _summer_tree, _summer_trinket,
                lambda rng, x, y: blossom(x, y, 6, rng.choice((WHITE, "#ffe060", "#ffb0d0")), "#f09a20"))
HAUNTED = Season("#4a3080", "#7a4aa8", "#2f1c58", _haunted_tree, _haunted_trinket,
                 lambda rng, x, y: [halo(x, y, 13, "#b8ff7a", 0.5), circle(x, y, 2.4, "#e8ffc8")])
WINTER = Season("#c4dcf7", WHITE, "#9ab8e0", _winter_tree, _winter_trinket,
                lambda rng, x, y: sparkle(x, y, rng.uniform(5, 9)))


def tile(rng, season):
    def patch(x, y):
        outline = [polar(rng.uniform(60, 110), angle) for angle in range(0, 360, 45)]
        return at(x, y, blob(outline, linear((season.patch, 0.55), (season.patch, 0.05))), scale=(1.5, 0.7))

    scenery = flatten([
        [halo(x, y, 200, season.blade, 0.35, ry=120) for x, y in scatter(rng, 9, 0, BLOCK)],
        [patch(x, y) for x, y in scatter(rng, 16, 0, BLOCK)],
        [tuft(rng, x, y, rng.uniform(11, 18), season.blade) for x, y in scatter(rng, 70, 0, BLOCK)],
        [season.speck(rng, x, y) for x, y in scatter(rng, 60, 0, BLOCK)]])
    things = flatten([
        [season.trinket(rng, x, y, turn) for turn, (x, y) in enumerate(TRINKETS)],
        [season.tree(rng, *spot) for spot in sorted(TREES, key=lambda spot: spot[1])]])
    # What crosses the top or the bottom comes back in at the other edge.
    return [rect(0, 0, WIDTH, BLOCK, season.soil),
            [at(0, shift, layer) for layer in (scenery, things) for shift in (-BLOCK, 0, BLOCK)]]
