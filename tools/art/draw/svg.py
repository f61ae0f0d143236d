"""Elements, groups and documents."""

import hashlib
import re

_definitions = {}


def num(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def flatten(drawing):
    if isinstance(drawing, str):
        return drawing
    return "".join(flatten(part) for part in drawing if part)


def element(tag, *children, **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{num(value)}"' for key, value in attributes.items()
                     if value is not None)
    return f"<{tag}{listed}>{flatten(children)}</{tag}>" if children else f"<{tag}{listed}/>"


def define(tag, *children, **attributes):
    """Returns a `url(#id)` for a definition; a document includes just those that it refers to."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Puts a drawing's origin at (x, y). `scale` is a number or a pair; `flip` swaps left and right."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({num(x)} {num(y)})"
    if rotate:
        transform += f" rotate({num(rotate)})"
    if flip or (sx, sy) != (1, 1):
        transform += f" scale({num(-sx if flip else sx)} {num(sy)})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children, x=0):
    """A drawing and its reflection in the vertical line through x."""
    half = flatten(children)
    return half + at(2 * x, 0, half, flip=True)


def around(count, *children, start=0):
    """Copies of a drawing, turned evenly about the origin."""
    one = flatten(children)
    return "".join(at(0, 0, one, rotate=start + 360 * i / count) for i in range(count))


def _used_definitions(markup, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{10})\)", markup):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(width, height, body, slice=None, scale=None, centred=False):
    """`slice` is the nine-slice borders: one number, or (left, top, right, bottom)."""
    markup = flatten(body)
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    borders = (slice,) * 4 if isinstance(slice, (int, float)) else slice
    return element("svg", element("defs", _used_definitions(markup, {}).values()), markup,
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=" ".join(map(num, (left, top, width, height))), data_scale=scale,
                   data_slice=borders and " ".join(map(num, borders)))
