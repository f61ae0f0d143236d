"""The kit: the frames, controls and icons that every screen is made from."""

from generators.kit import controls, icons, lights, panels, treasure


def generate(out):
    for module in (panels, controls, lights, treasure, icons):
        for name, svg in module.sprites().items():
            out.svg("SpriteAtlas/Kit", name, svg)
