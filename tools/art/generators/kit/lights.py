"""Rays, glows and sparkles."""

import math

from draw import *
from generators.kit.tones import GOLD, SHINE


def rays():
    beams = ""
    for i in range(16):
        half = 256 * math.tan(math.radians(3.6 if i % 2 else 6.5))
        beams += at(256, 256, path(f"M0 0L{-half:.1f}-256H{half:.1f}Z", WHITE), rotate=i * 22.5)
    light = circle(256, 256, 254, radial(("#fff3b0", 1), ("#ffd65a", 0.9), ("#ffd04d", 0.5), ("#ffd04d", 0)))
    halo = circle(256, 256, 170, radial(("#fff3b0", 0.95), ("#ffe27a", 0.5), ("#ffe27a", 0)))
    return document(512, 512, mask(beams, light) + halo, scale=1)


def sprites():
    glow = radial((WHITE, 1), (WHITE, 0.72), (WHITE, 0.34), (WHITE, 0.1), (WHITE, 0))
    twinkle = (circle(32, 32, 22, radial((SHINE, 0.9), (GOLD.light, 0))) + sparkle(32, 32, 31, SHINE)
               + sparkle(32, 32, 19))
    return {
        "rays": rays(),
        "glow": document(256, 256, circle(128, 128, 128, glow), scale=1),
        "sparkle": document(64, 64, twinkle),
    }
