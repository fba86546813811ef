#!/usr/bin/env python3
"""Draws the sixty 32 x 32 icons a special category can wear (ten workshop
pictograms in six colours) as resources/icons/special/special_NN.png."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from icon_canvas import Canvas  # noqa: E402

OUT = Path(__file__).resolve().parent.parent / "resources" / "icons" / "special"

COLOURS = [
    (40, 90, 170),   # blue
    (170, 50, 40),   # red
    (40, 130, 60),   # green
    (200, 130, 20),  # amber
    (110, 60, 150),  # violet
    (60, 60, 60),    # graphite
]
GLASS = (190, 225, 245)
WHITE = (255, 255, 255)


def window(c, ink):
    c.rect(5, 4, 27, 28, GLASS)
    c.frame(5, 4, 27, 28, 2.5, ink)


def single(c, ink):
    window(c, ink)
    c.line(7, 6, 25, 16, 1.2, ink)
    c.line(7, 26, 25, 16, 1.2, ink)


def double(c, ink):
    window(c, ink)
    c.rect(15, 4, 17, 28, ink)


def door(c, ink):
    c.rect(8, 2, 24, 30, GLASS)
    c.frame(8, 2, 24, 30, 2.5, ink)
    c.rect(10, 17, 22, 28, ink)
    c.circle(20, 15, 1.3, WHITE)


def slider(c, ink):
    window(c, ink)
    c.rect(15, 4, 17, 28, ink)
    c.line(8, 16, 13, 16, 1.5, ink)
    c.polygon([(13, 13), (13, 19), (15, 16)], ink)


def arch(c, ink):
    c.circle(16, 14, 11, GLASS)
    c.rect(5, 14, 27, 28, GLASS)
    c.circle(16, 14, 11, ink, hole=8.5)
    c.rect(5, 14, 7.5, 28, ink)
    c.rect(24.5, 14, 27, 28, ink)
    c.rect(5, 25.5, 27, 28, ink)
    c.rect(5, 14, 27, 16, WHITE)
    c.rect(5, 14, 27, 15.5, ink)


def triangle(c, ink):
    c.polygon([(4, 27), (28, 27), (16, 5)], ink)
    c.polygon([(8.5, 24.5), (23.5, 24.5), (16, 10.5)], GLASS)


def round_window(c, ink):
    c.circle(16, 16, 12, ink, hole=9.5)
    c.circle(16, 16, 9.5, GLASS)
    c.rect(15, 6, 17, 26, ink)
    c.rect(6, 15, 26, 17, ink)


def shutter(c, ink):
    c.rect(5, 3, 27, 9, ink)
    for top in range(10, 28, 3):
        c.rect(6, top, 26, top + 2, ink)


def screen(c, ink):
    window(c, ink)
    for k in range(8, 26, 3):
        c.line(k, 6, k, 26, 0.6, ink)
        c.line(7, k, 25, k, 0.6, ink)


def bay(c, ink):
    c.polygon([(2, 8), (10, 5), (10, 27), (2, 24)], GLASS)
    c.polygon([(30, 8), (22, 5), (22, 27), (30, 24)], GLASS)
    c.rect(10, 5, 22, 27, GLASS)
    c.frame(10, 5, 22, 27, 2, ink)
    c.line(2, 8, 10, 5, 2, ink)
    c.line(2, 24, 10, 27, 2, ink)
    c.line(2, 8, 2, 24, 2, ink)
    c.line(30, 8, 22, 5, 2, ink)
    c.line(30, 24, 22, 27, 2, ink)
    c.line(30, 8, 30, 24, 2, ink)


PICTOGRAMS = [single, double, door, slider, arch, triangle, round_window, shutter, screen, bay]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # Icon n: pictogram n // 6 in colour n % 6, so a row of the picker shows
    # one pictogram in every colour.
    for n in range(len(PICTOGRAMS) * len(COLOURS)):
        c = Canvas(scale=2)
        PICTOGRAMS[n // len(COLOURS)](c, COLOURS[n % len(COLOURS)])
        c.png(OUT / f"special_{n:02d}.png")


if __name__ == "__main__":
    main()
