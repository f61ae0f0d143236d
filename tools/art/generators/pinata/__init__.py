"""The piñata party: its square, the three piñatas with their clips, the party pack and the help's pictures."""

from draw import *
from generators.cards import FACES
from generators.kit import tones
from generators.kit.icons import wand
from generators.kit.treasure import coin, gift_box, heap
from generators.pinata import plaza
from generators.pinata.figures import FIGURES, donkey, party_star
from generators.pinata.paper import *
from generators.rewards import party_bat

ATLAS = "SpriteAtlas/Pinata"
SIDE = 440
ROPE = 860
CRACK = [(0, -230), (14, -110), (-16, -66), (18, -22), (-14, 22), (16, 66), (-10, 110), (0, 230)]

# Three blows, of which the last lands at one second, as the sound does.
CLIP = """\
atlas SpriteAtlas/Pinata
size 440,440
part swing at=0,900
part knot in=swing at=0,-900
part rope rope in=knot at=0,{rope}
part hook in=knot at=0,{hook}
part body body_{level} in=hook at=0,-{hook}
part left left_{level} opacity=0
part right right_{level} opacity=0
part flash SpriteAtlas/Kit/glow color=#fff2b0 scale=3 blend=add opacity=0
part stick stick at=250,-240 pivot=0.5,0.05 opacity=0
emitter paper scrap at=30,0 life=0.7..1 speed=300..900 drag=2.5 gravity=0,-500 size=0.7..1.3 turn=0..360 \
tumble=1..3 colors={colours}
emitter sweets sweet_0,sweet_1,sweet_2,sweet_3,sweet_4,sweet_5,coin,coin radius=10..70 life=0.9..1.1 speed=250..720 \
angle=10..170 gravity=0,-1300 size=0.9..1.3 turn=0..360 spin=-300..300 fade=1,1,1,1,0
skin lv{level} body=body_{level}

anim play 0.9
  swing y 0:900 0.45:-24:OutQuad 0.7:8 0.9:0
  hook rotate 0:0 0.4:-9 0.65:6 0.9:0
  body scaley 0:1 0.45:1.08 0.65:0.96 0.9:1
anim loop 3.2
  swing sway 1.8
  hook sway 5
anim atk 2 mix=0.1
  stick opacity 0:0 0.08:1 1.1:1 1.3:0
  stick rotate 0:-10 0.12:-28 0.22:38:InQuad 0.42:-30 0.55:40:InQuad 0.85:-44 1:56:InQuad 1.3:80:OutQuad
  swing rotate 0:0 0.22:0 0.34:-3.5:OutQuad 0.55:1 0.68:-5:OutQuad 1:0 1.2:-2 2:1
  hook rotate 0:0 0.22:0 0.32:-14:OutQuad 0.55:6 0.66:-20:OutQuad 1:0
  body scalex 0:1 0.22:1 0.26:0.88 0.4:1 0.55:1 0.59:0.84 0.75:1 0.98:1.1
  body opacity 0:1 0.99:1 1:0
  rope y 0:0 1:0 1.5:800:OutQuad
  left,right opacity 0:0 0.99:0 1:1 1.5:1 1.85:0
  left x 1:0 1.9:-190:OutQuad
  right x 1:0 1.9:190:OutQuad
  left,right y 1:0 1.2:40:OutQuad 1.9:-340:InQuad
  left rotate 1:0 1.9:55:OutQuad
  right rotate 1:0 1.9:-55:OutQuad
  flash opacity 0:0 0.97:0 1.03:1 1.5:0
  paper burst 12 at=0.22
  paper burst 18 at=0.55
  paper burst 80 at=1
  sweets burst 40 at=1
"""


def half(figure, side):
    """What lies left (-1) or right (1) of the crack."""
    return clip(polygon([*CRACK, (side * SIDE, 230), (side * SIDE, -230)], WHITE), figure)


def rope():
    return [rect(-5, -ROPE / 2, 10, ROPE, across("#8a5a2c", "#f0cf94", "#8a5a2c")),
            [line(-4, y + 5, 4, y, "#7a4a20", 2) for y in range(-ROPE // 2, ROPE // 2 - 5, 11)]]


def stick(x, y, scale, turn):
    return at(x, y, party_bat(), scale=scale, rotate=turn)


def pack():
    sticks = [stick(x, y, 1.9, turn) for x, y, turn in ((-92, -48, -32), (92, -48, 32), (-46, -78, -14), (46, -78, 14), (0, -92, 0))]
    box = at(-204, -168, gift_box(tones.PURPLE, tones.GOLD), scale=1.7)
    rim = fringed("M-126 10H126Q136 10 136 20V56Q136 66 126 66H-126Q-136 66-136 56V20Q-136 10-126 10Z", 10, 66,
                  (PINK, YELLOW, AQUA), row=17, rows_a_colour=1)
    spilt = at(0, 0, treats(((-108, 128, -20), (-118, 88, -24), (112, 132, 24), (72, 142, -8), (122, 92, 22))), scale=1.3)
    return [halo(0, 190, 190, OUTLINE, 0.4, ry=20), sticks, box, rim, spilt]


def board():
    return [rect(3, 3, 154, 154, linear(("#3a1670", 0.95), ("#24104c", 0.95)), r=34, stroke=linear(GOLD, GOLD_DARK), stroke_width=5),
            rect(11, 11, 138, 138, r=27, stroke=PINK, stroke_width=2, opacity=0.5)]


def help_pictures():
    cards = [at(-46, 84, at(-52, -170, FACES[0].whole_card(suit_name, 1)), rotate=turn, scale=0.9)
             for suit_name, turn in (("club", -20), ("heart", 0), ("spade", 20))]
    burst = [at(side * 62, -30, half(party_star(), side), rotate=side * 28, scale=0.42) for side in (-1, 1)]
    return {"help_win": [shadow(cards), shadow(stick(84, 26, 1.35, 28))],
            "help_hit": [at(-24, 4, donkey(), scale=0.5, rotate=-8), star(62, -14, 34, shaded(GOLD), points=8, inner=0.55),
                         stick(100, 20, 1.25, -28)],
            "help_prizes": [burst, at(0, 84, heap(0, 0, 3), scale=0.8), at(-40, -78, wand(), scale=0.8),
                            treats(((-96, 74, -20), (100, 66, 20), (0, -88, 10)))]}


def generate(out):
    def sprite(name, width, height, *drawing, **options):
        out.sprite(ATLAS, name, width, height, *drawing, centred=True, **options)

    for level, (draw_figure, hook) in FIGURES.items():
        figure = flatten(draw_figure())
        sprite(f"body_{level}", SIDE, SIDE, figure)
        sprite(f"left_{level}", SIDE, SIDE, half(figure, -1), scale=1)
        sprite(f"right_{level}", SIDE, SIDE, half(figure, 1), scale=1)
        sprite(f"small_{level}", 132, 132, at(0, 0, figure, scale=132 / SIDE))
        out.clip(f"Spine/Pinata/Pnt{level}/pnt_{level}_SkeletonData.asset",
                 CLIP.format(level=level, hook=hook, rope=hook + ROPE // 2, colours=",".join(RAINBOW)))
    for index, colour in enumerate(RAINBOW):
        sprite(f"sweet_{index}", 68, 68, (lollipop if index % 2 else sweet)(colour))
    for name, picture in help_pictures().items():
        sprite(name, 320, 260, picture)
    # A tall window stretches the empty top of the sky.
    sprite("plaza", plaza.WIDTH, plaza.HEIGHT, plaza.plaza(), slice=(2, 10, 2, plaza.HEIGHT - 130))
    sprite("spotlight", 192, 320, rect(-96, -160, 192, 320, radial("#8a2fb0", "#3a1470", "#160a38", centre=(0.5, 0.44), radius=0.75)),
           slice=1)
    sprite("rope", 12, ROPE, rope(), scale=2)
    sprite("stick", 200, 340, stick(0, 0, 2.5, 0))
    sprite("pin", 44, 56, path("M-19-25H19L0 22Z", shaded(GOLD_DARK), stroke=GOLD_EDGE, stroke_width=3))
    sprite("scrap", 20, 12, rect(-9, -5, 18, 10, shaded(WHITE, 0.15), r=2))
    sprite("coin", 56, 56, coin(0, -2, 24))
    sprite("pack", 420, 440, pack())
    sprite("small_pack", 120, 126, at(0, 0, pack(), scale=0.285))
    sprite("rosette", 160, 160, shadow(star(0, 0, 72, shaded(RED), points=14, inner=0.84, stroke=WHITE, stroke_width=4)))
    out.sprite(ATLAS, "board", 160, 160, board(), slice=50)
