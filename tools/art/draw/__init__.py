"""The drawing library that all generators share.

A drawing is a string of SVG, or any nesting of lists of them; y points down and angles are degrees, clockwise.
Keyword arguments become attributes (`stroke_width=2`). Gradients, filters and clips bring their own definitions.
"""

from draw.colour import *
from draw.effects import *
from draw.shapes import *
from draw.suits import *
from draw.svg import *
