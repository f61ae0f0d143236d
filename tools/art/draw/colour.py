"""The game's palette, colour mixing and gradients."""

from draw.svg import define, element

FELT, FELT_DARK = "#23a062", "#0a4a2c"
PANEL, PANEL_DARK = "#fffaea", "#ffebc2"
GOLD, GOLD_DARK, GOLD_EDGE = "#ffe27a", "#f0a11e", "#a9631a"
RED, INK, WHITE, BLACK = "#d7263d", "#1d2433", "#ffffff", "#000000"


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount=0.5):
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighten(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darken(colour, amount=0.3):
    """Shades lean to violet, as plain black makes them muddy."""
    return mix(colour, "#140a28", amount)


def _stops(stops):
    """A stop is a colour, (colour, opacity) or (offset, colour[, opacity]); without offsets they are spread evenly."""
    for index, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else stop
        offset, colour, *opacity = (index / (len(stops) - 1), *stop) if isinstance(stop[0], str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """Top to bottom by default. Points are fractions of the shape's box, or drawing units if `absolute`."""
    return define("linearGradient", list(_stops(stops)), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def across(*stops):
    """A gradient from left to right."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", list(_stops(stops)), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def shaded(colour, amount=0.25):
    """A colour lit from above."""
    return linear(lighten(colour, amount), colour, darken(colour, amount))


def rounded(colour, amount=0.35):
    """A colour on a ball lit from the upper left."""
    return radial(lighten(colour, amount * 1.3), colour, darken(colour, amount), centre=(0.36, 0.3), radius=0.78)
