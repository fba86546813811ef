#!/usr/bin/env python3
"""Draws the sixty 32 x 32 icons a special category can wear (ten workshop
pictograms in six colours) as resources/icons/special/special_NN.png."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 32
SCALE = 2  # drawn twice as large, then averaged down for smooth edges
N = SIZE * SCALE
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


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * N for _ in range(N)]

    def shade(self, inside, colour):
        r, g, b = colour
        for y in range(N):
            for x in range(N):
                if inside((x + 0.5) / SCALE, (y + 0.5) / SCALE):
                    self.px[y][x] = (r, g, b, 255)

    def rect(self, x0, y0, x1, y1, colour):
        self.shade(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour)

    def frame(self, x0, y0, x1, y1, w, colour):
        self.shade(lambda x, y: x0 <= x < x1 and y0 <= y < y1
                   and not (x0 + w <= x < x1 - w and y0 + w <= y < y1 - w), colour)

    def line(self, ax, ay, bx, by, w, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx, ay + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
        self.shade(inside, colour)

    def circle(self, cx, cy, radius, colour, hole=0.0):
        self.shade(lambda x, y: hole ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.shade(inside, colour)

    def png(self, path):
        rows = b""
        for y in range(SIZE):
            rows += b"\x00"
            for x in range(SIZE):
                acc = [0, 0, 0, 0]
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        p = self.px[y * SCALE + sy][x * SCALE + sx]
                        for k in range(4):
                            acc[k] += p[k]
                rows += bytes(v // (SCALE * SCALE) for v in acc)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(rows, 9))
        png += chunk(b"IEND", b"")
        path.write_bytes(png)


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
        c = Canvas()
        PICTOGRAMS[n // len(COLOURS)](c, COLOURS[n % len(COLOURS)])
        c.png(OUT / f"special_{n:02d}.png")


if __name__ == "__main__":
    main()
