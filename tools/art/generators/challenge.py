"""The daily challenge: its calendar, medals, cups and deals."""

from draw import *
from generators.cards import FACES
from generators.kit.icons import crown
from generators.kit.tones import AMBER, BLUE, GOLD, GREEN, GREY, RED, SHINE, WOOD, Tone
from generators.kit.treasure import gilt

ATLAS = "SpriteAtlas/Challenge"
BRONZE = Tone("#ffc79a", "#d9803f", "#9c4e1c", "#73360f")
SILVER = Tone("#ffffff", "#bcc8da", "#76849e", "#55617a")
UNWON = Tone("#efdfbb", "#dcc394", "#c2a36c", "#b3935c")
PINE = Tone("#17694a", "#0c4631", "#083524", "#052619")

# Each medal's sprite and animation, its metal and its ribbon.
MEDALS = (("day_bronze", "1tong", BRONZE, GREEN), ("day_sliver", "2ying", SILVER, BLUE), ("day_gold", "3jing", GOLD, RED))
CROWN_OUTLINE = "M-22 16L-27-13Q-18-1-12-1Q-5-4 0-21Q5-4 12-1Q18-1 27-13L22 16Z"


def lifted(*drawing):
    return shadow(*drawing, dy=2.5, radius=1.8, opacity=0.35)


def metal(tone):
    return linear(lighten(tone.light, 0.5), tone.light, tone.base)


def embossed_star(x, y, r, tone):
    return star(x, y + 2, r, tone.dark) + star(x, y, r, linear(WHITE, tone.light), stroke=tone.dark, stroke_width=1.2)


def medal(wins, tone, ribbon):
    """A star for each win; the third brings the crown."""
    tail = (path("M-30 16L-42 52L-27 48L-18 60L-4 24Z", linear(ribbon.dark, ribbon.base, ribbon.light), stroke=ribbon.line,
                 stroke_width=2) + line(-19, 26, -27, 46, WHITE, 3, opacity=0.7))
    rim = star(0, -10, 47, metal(tone), points=16, inner=0.9, stroke=tone.dark, stroke_width=3)
    field = circle(0, -10, 34, linear(tone.dark, tone.base), stroke=tone.dark, stroke_width=2)
    emblems = (embossed_star(0, -9, 25, tone),
               embossed_star(-14, -9, 17, tone) + embossed_star(14, -9, 17, tone),
               circle(0, -10, 33, radial(WHITE, SHINE, GOLD.light)) + at(-33, -45, crown(), scale=0.52))
    glint = stroke("M-34-27A38 38 0 0 1-13-46", WHITE, 3, opacity=0.9)
    return mirrored(tail), rim, field, emblems[wins - 1], glint


def medal_clip():
    lines = [f"atlas {ATLAS}", "size 128,128",
             "part rays SpriteAtlas/Kit/rays size=340,340 opacity=0",
             "part medal day_bronze opacity=0",
             "part glint SpriteAtlas/Kit/sparkle in=medal at=-26,38 opacity=0",
             "emitter stars SpriteAtlas/Kit/star life=0.5..0.8 speed=380..620 drag=4 size=0.2..0.36 spin=-240..240"]
    for sprite, name, *_ in MEDALS:
        lines += [f"anim {name} 1.1", f"  medal sprite {sprite}", "  medal opacity 0:0 0.12:1",
                  "  medal scale 0:3.4 0.3:0.85:InQuad 0.5:1.2 0.75:1", "  medal rotate 0:-30 0.3:0",
                  "  rays opacity 0:0 0.28:0 0.36:1 1.1:0", "  rays spin 0.1", "  stars burst 12 at=0.3",
                  f"anim {name}_loop 3", f"  medal sprite {sprite}", "  medal opacity 1", "  medal sway 3",
                  "  glint opacity 0:0 0.3:1 0.7:0", "  glint scale 0:0.1 0.3:0.7 0.7:0.1"]
    return "\n".join(lines) + "\n"


def empty_crown():
    """The place of a medal that is still to be won."""
    socket = circle(0, 2, 50, WHITE, opacity=0.8) + circle(0, 0, 50, linear(UNWON.base, UNWON.light), stroke=UNWON.dark, stroke_width=2)
    shape = [path(CROWN_OUTLINE, UNWON.line), rect(-24, 18, 48, 8, UNWON.line, 3),
             [circle(x, y, 4, UNWON.line) for x, y in ((-27, -15), (0, -23), (27, -15))]]
    return socket, at(0, -1, shape, scale=1.15)


def cup(rank, tone, plinth=WOOD):
    """Each rank has a grander shape: a goblet, a cup with ears, and one with laurels and a crown."""
    paint = across(tone.base, lighten(tone.light, 0.6), tone.light, tone.base, mix(tone.base, tone.dark))
    edge = {"stroke": tone.dark, "stroke_width": 2.5}
    half = 27 + 3 * rank
    ear = ("", "M-28-36H-47Q-50-4-18 0", "M-30-38Q-58-52-55-28Q-52-6-18 2")[rank]
    ears = mirrored(stroke(ear, tone.dark, 10), stroke(ear, tone.light, 5)) if ear else ""
    leaves = [at(*polar(47, a, 0, -2), ellipse(0, 0, 4.5, 9, shaded(GREEN.base), stroke=GREEN.line, stroke_width=1.2), rotate=a + 115)
              for a in range(208, 262, 13)]
    bowl = path(f"M{-half}-46H{half}C{half}-8 24 8 7 14Q6 28 20 34H-20Q-6 28-7 14C-24 8 {-half}-8 {-half}-46Z", paint, **edge)
    lip = rect(-half - 4, -53, 2 * half + 8, 11, metal(tone), 5, **edge)
    foot = rect(-30, 33, 60, 21, linear(plinth.light, plinth.dark), 5, stroke=plinth.line, stroke_width=2.5)
    emblem = at(0, -18, path(CROWN_OUTLINE, tone.dark), scale=0.7) if rank == 2 else star(0, -18, 15, tone.dark)
    return mirrored(leaves) if rank == 2 else "", ears, bowl, lip, emblem, foot, rect(-14, 39, 28, 9, metal(tone), 2)


def binder_rings(y, *xs):
    return [[circle(x, y + 13, 7, RED.line), gilt(rect, x - 5, y - 12, 10, 28, r=5)] for x in xs]


def calendar():
    sheets = rect(-50, -38, 100, 94, "#cfae74", 14) + rect(-50, -44, 100, 94, linear(WHITE, PANEL_DARK), 14, stroke="#b98a45", stroke_width=2)
    head = path("M-50-16V-30Q-50-44-36-44H36Q50-44 50-30V-16Z", linear(RED.light, RED.base), stroke=RED.dark, stroke_width=2)
    days = [rect(-40 + 21 * (i % 4), -7 + 18 * (i // 4), 16, 13, "#ecd3a2", 3) for i in range(12)]
    return sheets, head, days, binder_rings(-45, -26, 26)


def board():
    """A wall calendar, 728 wide, which stretches only in height."""
    rim = rect(4, 20, 720, 272, GOLD.dark, 36) + rect(4, 14, 720, 270, linear(GOLD.light, GOLD.base), 36)
    face = rect(13, 23, 702, 252, PINE.base, 28, stroke=GOLD.dark, stroke_width=2)
    head = path("M13 122V51Q13 23 41 23H687Q715 23 715 51V122Z", linear(RED.light, RED.base, RED.dark))
    shade = rect(14, 122, 700, 30, linear((BLACK, 0.35), (BLACK, 0)))
    trim = rect(13, 119, 702, 5, GOLD.light) + stroke("M42 30H686", WHITE, 3, opacity=0.35)
    return lifted(rim), face, head, shade, trim, binder_rings(17, 150, 190, 538, 578)


def day_tile(tone):
    return rect(2, 5, 60, 58, tone.line, 14), rect(2, 1, 60, 58, linear(tone.light, tone.base), 14, stroke=WHITE, stroke_opacity=0.16, stroke_width=1.5)


def arrow(tone):
    outline = "M-13-23L21 0L-13 23Z"
    return lifted(path(outline, tone.line, stroke=tone.line, stroke_width=15), path(outline, tone.light, stroke=metal(tone), stroke_width=10))


def deal(*cards):
    """A fan of cards."""
    middle = (len(cards) - 1) / 2
    return [at((i - middle) * 22, 2 + abs(i - middle) * 4, lifted(at(-34, -51, FACES[0].whole_card(*card), scale=0.65)),
               rotate=(i - middle) * 14 - (0 if middle else 6)) for i, card in enumerate(cards)]


def generate(out):
    def centred(name, side, *drawing, scale=None):
        out.sprite(ATLAS, name, side, side, *drawing, centred=True, scale=scale)

    for wins, (sprite, _, tone, ribbon) in enumerate(MEDALS, start=1):
        centred(sprite, 128, lifted(medal(wins, tone, ribbon)))
        centred(f"cup_{wins - 1}", 128, lifted(cup(wins - 1, tone)), scale=3)
    out.clip("Challenge/medal", medal_clip())
    centred("crown_smallicon", 108, empty_crown())
    centred("cup_empty", 128, cup(0, UNWON, plinth=UNWON))
    centred("milestone", 56, lifted(gilt(circle, 0, 0, 24)), circle(0, 0, 19.5, linear(WHITE, PANEL_DARK)))
    centred("calendar", 128, lifted(calendar()), scale=3)
    centred("arrow", 84, arrow(GOLD))
    centred("arrow1", 84, group(arrow(GREY), opacity=0.55))
    centred("deal_1", 156, deal(("spade", 11)))
    centred("deal_2", 156, deal(("club", 11), ("heart", 12)))
    centred("deal_3", 156, deal(("diamond", 11), ("club", 12), ("heart", 13)))

    out.sprite(ATLAS, "board", 728, 300, board(), slice=(240, 160, 240, 60), scale=1.5)
    out.sprite(ATLAS, "day_open", 64, 64, day_tile(Tone("#35b374", "#1d8553", PINE.dark, PINE.line)), slice=22)
    out.sprite(ATLAS, "day_future", 64, 64, rect(2, 2, 60, 60, PINE.dark, 14, stroke=PINE.light, stroke_width=1.5), slice=22)
    out.sprite(ATLAS, "day_selected", 74, 74,
               rect(4, 7, 66, 65, AMBER.line, 18),
               rect(5, 4, 64, 63, linear(AMBER.base, AMBER.dark), 17, stroke=linear(SHINE, GOLD.base), stroke_width=5), slice=28)
