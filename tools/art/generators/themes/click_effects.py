"""One clip holds every click effect twice: as it plays on a card, and with a tapping finger for the preview."""

from .motifs import ATLAS

# Name: the colour of its flash, and what flies out.
EFFECTS = {
    "green": ("#7cf05a", ("leaf", "leaf_lime")),
    "red": ("#ff4a64", ("heart",)),
    "candies": ("#ff9ae0", ("sweet_red", "lollipop", "sweet_blue", "sweet_green")),
    "wood": ("#e8b068", ("wood_chip", "log_slice", "wood_chip")),
    "yellow": ("#ffd83a", ("star",)),
    "sakura": ("#ffb3d0", ("blossom", "petal")),
    "snowflake": ("#9adcff", ("snowflake",)),
}
TAP_AT = 0.45

FINGER = f"""  finger opacity 1
  finger move 0:26,-34 {TAP_AT}:0,0 0.6:0,0 1.1:26,-34
  finger scale 0:1 0.3:1 {TAP_AT}:0.84 0.7:1"""


def _burst(name, colour, start):
    return f"""  ring color 0:{colour}
  ring opacity {start}:0 {start + 0.03:g}:1 {start + 0.45:g}:0
  ring scale {start}:0.2 {start + 0.45:g}:1.5:OutCubic
  {name} burst 11 at={start}
  glints burst 7 at={start}"""


def clip_text():
    lines = [f"atlas {ATLAS}", "size 240,240", "part ring ring opacity=0",
             "emitter glints glint life=0.4..0.7 speed=200..460 drag=4 size=0.25..0.5 grow=1,1,0"]
    lines += [f"emitter {name} {','.join(sprites)} radius=8..20 life=0.65..0.9 speed=220..480 drag=4.5 gravity=0,-150"
              " size=0.45..0.75 grow=0.4,1,1,0.8 fade=1,1,1,0 turn=-40..40 spin=-160..160"
              for name, (_, sprites) in EFFECTS.items()]
    lines.append("part finger SpriteAtlas/Kit/hand pivot=0.4,0.94 scale=0.7 rotate=20 opacity=0")
    for name, (colour, _) in EFFECTS.items():
        lines += [f"anim {name} 0.9", _burst(name, colour, 0),
                  f"anim {name}_finger 1.5", _burst(name, colour, TAP_AT), FINGER]
    return "\n".join(lines) + "\n"
