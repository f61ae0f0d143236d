"""The four rule pages: small tables on which a hand shows the rule, over and over."""

from typing import NamedTuple

from draw import *

from . import cards

ATLAS = "SpriteAtlas/HowToPlay"
WIDTH, HEIGHT = 560, 420
FACE_STEP, BACK_STEP = 46, 18
COLUMN_TOP = 90
MOVE_SECONDS, REST_SECONDS = 1.7, 1.3


class Move(NamedTuple):
    """A run of cards, and where its first card is dragged from and to."""

    run: list
    start: tuple
    end: tuple


def column(x, *names, top=COLUMN_TOP):
    """Gives the placed cards, and the place of the next one."""
    placed, y = [], top
    for name in names:
        placed.append((name, x, y))
        y -= BACK_STEP if name == "back" else FACE_STEP
    return placed, (x, y)


def foundations():
    piles = [(name, -192 + 128 * i, 104) for i, name in enumerate(("spade_1", "heart_1", "club_1", "slot_A"))]
    row = [("heart_13", 192, -104), ("dots", 64, -104)]
    return piles + row, [Move([f"heart_{rank}"], (x, -104), (-64, 104)) for rank, x in ((2, -192), (3, -64))]


def empty_column():
    left, king = column(-156, "back", "back", "back", "back", "back")
    right, _ = column(156, "back", "back", "club_10", "diamond_9", "club_8", "heart_7")
    return left + right + [("slot_K", 0, COLUMN_TOP)], [Move(["spade_13"], king, (0, COLUMN_TOP))]


def alternating():
    left, eight = column(-156, "back", "back")
    middle, (x, y) = column(0, "back", "spade_10", "diamond_9")
    right, seven = column(156, "back", "back", "back")
    return left + middle + right, [Move(["club_8"], eight, (x, y)), Move(["heart_7"], seven, (x, y - FACE_STEP))]


def whole_run():
    left, run = column(-110, "back", "back")
    right, end = column(110, "diamond_11", "spade_10")
    return left + right, [Move(["diamond_9", "club_8", "heart_7"], run, end)]


def _move_lines(name, move, begin):
    (x, y), (to_x, to_y) = move.start, move.end
    way = f"{to_x - x},{to_y - y}"
    parts = [f"part {name} at={x},{y} in=moving"]
    parts += [f"part {name}_{i} {card} in={name} at=0,{-FACE_STEP * i}" for i, card in enumerate(move.run)]
    grip = 12 if len(move.run) > 1 else -50  # a run is held by the strip of its first card
    parts += [f"part {name}_hand SpriteAtlas/Kit/hand in=table at={x + 28},{y + grip} scale=0.75 opacity=0"]

    def keys(*pairs):
        return " ".join(f"{begin + time:.2f}:{value}" for time, value in pairs)

    return parts, [f"{name},{name}_hand move {keys((0.65, '0,0'), (1.35, way))}",
                   f"{name} scale {keys((0.45, 1), (0.65, 1.08), (1.35, 1.08), (1.5, 1))}",
                   f"{name}_hand scale {keys((0.25, 1.25), (0.5, 1))}",
                   f"{name}_hand opacity {keys((0.1, 0), (0.35, 1), (1.45, 1), (1.7, 0))}"]


def page_clip(still, moves, zoom):
    seconds = MOVE_SECONDS * len(moves) + REST_SECONDS
    parts = [f"part table scale={zoom}",
             *(f"part still{i} {name} in=table at={x},{y}" for i, (name, x, y) in enumerate(still)),
             "part moving in=table"]
    motions = [f"moving opacity 0:0 0.15:1 {seconds - 0.25:.2f}:1 {seconds:.2f}:0"]
    for i, move in enumerate(moves):
        more_parts, more_motions = _move_lines(f"run{i}", move, i * MOVE_SECONDS)
        parts += more_parts
        motions += more_motions
    return "\n".join([f"atlas {ATLAS}", f"size {WIDTH},{HEIGHT}", *parts, f"anim loop {seconds:.2f}",
                      *("  " + motion for motion in motions), ""])


def picture(name):
    kind, _, rank = name.partition("_")
    if kind == "back":
        return cards.back()
    if kind == "dots":
        return [circle(x, 0, 6, WHITE, opacity=0.8) for x in (-20, 0, 20)]
    if kind == "slot":
        return [rect(-51, -77, 102, 154, "#ffffff1c", 10, stroke="#ffffff80", stroke_width=2.5),
                text(rank, 0, 20, 56, WHITE, opacity=0.45)]
    return cards.face(kind, int(rank))


def emit(out):
    names = set()
    pages = ((foundations, 1), (empty_column, 1.14), (alternating, 1.14), (whole_run, 1.14))
    for number, (page, zoom) in enumerate(pages, start=1):
        still, moves = page()
        names.update(name for name, _, _ in still)
        names.update(name for move in moves for name in move.run)
        out.clip(f"Popups/rule_{number}", page_clip(still, moves, zoom))
    for name in sorted(names):
        out.sprite(ATLAS, name, *cards.SIZE, picture(name), centred=True, scale=2.5)
    felt = radial(FELT, mix(FELT, FELT_DARK, 0.75), centre=(0.5, 0.4), radius=0.8)
    out.sprite(ATLAS, "felt", WIDTH + 8, HEIGHT + 8,
               rect(2, 2, WIDTH + 4, HEIGHT + 4, felt, 22, stroke=FELT_DARK, stroke_width=4))
