"""The kit's colours, each in the shades that model it."""

from typing import NamedTuple


class Tone(NamedTuple):
    """The four shades of a moulded, glossy thing."""

    light: str
    base: str
    dark: str
    line: str


GREEN = Tone("#8ce85a", "#2fb135", "#1b7d27", "#135f1d")
AMBER = Tone("#ffd54f", "#ff9214", "#bd5f06", "#934703")
RED = Tone("#ff6a70", "#d7263d", "#9c1429", "#7a0d1f")
BLUE = Tone("#62c8ff", "#2378e0", "#164fa3", "#103b80")
PURPLE = Tone("#c98bff", "#8240dd", "#5724a3", "#421a80")
TEAL = Tone("#58e6d2", "#12a3a5", "#0a6f78", "#07545e")
GREY = Tone("#d3d7de", "#9aa1ae", "#6c7382", "#555b69")
GOLD = Tone("#ffe27a", "#f0a11e", "#b4690e", "#8f4e08")
WOOD = Tone("#c9803f", "#97511f", "#6b3412", "#4a220b")

ACCENTS = {"red": RED, "green": GREEN, "amber": AMBER, "blue": BLUE, "purple": PURPLE, "teal": TEAL, "grey": GREY}

SHINE = "#fff6c4"
