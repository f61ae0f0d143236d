"""Postcards from Japan."""

from .postcard import *


def _cherry(rng, x, y, height):
    return tree(rng, x, y, height, "#f9a3c8", "#4f2c3a")


def bullet_train(rng):
    cone = path("M40 400Q250 290 350 90H430Q530 290 760 400Z", linear("#5a70c0", "#a8b8e8"))
    hem = [(260 + i * 26, 180 + i % 2 * 44) for i in range(11)]
    hull = path("M-20 340H400Q500 340 570 392Q690 416 690 446Q680 462 620 462H-20Z", linear(WHITE, WHITE, "#b8c6e0"))
    train = [hull, clip(hull, band(416, 430, "#1f5fc8"), band(436, 441, "#1f5fc8")),
             [rect(x, 366, 42, 30, "#27406f", r=9) for x in range(14, 400, 62)],
             path("M440 354Q496 358 540 392H470Q444 384 440 354Z", "#27406f")]
    return [
        day(), cloud(rng, 130, 160, 220), cone, clip(cone, polygon([(260, 80), *hem, (520, 80)], WHITE)),
        meadow((380, 390, 385, 380)), _cherry(rng, 700, 410, 230), train, band(462, 490, shaded("#b8bccb")),
        [rect(x, 490, 36, 60, across("#b8bccb", "#7f849a")) for x in range(60, WIDTH, 150)]]


def castle(rng):
    tiles = linear("#5fb0a0", "#27686a")
    storey = [
        rect(-130, -70, 260, 70, across(WHITE, "#d4d8ea")),
        [rect(x - 9, -40, 18, 24, "#34405f") for x in range(-96, 97, 48)],
        path("M-186-74Q-140-72-104-112H104Q140-72 186-74Q172-54 140-54H-140Q-172-54-186-74Z", tiles),
        path("M-52-62Q-20-80 0-112Q20-80 52-62Z", WHITE, stroke="#27686a", stroke_width=8),
        circle(0, -78, 6, GOLD_DARK)]
    stones = pattern(60, 44, rect(0, 0, 60, 44, "#6f7088"), rect(2, 2, 56, 19, "#a8a8b8", r=5),
                     [rect(x, 24, 56, 19, "#9496aa", r=5) for x in (-28, 32)])
    keep = [
        mirrored(path("M44-306Q70-310 58-340Q52-322 36-318Z", GOLD_DARK)),
        [at(0, -y, storey, scale=size) for y, size in ((228, 0.7), (124, 0.95), (0, 1.2))],
        path("M-170 0H170Q184 70 230 110H-230Q-184 70-170 0Z", stones)]
    return [sky(450, "#5f98e0", "#b8d0f5", "#ffe0e8"), cloud(rng, 640, 160, 240), cloud(rng, 110, 220, 220),
            meadow((470, 480, 480, 470)), at(384, 392, keep), _cherry(rng, 80, 550, 290), _cherry(rng, 690, 550, 270)]


def garden_bridge(rng):
    rail = bend((130, 330), (384, 120), (638, 330), 8)
    bridge = [
        [[line(x, y - 8, x, y + 66, "#c82f2a", 13), circle(x, y - 18, 10, rounded(GOLD_DARK))] for x, y in rail],
        stroke(smooth(rail), "#f0503a", 12), at(0, 32, stroke(smooth(rail), "#f0503a", 7)),
        path("M116 390Q384 170 652 390L620 410Q384 240 148 410Z", shaded("#dc3a2f"))]
    lantern = [rect(-14, -70, 28, 70, across("#c9ccd8", "#7f849a")), rect(-38, -82, 76, 14, "#a8acbc", r=5),
               rect(-26, -124, 52, 44, "#b8bccb"), lit_window(0, -102, 26, 26, "#7f849a"),
               path("M-60-122Q-20-134 0-164Q20-134 60-122Z", shaded("#9498ac")), circle(0, -168, 9, "#a8acbc")]
    trees = [tree(rng, x, 380, height, colour) for x, height, colour in
             ((300, 260, "#58a858"), (500, 280, "#f0a030"), (90, 370, "#e0452f"), (690, 360, "#e8642a"))]
    pads = [[ellipse(x, y, 40, 13, shaded("#4fb058")), blossom(x, y - 10, 18, "#ffc0dc", petals=8)]
            for x, y in ((300, 500), (450, 470), (530, 520))]
    return [sky(380, "#7fc0e8", "#fff3d0"), trees, meadow((360, 355, 355, 360)),
            water(rng, 384, "#7fd8d0", "#1a7890", depth=170), bridge, rock(rng, 100, 430, 150, "#8a8fa8"),
            rock(rng, 680, 520, 190, "#8a8fa8"), pads, at(680, 470, lantern)]


def lantern_festival(rng):
    def lantern(x, y, size, paper):
        ribs = [stroke(f"M{-half} {level}q{half} 12 {2 * half} 0", darken(paper, 0.3), 1.4, opacity=0.6)
                for level, half in ((30, 32), (48, 42), (66, 44), (84, 40), (100, 28))]
        return at(x, y, halo(0, 66, 120, LAMPLIGHT, 0.5), line(0, 120, 0, 152, GOLD_DARK, 6),
                  ellipse(0, 66, 45, 54, radial("#fff3b8", (0.6, paper), darken(paper, 0.2))), ribs,
                  blossom(0, 68, 20, WHITE), rect(-20, 4, 40, 13, INK, r=3), rect(-20, 114, 40, 12, INK, r=3),
                  scale=size)

    roofs = [at(x, y, rect(-80, 0, 160, 120, "#3a2858"), [lit_window(dx, 44, 36, 42, INK) for dx in (-44, 0, 44)],
                path("M-124-6Q-80-10-56-52H56Q80-10 124-6Q110 12 84 12H-84Q-110 12-124-6Z",
                     linear("#4f5088", "#1f1c44")))
             for x, y in ((270, 440), (510, 450), (50, 460), (720, 445))]
    cord = bend((-20, 40), (384, 170), (788, 40), 6)
    papers = ("#f0452f", "#ffb030", "#f0452f", "#ff7fa8", "#f0452f")
    return [night(rng, "#1a1458", "#4a2888", "#d8688f"), roofs, stroke(smooth(cord), INK, 6),
            [lantern(*point, size, paper) for point, size, paper in zip(cord[1:], (1.2, 1.35, 1.7, 1.35, 1.2), papers)]]


def sushi(rng):
    def nigiri(x, fish):
        topping = path("M-92-34Q-70-92 10-88Q84-86 96-36Q10-58-92-34Z", shaded(fish))
        return at(x, 390, halo(0, 8, 110, BLACK, 0.35, ry=16), rect(-78, -60, 156, 66, linear(WHITE, "#dfe0e8"), r=30),
                  topping,
                  clip(topping, [line(dx, -30, dx + 36, -96, WHITE, 5, opacity=0.55) for dx in range(-80, 70, 30)]))

    def roll(x, y, filling):
        return at(x, y, path("M-52 0V56A52 26 0 0 0 52 56V0Z", across("#34584a", "#12241f")),
                  ellipse(0, 0, 50, 26, WHITE, stroke="#1f3830", stroke_width=6),
                  ellipse(0, 0, 22, 12, shaded(filling)))

    tea = at(650, 120, path("M-54 0Q-56 100-30 110H30Q56 100 54 0Z", across("#e8f4f0", "#7fa8b0")),
             ellipse(0, 0, 54, 18, "#9ac850", stroke="#e8f4f0", stroke_width=7), blossom(0, 62, 22, "#f078a0"),
             stroke("M-14-26q-16-22 0-40t0-36M18-26q-16-22 0-40", WHITE, 6, opacity=0.5))
    waves = pattern(80, 40, [circle(x, y, r, "#24488f", stroke="#4f78c0", stroke_width=3)
                             for x, y in ((40, 20), (0, 40), (80, 40), (40, 60)) for r in (40, 27, 14)])
    return [
        wash(waves), band(190, DEPTH, linear("#b8303a", "#6f1428")), tea, halo(384, 460, 400, BLACK, 0.5, ry=50),
        path("M40 430H728V462H40Z", "#b07a3c"), path("M120 220H610L728 430H40Z", linear("#e8bc78", "#fadfa8")),
        [roll(x, 200, filling) for x, filling in ((220, "#ff7a40"), (350, "#6fc040"), (480, "#ffc830"))],
        nigiri(200, "#ff8040"), nigiri(410, "#e8384f"), leaf(560, 400, 130, 60, shaded("#3fa048"), 0.4),
        circle(600, 362, 26, rounded("#a8d858")), stroke("M140 520L660 486M150 540L664 504", "#ffe6b0", 10)]


SCENES = (bullet_train, castle, garden_bridge, lantern_festival, sushi)
