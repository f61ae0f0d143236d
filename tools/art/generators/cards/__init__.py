"""Card faces and backs.

A face is four sprites laid over one another: the paper, a large picture, the small suit signs and the rank.
Every part is drawn in the card's own coordinates and then cut to the box that the card template expects.
"""

from draw import *

from . import animals, backs, classic, heritage, ocean
from .layout import PAPER_BOX, PICTURE_BOX, RANK_BOX, SIGNS_BOX, SUITS

FACES = (classic.FACE, heritage.FACE, animals.FACE, ocean.FACE)
ICON_CARDS = (("heart", 13), ("spade", 12), ("diamond", 13), ("heart", 12))


def _emit(out, atlas, name, box, drawing):
    x, y, width, height = box
    out.sprite(atlas, name, width, height, at(-x, -y, drawing))


def _emit_face(out, index, face):
    atlas = f"SpriteAtlas/CardSuit_{index}"
    _emit(out, atlas, f"cardFace{index}", PAPER_BOX, face.paper())
    for number, name in enumerate(SUITS, start=1):
        _emit(out, atlas, f"{number}_1", SIGNS_BOX, face.signs(name))
    for rank in range(1, 14):
        _emit(out, atlas, f"NumBlack{rank}", RANK_BOX, face.rank(rank, face.black))
        _emit(out, atlas, f"NumRed{rank}", RANK_BOX, face.rank(rank, face.red))
    for name, picture in face.pictures().items():
        _emit(out, atlas, name, PICTURE_BOX, picture)
    _emit(out, "SpriteAtlas/ThemeLayer", f"CardFace_{index}", PAPER_BOX, face.whole_card(*ICON_CARDS[index]))


def generate(out):
    for index, face in enumerate(FACES):
        _emit_face(out, index, face)
    for index, back in enumerate(backs.BACKS):
        _emit(out, "SpriteAtlas/CardSuitBg", f"cardback_{index}", PAPER_BOX, back())
