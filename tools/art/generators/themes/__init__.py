"""The moving things of the themes, the click effects, and the theme screen's own pictures."""

from . import click_effects, figures, icons, motifs, screen


def generate(out):
    for name, drawing in motifs.MOTIFS.items():
        out.sprite(motifs.ATLAS, name, motifs.SIDE, motifs.SIDE, drawing, centred=True)
    for atlas, sprites in ((motifs.ATLAS, motifs.lights()), (motifs.ATLAS, figures.sprites()),
                           ("SpriteAtlas/ThemeLayer", icons.sprites()), ("SpriteAtlas/ThemeLayer", screen.sprites())):
        for name, (width, height, drawing) in sprites.items():
            out.sprite(atlas, name, width, height, drawing, centred=True)
    out.clip("Theme/CardClickEff", click_effects.clip_text())
