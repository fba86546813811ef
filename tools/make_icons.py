#!/usr/bin/env python3
"""Draws the 32 x 32 pictograms of the catalogue's command buttons and of the
main window's start panel as PNG files in resources/icons."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from icon_canvas import Canvas  # noqa: E402

FRAME = (90, 96, 110)
GLASS = (170, 215, 240)
LEAF = (60, 110, 170)
WHITE = (255, 255, 255)
GREEN = (40, 160, 60)
RED = (210, 40, 40)
WOOD = (170, 120, 60)


def window(c, x0=4, y0=3, x1=28, y1=29):
    c.rect(x0, y0, x1, y1, GLASS)
    c.frame(x0, y0, x1, y1, 2, FRAME)


def new(c):
    c.polygon([(6, 3), (20, 3), (26, 9), (26, 29), (6, 29)], WHITE)
    c.frame(6, 3, 26, 29, 1.5, FRAME)
    c.rect(16, 18, 30, 22, GREEN)
    c.rect(21, 13, 25, 27, GREEN)


def change(c):
    window(c, 2, 2, 22, 26)
    c.line(12, 28, 28, 12, 5, (230, 180, 40))
    c.polygon([(9.5, 30.5), (10, 26), (14, 30)], (60, 60, 60))


def delete(c):
    c.rect(9, 9, 23, 29, (150, 150, 160))
    c.rect(7, 6, 25, 9, (110, 110, 120))
    c.rect(13, 3, 19, 6, (110, 110, 120))
    c.line(6, 12, 26, 28, 4, RED)
    c.line(26, 12, 6, 28, 4, RED)


def companies(c):
    c.rect(4, 10, 16, 30, (150, 110, 90))
    c.rect(16, 4, 28, 30, (120, 120, 140))
    for y in (7, 12, 17, 22):
        c.rect(18, y, 21, y + 3, GLASS)
        c.rect(23, y, 26, y + 3, GLASS)
    for y in (13, 18, 23):
        c.rect(6, y, 9, y + 3, GLASS)
        c.rect(11, y, 14, y + 3, GLASS)


def options(c):
    c.circle(10, 10, 5, LEAF, hole=2.2)
    c.circle(22, 22, 5, LEAF, hole=2.2)
    c.line(25, 5, 7, 27, 3, LEAF)


def colours(c):
    c.circle(16, 16, 14, WOOD)
    c.circle(22, 21, 3.5, WHITE)
    for cx, cy, col in ((9, 12, RED), (16, 8, (240, 200, 30)), (23, 11, GREEN), (10, 21, LEAF)):
        c.circle(cx, cy, 3, col)


def settings(c):
    for k in range(8):
        a = k * math.pi / 4
        c.line(16 + 8 * math.cos(a), 16 + 8 * math.sin(a),
               16 + 14 * math.cos(a), 16 + 14 * math.sin(a), 5, FRAME)
    c.circle(16, 16, 10, FRAME, hole=4)


def leave(c):
    c.rect(4, 3, 18, 29, WOOD)
    c.frame(4, 3, 18, 29, 1.5, (110, 70, 30))
    c.circle(15, 17, 1.3, (60, 40, 20))
    c.line(16, 16, 28, 16, 3, GREEN)
    c.polygon([(30, 16), (24, 10), (24, 22)], GREEN)


# The start panel: the kinds of construction a workshop draws most.
def single_leaf(c):
    window(c)
    c.line(26, 5, 6, 16, 1.2, LEAF)
    c.line(6, 16, 26, 27, 1.2, LEAF)


def double_leaf(c):
    window(c)
    c.rect(15, 3, 17, 29, FRAME)
    c.line(14, 5, 6, 16, 1.2, LEAF)
    c.line(6, 16, 14, 27, 1.2, LEAF)
    c.line(18, 5, 26, 16, 1.2, LEAF)
    c.line(26, 16, 18, 27, 1.2, LEAF)


def fixed(c):
    window(c)
    c.line(10, 9, 22, 23, 1.2, WHITE)


def sliding(c):
    window(c)
    c.rect(15, 3, 17, 29, FRAME)
    c.line(7, 16, 13, 16, 1.5, LEAF)
    c.polygon([(14, 16), (11, 13), (11, 19)], LEAF)
    c.line(25, 16, 19, 16, 1.5, LEAF)
    c.polygon([(18, 16), (21, 13), (21, 19)], LEAF)


def door(c):
    c.rect(8, 2, 24, 30, WOOD)
    c.rect(11, 5, 21, 15, GLASS)
    c.frame(8, 2, 24, 30, 2, FRAME)
    c.rect(19, 17, 22, 19, (60, 60, 60))


def fanlight(c):
    window(c)
    c.rect(4, 11, 28, 13, FRAME)
    c.line(6, 11, 16, 5, 1.2, LEAF)
    c.line(16, 5, 26, 11, 1.2, LEAF)


def triangle(c):
    c.polygon([(3, 29), (29, 29), (29, 3)], GLASS)
    c.line(3, 29, 29, 29, 2, FRAME)
    c.line(29, 29, 29, 3, 2, FRAME)
    c.line(3, 29, 29, 3, 2, FRAME)


def arch(c):
    c.circle(16, 15, 12, GLASS)
    c.rect(4, 15, 28, 29, GLASS)
    c.circle(16, 15, 12, FRAME, hole=10)
    c.shade(lambda x, y: y > 15 and 4 <= x <= 28 and y < 29 and (x < 6 or x > 26), FRAME)
    c.rect(4, 27, 28, 29, FRAME)


def pivot(c):
    window(c)
    c.rect(15, 3, 17, 29, (150, 155, 165))
    c.circle(16, 16, 2.5, LEAF)


def roller(c):
    c.rect(4, 3, 28, 9, FRAME)
    for y in range(10, 29, 3):
        c.rect(5, y, 27, y + 2, (200, 200, 205))


def shutters(c):
    c.rect(4, 3, 15, 29, GREEN)
    c.rect(17, 3, 28, 29, GREEN)
    for y in range(6, 28, 3):
        c.line(5, y, 14, y, 1, (30, 110, 40))
        c.line(18, y, 27, y, 1, (30, 110, 40))


def insect_screen(c):
    c.rect(4, 3, 28, 29, (225, 225, 225))
    for k in range(5, 28, 3):
        c.line(k, 4, k, 28, 0.6, (120, 120, 120))
        c.line(5, k, 27, k, 0.6, (120, 120, 120))
    c.frame(4, 3, 28, 29, 2, FRAME)


ICONS = {
    "cmd_new": new, "cmd_change": change, "cmd_delete": delete, "cmd_companies": companies,
    "cmd_options": options, "cmd_colours": colours, "cmd_settings": settings,
    "cmd_return": leave,
    "start_0": single_leaf, "start_1": double_leaf, "start_2": fixed, "start_3": sliding,
    "start_4": door, "start_5": fanlight, "start_6": triangle, "start_7": arch,
    "start_8": pivot, "start_9": roller, "start_10": shutters, "start_11": insect_screen,
}

if __name__ == "__main__":
    here = Path(__file__).resolve().parent.parent / "resources" / "icons"
    for name, draw in ICONS.items():
        canvas = Canvas()
        draw(canvas)
        canvas.png(here / f"{name}.png")
