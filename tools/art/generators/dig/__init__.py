"""The treasure dig: its site, stones that crack under a pickaxe, the eight treasures, the extension's clock,
the announcement, the help's pictures and the clips that move them."""

from draw import *
from generators.cards import FACES
from generators.dig import site
from generators.dig.treasures import TREASURES, gold_coin
from generators.kit.tones import GOLD, RED
from generators.kit.treasure import chest_open, heap, METAL

ATLAS = "SpriteAtlas/ActivityTreasureDigging"

STONE_CLIP = """\
atlas SpriteAtlas/ActivityTreasureDigging
size 100,100
part stone stone2
part left chunk_left opacity=0
part right chunk_right opacity=0
part flash SpriteAtlas/Kit/glow color=#fff2c0 scale=1.4 blend=add opacity=0
part pick pickaxe at=46,-26 scale=0.8 pivot=0.2,0.2 rotate=120 opacity=0
emitter chips shard at=0,0 life=0.4..0.7 speed=160..380 angle=20..160 gravity=0,-900 size=0.7..1.3 turn=0..360 \
spin=-400..400
emitter dust SpriteAtlas/Kit/glow color=#c8a878 life=0.5..0.8 speed=20..70 size=0.25..0.45 grow=0.6,1.4 fade=0.6,0

anim play 0.6
  pick opacity 0:1 0.4:1 0.5:0
  pick rotate 0:-55 0.14:0:InQuad 0.3:-18 0.5:-30
  stone opacity 0:1 0.15:1 0.16:0
  stone x 0:0 0.14:0 0.15:-3
  left,right opacity 0:0 0.15:0 0.16:1 0.45:1 0.6:0
  left move 0.15:0,0 0.6:-22,-40:InQuad
  right move 0.15:0,0 0.6:22,-44:InQuad
  left rotate 0.15:0 0.6:24
  right rotate 0.15:0 0.6:-20
  flash opacity 0:0 0.14:0 0.18:0.45 0.4:0
  chips burst 9 at=0.15
  dust burst 6 at=0.16
anim play2 0.5
  stone opacity 0:1 0.2:1 0.21:0
  stone rotate 0:0 0.05:-5 0.1:5 0.15:-4 0.2:0
  left,right opacity 0:0 0.2:0 0.21:1 0.5:0
  left move 0.2:0,0 0.5:-18,-34:InQuad
  right move 0.2:0,0 0.5:18,-36:InQuad
  chips burst 6 at=0.2
  dust burst 5 at=0.2
"""

LEVEL_UP_CLIP = """\
atlas SpriteAtlas/Kit
size 100,100
part flash glow color=#ffe27a blend=add opacity=0 scale=0.8
part ring glow color=#9ef0e0 blend=add opacity=0 scale=0.4
emitter stars star life=0.4..0.7 speed=60..160 drag=3 size=0.08..0.16 spin=-200..200
emitter dust SpriteAtlas/ActivityTreasureDigging/shard life=0.4..0.6 speed=40..120 gravity=0,-300 size=0.5..0.9
"""
for index, (delay, colour) in enumerate(((0, "#ffe27a"), (0.08, "#9ef0e0"), (0.16, "#ffd0a0"), (0.24, "#ffffff"),
                                         (0.32, "#ffe27a")), start=1):
    LEVEL_UP_CLIP += f"""anim play{index} 0.9
  flash opacity {delay}:0 {delay + 0.1}:1 {delay + 0.5}:0
  flash color 0:{colour}
  ring scale {delay}:0.4 {delay + 0.5}:1.3:OutQuad
  ring opacity {delay}:0 {delay + 0.05}:0.9 {delay + 0.5}:0
  stars burst 5 at={delay + 0.05}
  dust burst 4 at={delay}
"""

CLOCK_CLIP = """\
atlas SpriteAtlas/ActivityTreasureDigging
size 220,220
part glow SpriteAtlas/Kit/glow color=#ffe27a blend=add opacity=0 scale=2
part body clock_body
part long clock_long pivot=0.5,0.1 at=0,10
part short clock_short pivot=0.5,0.1 at=0,10 rotate=-120
emitter sparks SpriteAtlas/Kit/sparkle life=0.5..0.9 speed=120..300 drag=3 size=0.4..0.8

anim idle 2
  body rotate 0:0 0.1:-4 0.2:4 0.3:-3 0.4:0 2:0
  long rotate 0:0 2:-30 ease=Linear
anim play 1
  long spin -2
  short spin -0.5
  body scale 0:1 0.2:1.15:OutBack 1:1
  glow opacity 0:0 0.2:0.9 1:0
  sparks burst 14 at=0.1
"""

CLOSING_CLIP = """\
atlas SpriteAtlas/Kit
size 700,700
part rays rays scale=2.4 opacity=0 color=#ffe27a
part flash glow color=#fff2c0 blend=add opacity=0 scale=4
emitter stars star life=0.8..1.4 speed=200..520 drag=2.5 size=0.2..0.4 spin=-200..200 colors=#ffe27a,#9ef0e0,#ffffff
emitter glints sparkle radius=120..300 life=0.8..1.4 speed=4..14 size=0.5..1 grow=0,1,0 fade=1,1

anim open 2.5
  rays opacity 0:0 0.3:0.7 2.5:0.5
  rays spin 0.15
  flash opacity 0:0 0.15:1 0.8:0
  stars burst 30 at=0.05
  glints emit 6
"""

# The prize given up is crossed out with a jolt.
NO_SIGN_CLIP = """\
atlas SpriteAtlas/ActivityTreasureDigging
size 130,130
part flash SpriteAtlas/Kit/glow color=#ff7a7a blend=add opacity=0 scale=0.8
part sign no_sign

anim play 0.7
  flash opacity 0:0 0.12:0.85 0.7:0
  flash scale 0:0.8 0.7:2:OutQuad
  sign rotate 0:-30 0.3:8:OutBack 0.45:-4 0.7:0
"""

ICON_CLIP = """\
atlas SpriteAtlas/ActivityTreasureDigging
size 128,128
part glow SpriteAtlas/Kit/glow color=#ffe27a blend=add opacity=0.5 at=-6,-14 scale=0.9
part stone icon_stone at=-6,-18 scale=0.9
part gem icon_gem at=-8,-10
part pick pickaxe at=50,-30 scale=0.6 pivot=0.2,0.2 rotate=80
emitter chips shard at=-4,-2 life=0.3..0.5 speed=80..180 angle=40..140 gravity=0,-600 size=0.5..0.8

anim idle 2
  pick rotate 0:0 0.5:-30:InOutSine 0.62:8:InQuad 0.8:0 2:0
  stone scale 0:1 0.6:1 0.64:0.96 0.72:1
  glow opacity 0:0.4 0.62:0.4 0.7:0.9 1.2:0.4
  chips burst 4 at=0.62
"""


def clock_body():
    bells = [at(x, -74, path("M-26 10Q-26-20 0-22Q26-20 26 10Z", linear(RED.light, RED.base), stroke=RED.line,
                             stroke_width=3), rotate=turn) for x, turn in ((-52, -30), (52, 30))]
    legs = stroke("M-44 70L-60 92M44 70L60 92", GOLD.dark, 9)
    case = circle(0, 10, 78, linear(RED.light, RED.base, RED.dark), stroke=RED.line, stroke_width=4)
    face = circle(0, 10, 62, radial(WHITE, "#eef4ff", "#cfdcef"), stroke=GOLD.dark, stroke_width=4)
    marks = [at(0, 10, stroke("M0-54V-44" if i % 3 else "M0-56V-40", "#3a4660", 5 if i % 3 == 0 else 3), rotate=i * 30)
             for i in range(12)]
    hub = circle(0, 10, 7, "#1d2433")
    return [shadow([bells, legs, case, gilt_ring(), face]), marks, hub, sparkle(-40, -30, 10)]


def gilt_ring():
    return circle(0, 10, 70, METAL, stroke=GOLD.dark, stroke_width=2)


def clock_hand(length, width, colour):
    return path(f"M{-width / 2} 0L0 {-length}L{width / 2} 0Z", colour, stroke="#1d2433", stroke_width=1.5)


def small(drawing, width, height):
    """Fitted into the panel's square, a long treasure leaning across it."""
    turn = 45 if height >= 2 * width else 0
    reach = (width * width + height * height) ** 0.5 if turn else max(width, height)
    return at(0, 0, drawing, scale=82 / (reach * 0.74 if turn else reach), rotate=turn)


def announce():
    crown, goblet = TREASURES[4][0](), TREASURES[5][0]()
    pick = at(-160, 50, site.pickaxe(), scale=1.25, rotate=-10)
    chest = at(-126, -112, chest_open(heap(120, 116, 3)), scale=1.05)
    stones = [at(x, y, site.stone(seed, backed=False), scale=s) for x, y, s, seed in ((150, 96, 0.8, 1), (196, 60, 0.6, 2),
                                                                         (-190, 110, 0.7, 3))]
    return [ellipse(0, 130, 210, 22, BLACK, opacity=0.3), stones, chest, at(96, -10, crown, scale=0.55, rotate=14),
            at(-96, 70, goblet, scale=0.5, rotate=-12), pick, sparkle(150, -90, 16), sparkle(-120, -110, 12)]


def help_pictures():
    cards = [at(-60, 80, at(-52, -170, FACES[0].whole_card(suit_name, 1)), rotate=turn, scale=0.85)
             for suit_name, turn in (("diamond", -18), ("spade", 0), ("heart", 18))]
    picks = [at(x, y, site.pickaxe(), scale=0.8, rotate=turn) for x, y, turn in ((90, -40, 10), (110, 40, -14))]
    plus = text("+", 40, 20, 60, GOLD.light, outline="#8f4e08", outline_width=6)
    strike = [at(-20, 40, site.stone(7, backed=False), scale=1.4), at(-20, 40, site.chunk(1), scale=1.4, opacity=0),
              at(40, -40, site.pickaxe(), scale=1.3, rotate=-25),
              [at(-20 + dx, 40 + dy, site.shard(), scale=1.6, rotate=r) for dx, dy, r in ((60, -40, 20), (70, 10, 70),
                                                                                       (-80, -30, 140))],
              sparkle(10, -10, 16, GOLD.light)]
    loot = [at(-90, 10, TREASURES[0][0](), scale=0.55, rotate=-20), at(0, 0, TREASURES[4][0](), scale=0.7),
            at(96, 20, TREASURES[5][0](), scale=0.55, rotate=12), at(0, 90, heap(0, 0, 2), scale=0.8),
            sparkle(-40, -80, 14), sparkle(70, -70, 10)]
    return {"help_win": [shadow(cards), picks], "help_dig": strike, "help_collect": loot}


def generate(out):
    def sprite(name, width, height, *drawing, **options):
        out.sprite(ATLAS, name, width, height, *drawing, centred=True, **options)

    for kind, (draw_treasure, columns, rows) in enumerate(TREASURES, start=1):
        drawing = flatten(draw_treasure())
        sprite(f"target{kind}_big", 100 * columns, 100 * rows, drawing)
        sprite(f"target{kind}_small", 88, 88, small(drawing, 100 * columns, 100 * rows))
    sprite("target101_big", 100, 100, gold_coin())
    for variant in (1, 2, 3):
        sprite(f"stone{variant}", 100, 100, site.stone(variant))
    sprite("stone", 100, 100, site.stone(2))
    sprite("chunk_left", 100, 100, site.chunk(-1))
    sprite("chunk_right", 100, 100, site.chunk(1))
    sprite("shard", 20, 20, site.shard())
    sprite("soil", 700, 600, site.soil(), scale=1)
    sprite("site", site.WIDTH, site.HEIGHT, site.site(), slice=(2, 10, 2, site.HEIGHT - 300))
    sprite("pickaxe", 128, 128, site.pickaxe())
    sprite("no_sign", 130, 130, site.no_sign())
    sprite("plate", 120, 120, site.plate())
    sprite("chest", 380, 300, at(-120, -140, chest_open(heap(120, 116, 4)), scale=1.3))
    sprite("announce", 460, 300, announce())
    sprite("clock_body", 200, 200, clock_body())
    sprite("clock_long", 16, 120, at(0, 60, clock_hand(54, 9, "#1d2433")))
    sprite("clock_short", 16, 120, at(0, 60, clock_hand(36, 11, "#c21f35")))
    sprite("icon_stone", 128, 128, at(0, 0, site.stone(4, backed=False), scale=1.1))
    sprite("icon_gem", 60, 60, at(0, 0, TREASURES[4][0](), scale=0.3))
    for name, picture in help_pictures().items():
        sprite(name, 320, 260, picture)
    out.sprite(ATLAS, "board", 160, 160, site.board(), slice=12)
    out.sprite(ATLAS, "panel", 200, 160, site.panel(), slice=40)
    out.sprite(ATLAS, "chip", 112, 112, site.chip(), slice=30)
    out.clip("TreasureDig/stone", STONE_CLIP)
    out.clip("TreasureDig/levelup", LEVEL_UP_CLIP)
    out.clip("TreasureDig/clock", CLOCK_CLIP)
    out.clip("TreasureDig/closing", CLOSING_CLIP)
    out.clip("TreasureDig/icon", ICON_CLIP)
    out.clip("TreasureDig/no_sign", NO_SIGN_CLIP)
