"""The animals of the three aquariums: a sprite for each moving part, and a clip that puts them together."""

from . import drifters, fishes

ANIMALS = (fishes.clownfish, fishes.blue_tang, fishes.butterflyfish, fishes.angelfish, fishes.parrotfish,
           fishes.veiltail, fishes.pufferfish, fishes.lanternfish, drifters.turtle, drifters.seahorse,
           drifters.jellyfish, drifters.shoal)


def generate(out):
    for animal in ANIMALS:
        animal().emit(out, animal.__name__)
