"""The popups of the table: the win, the wand offer, the menu and the rule pages."""

from . import menu, rules, win


def generate(out):
    for part in (menu, rules, win):
        part.emit(out)
