"""Made things that several scenes share."""

from draw import *

LAMPLIGHT = "#ffd66e"


def lit_window(x, y, width, height, frame, r=1):
    """Centred on (x, y)."""
    return [
        halo(x, y, height * 1.7, LAMPLIGHT, 0.4),
        rect(x - width / 2, y - height / 2, width, height, linear("#fff2b8", "#ffb43c"), r=r),
        stroke(f"M{x} {y - height / 2}v{height}M{x - width / 2} {y}h{width}", frame, width * 0.09)]


def arch(x, y, width, height, fill, **attributes):
    """A round-headed opening that stands on (x, y)."""
    r = width / 2
    return path(f"M{num(x - r)} {num(y)}v{num(r - height)}a{num(r)} {num(r)} 0 0 1 {num(width)} 0V{num(y)}Z", fill,
                **attributes)


def cottage(x, y, size, wall, roof, flip=False):
    """A house with lit windows, whose gable end is `size` wide."""
    boards = [line(-50, level, 125, level, darken(wall, 0.35), 1, opacity=0.5) for level in range(-58, 0, 10)]
    drawing = [
        halo(30, 4, 150, LAMPLIGHT, 0.4, ry=30),
        rect(48, -66, 78, 66, darken(wall, 0.3)),
        polygon([(-50, 0), (-50, -66), (0, -116), (50, -66), (50, 0)], shaded(wall, 0.12)), boards,
        polygon([(0, -122), (84, -122), (138, -60), (58, -60)], shaded(roof, 0.08), stroke=roof, stroke_width=7),
        stroke("M-58-60L0-120L58-60", roof, 12),
        rect(62, -142, 18, 34, darken(wall, 0.4)),
        rect(58, -147, 26, 9, roof, r=4),
        arch(-21, 0, 24, 46, darken(wall, 0.55)),
        lit_window(21, -34, 24, 26, wall),
        lit_window(0, -80, 18, 18, wall, r=9),
        lit_window(90, -32, 26, 22, wall), [halo(74 + i * 9, -162 - i * 22, 16 + i * 6, WHITE, 0.3) for i in range(4)]]
    return at(x, y, drawing, scale=size / 100, flip=flip)


def sailing_boat(x, y, size, hull="#c9402f", sail=WHITE):
    return at(x, y, halo(0, 6, 60, "#0a2a50", 0.3, ry=7), line(0, -8, 0, -104, "#4a3428", 2),
              path("M4-100Q40-56 42-16H4Z", across(sail, darken(sail, 0.14))),
              path("M-4-88Q-16-46-40-16H-4Z", darken(sail, 0.08)), path("M-46-10H50Q42 4 30 5H-32Z", shaded(hull)),
              path("M0-104l16 4-16 5Z", hull), scale=size / 100)


def balloon(x, y, size, first, second):
    """A hot-air balloon whose envelope is `size` wide about (x, y)."""
    def gore(k, fill):
        return path(
            f"M0-52C{k * 42}-52 {k * 58}-14 {k * 46} 14C{k * 38} 34 {k * 18} 48 {k * 11} 62H{-k * 11}"
            f"C{-k * 18} 48 {-k * 38} 34 {-k * 46} 14C{-k * 58}-14 {-k * 42}-52 0-52Z", fill)

    light = radial((0, WHITE, 0.4), (0.45, WHITE, 0), (0.55, "#30104a", 0), (1, "#30104a", 0.45), centre=(0.34, 0.3),
                   radius=0.8)
    return at(x, y, stroke("M-10 62L-7 78M10 62L7 78", "#4a3428", 1), halo(0, 66, 12, LAMPLIGHT, 0.9),
              [gore(k, second if i % 2 else first) for i, k in enumerate((1, 0.84, 0.56, 0.2))], gore(1, light),
              rect(-12, 59, 24, 5, darken(first, 0.3), r=2), path("M-9 77H9L7 90H-7Z",
                                                                  shaded("#a06a34")), scale=size / 100)
