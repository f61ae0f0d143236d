"""Whole cards about the origin, for pictures that show cards."""

from draw import *
from generators.cards import FACES, backs

SIZE = (112, 164)


def face(suit_name, rank):
    return at(-52, -78, FACES[0].whole_card(suit_name, rank))


def back():
    return at(-52, -78, backs.royal_blue())
