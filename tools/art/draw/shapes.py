"""Shapes take their geometry, then a fill, then any attributes. Outlines have round joins and caps."""

import math
from html import escape

from draw.svg import element, num

FONT = "'M PLUS 2'"


def _shape(tag, fill, attributes, **geometry):
    rounding = {"stroke_linejoin": "round", "stroke_linecap": "round"} if attributes.get("stroke") else {}
    return element(tag, **geometry, fill=fill, **(rounding | attributes))


def rect(x, y, width, height, fill="none", r=None, **attributes):
    return _shape("rect", fill, attributes, x=x, y=y, width=width, height=height, rx=r)


def circle(x, y, r, fill="none", **attributes):
    return _shape("circle", fill, attributes, cx=x, cy=y, r=r)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return _shape("ellipse", fill, attributes, cx=x, cy=y, rx=rx, ry=ry)


def path(d, fill="none", **attributes):
    return _shape("path", fill, attributes, d=d)


def stroke(d, colour, width, **attributes):
    """A path drawn with a pen."""
    return path(d, stroke=colour, stroke_width=width, **attributes)


def line(x1, y1, x2, y2, colour, width, **attributes):
    return stroke(straight([(x1, y1), (x2, y2)]), colour, width, **attributes)


def _pair(point):
    return f"{num(point[0])} {num(point[1])}"


def straight(points, closed=False):
    """Path data of straight lines through the points."""
    return "M" + "L".join(map(_pair, points)) + ("Z" if closed else "")


def smooth(points, closed=False, tension=1):
    """Path data of a smooth curve through the points."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = "M" + _pair(points[0])
    for before, start, end, after in zip(ring, ring[1:], ring[2:], ring[3:]):
        leave = [start[i] + (end[i] - before[i]) * tension / 6 for i in (0, 1)]
        arrive = [end[i] - (after[i] - start[i]) * tension / 6 for i in (0, 1)]
        d += f"C{_pair(leave)} {_pair(arrive)} {_pair(end)}"
    return d + ("Z" if closed else "")


def polygon(points, fill="none", **attributes):
    return path(straight(points, closed=True), fill, **attributes)


def blob(points, fill="none", **attributes):
    """A smooth closed shape through the points."""
    return path(smooth(points, closed=True), fill, **attributes)


def polar(r, degrees, x=0, y=0):
    """The point at a distance from (x, y), with 0 degrees straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def star(x, y, r, fill="none", points=5, inner=0.5, **attributes):
    corners = (polar(r * inner if i % 2 else r, 180 * i / points, x, y) for i in range(2 * points))
    return polygon(corners, fill, **attributes)


def sparkle(x, y, r, fill="#ffffff", **attributes):
    """A four-pointed glint."""
    sides = "".join(f"Q{_pair(polar(r * 0.14, a - 45, x, y))} {_pair(polar(r, a, x, y))}" for a in (90, 180, 270, 360))
    return path(f"M{_pair((x, y - r))}{sides}Z", fill, **attributes)


def text(words, x, y, size, fill, anchor="middle", weight=800, family=FONT, outline=None, outline_width=4,
         **attributes):
    """y is the baseline."""
    def layer(**paint):
        return element("text", escape(words), x=x, y=y, font_size=size, font_family=family, font_weight=weight,
                       text_anchor=anchor, **paint, **attributes)

    edge = layer(fill=outline, stroke=outline, stroke_width=outline_width, stroke_linejoin="round") if outline else ""
    return edge + layer(fill=fill)
