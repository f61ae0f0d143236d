"""The merge event: its pieces, board, ballroom and gift offer."""

from draw import *
from draw.svg import define, element
from generators.kit.treasure import gilt
from generators.merge import heroine
from generators.merge.ballroom import WIDTH, ballroom
from generators.merge.finery import MAIN_PIECES
from generators.merge.materials import PLUM, ROSE, satin
from generators.merge.prizes import coin_pieces, fairy_wand, gift_box, wand_pieces

BALL = "Assets/MergeResources/MergeCinderella/MergeCinderellaLayer.spriteatlas"
COMMON = "Assets/MergeResources/MergeCommon/MergeCommon.spriteatlas"
SCENERY = "SpriteAtlas/MergeScenery"
PIECE = 148

FREE = {"zh": "免费", "en": "FREE", "ja": "無料", "de": "GRATIS", "ru": "ДАРОМ", "pl": "GRATIS", "pt": "GRÁTIS",
        "fr": "GRATUIT", "sp": "GRATIS", "it": "GRATIS", "ko": "무료", "zht": "免費"}


def lifted(drawing):
    return shadow(drawing, dy=3, radius=2, colour="#3a1668", opacity=0.4)


def outline(drawing):
    """A golden rim, to lie behind the drawing."""
    steps = (element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=4),
             element("feColorMatrix", values="0 0 0 0 1  0 0 0 0 0.78  0 0 0 0 0.1  0 0 0 7 -0.2"))
    return group(drawing, filter=define("filter", steps, x="-30%", y="-30%", width="160%", height="160%",
                                        color_interpolation_filters="sRGB"))


def pieces(out):
    kinds = ((BALL, 1001, [piece() for piece in MAIN_PIECES], 3), (COMMON, 101, coin_pieces(), 2),
             (COMMON, 103, wand_pieces(), 2))
    for atlas, merge_id, levels, scale in kinds:
        for level, drawing in enumerate(levels, 1):
            out.sprite(atlas, f"{merge_id}_{level}", PIECE, PIECE, lifted(drawing), centred=True, scale=scale)
            out.sprite(atlas, f"{merge_id}_{level}_outline", PIECE + 12, PIECE + 12, outline(drawing), centred=True,
                       scale=1)


def soap_bubble():
    film = radial((0, "#8fd8ff", 0.14), (0.65, "#5cc4ff", 0.36), (0.88, "#a883ff", 0.66), (1, "#2f9bff", 0.95))
    return (circle(0, 0, 55, film, stroke=WHITE, stroke_width=2)
            + stroke("M-42-16A45 45 0 0 1-16-42", WHITE, 6, opacity=0.9)
            + circle(-4, -45, 3, WHITE) + stroke("M44 14A46 46 0 0 1 20 41", "#ffe3f6", 3.5, opacity=0.9))


def framed(tone):
    """A nine-sliced panel with a gilded rim."""
    return (rect(3, 9, 114, 109, "#2a1048", 30, opacity=0.45) + gilt(rect, 3, 3, 114, 110, r=30)
            + rect(11, 11, 98, 94, linear(tone.dark, tone.base), 23, stroke=tone.line, stroke_width=2.5))


def board(out):
    def tile(light, dark):
        return rect(0, 3, 110, 107, darken(dark, 0.22), 16) + rect(0, 0, 110, 106, linear(light, dark), 16)

    corners = around(4, stroke("M-53-28V-41Q-53-53-41-53H-28", WHITE, 10),
                     stroke("M-53-28V-41Q-53-53-41-53H-28", "#12b5a5", 6))
    sprites = {
        "cell_light": (110, 110, tile("#fffaf2", "#ffeadb")),
        "cell_dark": (110, 110, tile("#fdeaf4", "#f6d3e6")),
        "bubble": (116, 116, at(58, 58, soap_bubble())),
        "select": (120, 120, at(60, 60, corners)),
        "ring": (128, 128, circle(64, 64, 62, radial((0.62, WHITE, 0), (0.88, WHITE, 1), (1, WHITE, 0)))),
        "socket": (96, 96, gilt(circle, 48, 48, 45) + circle(48, 48, 40, radial("#fffaf2", "#f6d3e6"))),
    }
    for name, sprite in sprites.items():
        out.sprite(COMMON, name, *sprite)
    out.sprite(COMMON, "frame", 120, 120, framed(PLUM), slice=42)
    hole = mask(rect(0, 0, 96, 96, WHITE) + blur(rect(8, 8, 80, 80, BLACK, 26), radius=2), rect(0, 0, 96, 96, BLACK))
    out.sprite(COMMON, "spotlight", 96, 96, hole, slice=42)


def scenery(out):
    out.sprite(SCENERY, "ballroom", WIDTH, 1850, ballroom(1850, 930, 110))
    view = rect(4, 4, 552, 352, WHITE, 26)
    out.sprite(SCENERY, "vignette", 560, 360, clip(view, at(0, 0, ballroom(500, 350, 70), scale=560 / WIDTH)),
               rect(4, 4, 552, 352, r=26, stroke=GOLD_DARK, stroke_width=6))
    parts = {"head": (160, 210, heroine.head()), "eyes": (80, 30, heroine.eyes()),
             "happy_eyes": (80, 30, heroine.happy_eyes()),
             "dress": (280, 410, heroine.dress()), "arm": (220, 150, heroine.fan_arm())}
    for name, part in parts.items():
        out.sprite(SCENERY, name, *part, centred=True)


def free_tag(word):
    tag = satin("M-78-24H78L68 0L78 24H-78L-68 0Z", ROSE) + stroke("M-68-18H68M-68 18H68", GOLD, 1.5)
    size = 30 if len(word) < 6 else 25
    return lifted(tag) + text(word, 0, size * 0.36, size, WHITE, family="'M PLUS 2', 'Noto Sans CJK SC'",
                              outline=ROSE.line)


def generate(out):
    pieces(out)
    board(out)
    scenery(out)
    out.sprite(COMMON, "fairy_wand", PIECE, PIECE, lifted(fairy_wand()), centred=True, scale=3)
    out.sprite(COMMON, "gift", PIECE, PIECE, lifted(gift_box()), centred=True)
    out.sprite("SpriteAtlas/CommonResources", "Incon_Cinderella", 72, 72, at(0, 0, lifted(fairy_wand()), scale=0.52),
               centred=True, scale=4)
    for language, word in FREE.items():
        out.sprite("SpriteAtlas/OneAndOneLayer", f"Free_{language}", 168, 64, free_tag(word), centred=True)
