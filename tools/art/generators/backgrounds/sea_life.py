"""What grows and lies on the sea bed. Each stands on (x, y)."""

import math

from draw import *

from .canvas import *
from .land import rock
from .plants import bend, branches, heading, leaf, limb


def staghorn(rng, x, y, height, colour):
    tips = []
    arms = [
        branches(rng, x, y, height * 0.36, angle, height * 0.13, tone, 3, tips)
        for angle, tone in ((-34, darken(colour, 0.2)), (32, darken(colour, 0.12)), (0, colour))]
    return [arms, [circle(*tip, height * 0.017, lighten(colour, 0.5)) for tip in tips]]


def sea_fan(rng, x, y, height, colour):
    rim = [polar(height * rng.uniform(0.88, 1.02), angle, x, y) for angle in range(-56, 57, 8)]
    veins = [
        branches(rng, x, y, height * 0.33, angle, height * 0.035, lighten(colour, 0.35), 4) for angle in (-32, 0, 32)]
    web = blob([(x, y), *rim], linear(colour, darken(colour, 0.35)), opacity=0.85)
    return [web, clip(web, veins)]


def sponges(rng, x, y, height, colour):
    tube = [
        path("M-7 0Q-16-60-13-100H13Q16-60 7 0Z", across(lighten(colour, 0.25), colour, darken(colour, 0.35))),
        ellipse(0, -100, 13, 6, lighten(colour, 0.45)),
        ellipse(0, -99.5, 9, 3.6, darken(colour, 0.55)),
        [circle(dx, dy, 1.8, darken(colour, 0.3)) for dx, dy in ((-5, -78), (4, -64), (-3, -48), (5, -84), (2, -32))]]
    return [
        at(x + i * height * 0.1, y, tube, rotate=i * 11,
           scale=(height / 115, height * tall * rng.uniform(0.9, 1.1) / 100))
        for i, tall in ((0, 1), (-1.2, 0.78), (1.3, 0.84), (-2.3, 0.5), (2.4, 0.55), (0.3, 0.48))]


def brain_coral(x, y, size, colour):
    dome = path("M-50 0C-56-66 56-66 50 0Q0 12-50 0Z", rounded(colour))
    grooves = [
        stroke(smooth(polar(r + 2.6 * (i % 2), -110 + i * 420 / r, 0, 8) for i in range(int(r * 0.56))),
               darken(colour, 0.3), 2, opacity=0.55) for r in range(12, 60, 8)]
    return at(x, y, dome, clip(dome, grooves), scale=size / 100)


def anemone(rng, x, y, size, colour):
    arms = []
    for reach, tone in ((1, darken(colour, 0.18)), (0.72, colour)):
        for angle in range(-84, 85, 12):
            tip = polar(size * reach * rng.uniform(0.85, 1.1), angle + rng.uniform(-6, 6), x, y)
            arms += [
                limb(bend((x + angle * size / 400, y), polar(size * reach * 0.6, angle * 0.55, x, y), tip, 6),
                     size * 0.12, size * 0.07, tone),
                circle(*tip, size * 0.055, lighten(colour, 0.6))]
    return arms


def _swaying(rng, x, y, height):
    phase, lean = rng.uniform(0, 6), rng.uniform(-1.4, 1.4)
    return [(x + math.sin(phase + i * 0.36) * min(i * 2, 13) + lean * i, y - height * i / 28) for i in range(29)]


def seaweed(rng, x, y, height, colour):
    return [
        limb(_swaying(rng, x + i * 11, y, height * rng.uniform(0.6, 1)), 19, 1,
             linear(lighten(colour, 0.2), darken(colour, rng.uniform(0.1, 0.4)))) for i in range(-2, 3)]


def kelp(rng, x, y, height, colour):
    stem = _swaying(rng, x, y, height)
    blades = [
        leaf(*point,
             rng.uniform(60, 95) - i,
             heading(point, after) + (38 if i % 2 else -38), darken(colour, rng.uniform(0, 0.14)), 0.24)
        for i, (point, after) in enumerate(zip(stem, stem[1:]))]
    return [limb(stem, 7, 2, colour), blades]


def starfish(x, y, r, colour):
    spots = around(5, [circle(0, -d, 0.07, lighten(colour, 0.65)) for d in (0.25, 0.5, 0.75)])
    body = at(0, 0, star(0, 0, 1, colour, inner=0.4, stroke=colour, stroke_width=0.24), spots, rotate=x % 70)
    return at(x, y, halo(0, 0.3, 1.5, BLACK, 0.3), body, scale=(r, r * 0.72))


def scallop(x, y, size, colour):
    ribs = [
        at(0, 0, path("M0 0L-17-80Q0-108 17-80Z", shaded(colour, 0.2), stroke=darken(colour, 0.25), stroke_width=2),
           rotate=angle) for angle in (-60, 60, -40, 40, -20, 20, 0)]
    return at(x, y, halo(0, 0, 100, BLACK, 0.25, ry=26), rect(-24, -14, 48, 20, darken(colour, 0.12), r=6), ribs,
              scale=size / 100)


def bubbles(rng, x, top, bottom, count=12):
    return [[
        circle(px, py, r, radial((0.6, WHITE, 0.03), (1, WHITE, 0.45))),
        circle(px - r / 3, py - r / 3, r / 5, WHITE, opacity=0.7)]
            for px, py in scatter(rng, count, top, bottom, x - 22, x + 22) for r in [rng.uniform(3, 10)]]


def shoal(rng, x, y, count, colour):
    fish = path("M12 0Q2-7-8-1L-14-5V5L-8 1Q2 7 12 0Z", colour)
    return [
        at(x + dx, y + rng.gauss(0, 20) - dx * 0.25, fish, scale=rng.uniform(0.5, 0.9), rotate=-12)
        for dx in (rng.gauss(0, 55) for _ in range(count))]


def sand_marks(rng, top, light, pebble):
    """Ripples of light and pebbles."""
    waves = [
        stroke(smooth((x + i * 26, y + rng.uniform(-4, 4)) for i in range(rng.randint(3, 6))), light, 3, opacity=0.3)
        for x, y in scatter(rng, 60, top, BOTTOM, -60)]
    return [waves, [rock(rng, x, y, rng.uniform(8, 24), pebble) for x, y in scatter(rng, 30, top + 20, BOTTOM)]]


def surface_light(rng, colour):
    """The underside of the waves."""
    return [
        stroke(smooth((x + i * 34, y + rng.uniform(-9, 9))
                      for i in range(5)), colour, rng.uniform(2, 6), opacity=0.3 * (200 - y) / 485)
        for x, y in scatter(rng, 110, TOP, 200, -120)]
