"""Where things lie on a card, from its top left corner, and what all faces have in common."""

from draw import *

WIDTH, HEIGHT, CORNER = 104, 156, 9
MIDDLE = WIDTH / 2
PAPER_BOX = (-4, -4, 112, 164)  # With room for the shadow.
RANK_BOX = (0, 0, 60, 48)
SIGNS_BOX = (0, 0, 104, 72)
PICTURE_BOX = (0, 44, 104, 112)

SUITS = ("club", "heart", "spade", "diamond")
RED_SUITS = ("heart", "diamond")
JACK, QUEEN, KING = 11, 12, 13
LETTERS = {1: "A", JACK: "J", QUEEN: "Q", KING: "K"}


def inset(margin, fill="none", **attributes):
    """The card's outline, moved inwards."""
    return rect(margin, margin, WIDTH - 2 * margin, HEIGHT - 2 * margin, fill, r=max(CORNER - margin * 0.7, 2),
                **attributes)


def blank(fill, edge="#9aa0a8"):
    return [
        at(0, 0.5, blur(inset(0, BLACK, opacity=0.45), radius=1.5)),
        inset(0.4, fill, stroke=edge, stroke_width=0.8)]


def label(rank):
    return LETTERS.get(rank, str(rank))


class Face:
    """A style of card face. Figures are drawn from the top middle of the picture's box, 112 high."""

    black, red = INK, RED
    font, font_size, ten_squeeze = FONT, 42, 0.92
    descending = (QUEEN, )  # Letters that reach below the line are set smaller and higher.
    margin = 3  # Figures end this far from the card's edge.
    figures = {}

    def paper(self):
        return blank(linear(WHITE, (0.6, "#fdfcf9"), "#efece4"))

    def colour(self, name):
        return self.red if name in RED_SUITS else self.black

    def rank(self, rank, colour):
        squeeze, spacing = (self.ten_squeeze, -2.5) if rank == 10 else (1, None)
        size, baseline = (self.font_size * 0.88, 34) if rank in self.descending else (self.font_size, 38)
        letters = text(label(rank), 0, 0, size, colour, anchor="start", family=self.font, letter_spacing=spacing)
        left = 5 if rank == 10 else 13 if rank == JACK and JACK in self.descending else 7
        return at(left, baseline, letters, scale=(squeeze, 1))

    def small_suit(self, name, x, y, size):
        return suit(name, x, y, size, self.colour(name))

    def signs(self, name):
        """One sign shows in a column and the other in the fan of three, where a figure would not tell the suit."""
        return [self.small_suit(name, 82, 23, 31), self.small_suit(name, 16, 57, 18)]

    def large_suit(self, name):
        """Drawn 100 high about the origin."""
        colour = self.colour(name)
        outline = path(SUIT_PATHS[name], linear(lighten(colour, 0.16), colour, darken(colour, 0.15)))
        return [outline, clip(outline, halo(-20, -24, 36, WHITE, 0.26))]

    def court(self, figure):
        return clip(inset(self.margin), at(MIDDLE, PICTURE_BOX[1], figure))

    def pictures(self):
        suits = {
            str(number): at(MIDDLE, 107, self.large_suit(name), scale=0.76)
            for number, name in enumerate(SUITS, 1)}
        return suits | {str(rank): self.court(figure()) for rank, figure in self.figures.items()}

    def picture_name(self, name, rank):
        return str(rank if rank >= JACK else SUITS.index(name) + 1)

    def whole_card(self, name, rank):
        picture = self.pictures()[self.picture_name(name, rank)]
        return [self.paper(), picture, self.signs(name), self.rank(rank, self.colour(name))]
