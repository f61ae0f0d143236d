"""Soft effects. Filters cost time in proportion to their area: on large pictures prefer `halo` and gradients."""

from draw.colour import BLACK, WHITE, radial
from draw.shapes import ellipse
from draw.svg import define, element, group


def _filtered(children, *steps):
    effect = define("filter", steps, x="-50%", y="-50%", width="200%", height="200%",
                    color_interpolation_filters="sRGB")
    return group(*children, filter=effect)


def blur(*children, radius=4):
    return _filtered(children, element("feGaussianBlur", stdDeviation=radius))


def shadow(*children, dx=0, dy=3, radius=3, colour=BLACK, opacity=0.35):
    """A drawing over its own soft shadow."""
    return _filtered(
        children,
        element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=radius),
        element("feOffset", dx=dx, dy=dy, result="shape"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="shape", operator="in"),
        element("feMerge", element("feMergeNode"), element("feMergeNode", **{"in": "SourceGraphic"})))


def glow(*children, radius=6, colour=WHITE, opacity=0.9):
    return shadow(*children, dy=0, radius=radius, colour=colour, opacity=opacity)


def halo(x, y, r, colour=WHITE, opacity=0.6, ry=None):
    """A round patch of light or shade that fades to nothing, without a filter."""
    fade = radial((0, colour, opacity), (0.35, colour, opacity * 0.6), (0.7, colour, opacity * 0.16), (1, colour, 0))
    return ellipse(x, y, r, ry or r, fade)


def clip(outline, *children):
    """Shows a drawing only inside `outline`: one or more plain shapes, not groups."""
    return group(*children, clip_path=define("clipPath", outline))


def mask(lightness, *children):
    """Shows a drawing where `lightness` is white."""
    return group(*children, mask=define("mask", lightness))


def pattern(width, height, *children, rotate=0):
    """A fill that repeats a tile."""
    return define("pattern", children, width=width, height=height, patternUnits="userSpaceOnUse",
                  patternTransform=f"rotate({rotate})" if rotate else None)
