"""Postcards from America."""

from .postcard import *


def suspension_bridge(rng):
    paint = "#e8452f"
    tower = [mirrored(rect(12, -340, 18, 340, across("#ff7050", "#b82a24"))),
             [rect(-16, y, 32, 16, paint) for y in (-332, -270, -205, -60)],
             rect(-42, -10, 84, 22, shaded("#b8a8a0"), r=4)]
    spans = (bend((-20, 310), (110, 290), (200, 112)), bend((200, 112), (384, 480), (568, 112), 18),
             bend((568, 112), (658, 290), (788, 310)))
    cables = [[stroke(smooth(span), paint, 7), [line(x, y, x, 340, paint, 2.5) for x, y in span]] for span in spans]
    return [
        day(), cloud(rng, 390, 150, 240), hill((270, 330, 385, 350, 290), "#8fc080", "#5f9a8a", 120),
        water(rng, 400, "#58c0e0", "#1560a8", depth=160), cables, band(334, 356, shaded(paint)), at(200, 450, tower),
        at(568, 450, tower), sailing_boat(390, 510, 120)]


def desert_buttes(rng):
    def butte(x, width, height):
        outline = ((-1, 0), (-0.55, 0.35), (-0.48, 0.95), (-0.3, 1), (0.2, 1), (0.26, 0.6), (0.34, 0.6), (0.38, 0.88),
                   (0.48, 0.86), (0.55, 0.35), (1, 0))
        rock_face = polygon([(x + dx * width, 420 - dy * height) for dx, dy in outline], across("#f08848", "#a83c34"))
        return [rock_face, clip(rock_face, [band(y, y + 8, "#7a2830", opacity=0.25) for y in range(190, 420, 38)])]

    arms = "M0 0V-270M0-100H-36Q-66-100-66-130V-190M0-140H34Q62-140 62-168V-226"
    cactus = [halo(0, 16, 100, BLACK, 0.35, ry=14), stroke(arms, "#1f6a44", 44), at(-5, 0, stroke(arms, "#3fa058", 24)),
              blossom(0, -292, 18, "#ff7fa8")]
    return [
        dusk(), sun(500, 250, 56), butte(340, 170, 250), butte(660, 150, 190),
        hill((420, 410, 420, 412, 418), "#f5b468", "#d0703c", 150), at(130, 500, cactus, scale=1.1),
        at(560, 470, cactus, scale=0.36), rock(rng, 680, 520, 100, "#b8583c"), tuft(rng, 360, 510, 50, "#8a8a34"),
        birds(rng, 600, 90, 3, "#4a2860")]


def capitol(rng):
    marble, recess = across(WHITE, "#c9d2e8"), "#7f8fb8"

    def colonnade(half, top, height):
        return [rect(-half, top, 2 * half, height, marble),
                [rect(x - 5, top + 14, 10, height - 24, recess, r=5) for x in range(18 - half, half - 10, 22)],
                rect(-half - 7, top - 5, 2 * half + 14, 11, WHITE, r=3)]

    building = [
        line(0, -340, 0, -384, "#5f7f88", 7), arch(0, -300, 30, 56, marble),
        path("M-76-215C-76-345 76-345 76-215Z", marble),
        stroke("M-40-218Q-36-290 0-312Q36-290 40-218M0-218V-312", "#b0bcd8", 3), colonnade(84, -215, 80),
        rect(-110, -140, 220, 50, marble), colonnade(304, -90, 90), colonnade(95, -104, 104),
        polygon([(-112, -106), (0, -150), (112, -106)], WHITE, stroke="#b0bcd8", stroke_width=4),
        polygon([(-100, 0), (100, 0), (140, 30), (-140, 30)], shaded("#dfe3f0"))]
    flag = [line(0, 0, 0, 260, "#dfe5f0", 6),
            rect(0, 0, 120, 77, pattern(22, 22, band(0, 22, WHITE), band(0, 11, RED))),
            rect(0, 0, 56, 44, "#27408f"), [star(x, y, 5, WHITE) for x in (12, 28, 44) for y in (13, 31)]]
    return [
        day(), cloud(rng, 150, 200, 260), meadow((440, 440, 440, 440)), at(610, 110, flag), at(384, 440, building),
        tree(rng, 40, 520, 230, "#3f9a48"), tree(rng, 730, 520, 230, "#3f9a48"),
        flowers(rng, 14, 490, 530, (WHITE, RED))]


def rocket_launch(rng):
    hull = path("M0-330Q52-260 48-150V0H-48V-150Q-52-260 0-330Z", across(WHITE, WHITE, "#a8b8d8"))
    rocket = [
        at(0, 0, flame(0, 0, 150), scale=(0.6, -1)), mirrored(path("M46-110Q104-50 100 24L46-14Z", shaded(RED))), hull,
        clip(hull, rect(-60, -340, 120, 90, across("#ff5a5f", "#a81c30")), rect(-60, -70, 120, 22, "#27509f")),
        circle(0, -190, 24, GLASS, stroke="#66739a", stroke_width=8), star(0, -116, 20, "#27509f")]
    braces = straight([(150 + i % 2 * 60, 470 - i * 44) for i in range(9)])
    gantry = stroke(f"M150 470V118H210V470M210 180H290M210 290H280{braces}", "#c8483c", 8)
    exhaust = [circle(x, 520 - rng.uniform(0, 26) - abs(x - 410) * 0.1, rng.uniform(44, 66), rounded("#fff3e6", 0.16))
               for x in (130, 690, 200, 620, 270, 550, 340, 480, 410)]
    return [night(rng, "#142470", "#3a68c8", "#ffc8a0"), moon(640, 110, 44), meadow((460, 465, 460, 462)), gantry,
            at(410, 360, rocket), exhaust]


def city_cab(rng):
    def block(x, height, colour):
        return [rect(x, 440 - height, 104, height, across(lighten(colour, 0.15), darken(colour, 0.12))),
                rect(x + 24, 420 - height, 56, 22, colour),
                [rect(x + dx, y, 16, 22, rng.choice((LAMPLIGHT, "#cfe8ff", "#34406f")))
                 for dx in (16, 44, 72) for y in range(460 - height, 420, 38)]]

    body = path("M-240-26V-84Q-236-112-170-114L-122-184H70L130-114Q230-108 240-76V-26Z", shaded("#ffc81f"))
    checks = pattern(24, 24, rect(0, 0, 24, 24, WHITE), path("M0 0h12v24h12V12H0Z", INK))
    cab = [
        halo(0, 10, 300, BLACK, 0.5, ry=20), rect(-60, -212, 70, 30, shaded("#fff6d0"), r=9), body,
        path("M-142-116L-108-170H-34V-116ZM-20-116V-170H62L106-116Z", GLASS), rect(-240, -96, 462, 24, checks),
        circle(228, -74, 13, rounded(WHITE)), rect(-252, -44, 504, 18, shaded("#dfe5f0"), r=9), wheel(-140, -26, 42),
        wheel(145, -26, 42)]
    towers = zip(range(-10, WIDTH, 112), (300, 390, 270, 340, 400, 290, 350), ("#5f6fb8", "#b8686f", "#4f8fa8") * 3)
    return [dusk(), [block(*tower) for tower in towers], highway(440), at(384, 484, cab)]


SCENES = (suspension_bridge, desert_buttes, capitol, rocket_launch, city_cab)
