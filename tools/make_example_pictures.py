#!/usr/bin/env python3
"""Draws the pictures of the example constructions that a first start adds to
the picture-only categories (sliding, folding, special shapes, roller
shutters, louvred shutters, insect screens, out-of-square, triangular and
round windows)."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_artwork import write_bmp  # noqa: E402

SIZE = 153
BACK = (255, 255, 255)
FRAME = (70, 70, 70)
ALU = (200, 205, 210)
GLASS = (170, 210, 235)
MESH = (120, 120, 120)
SLAT = (225, 225, 215)


def box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def edge(x, y, left, top, right, bottom, width=2):
    return box(x, y, left, top, right, bottom) and not box(
        x, y, left + width, top + width, right - width, bottom - width)


def framed_window(x, y, left, top, right, bottom):
    if edge(x, y, left, top, right, bottom, 2):
        return FRAME
    if edge(x, y, left + 2, top + 2, right - 2, bottom - 2, 6):
        return ALU
    if box(x, y, left, top, right, bottom):
        return GLASS
    return None


def sliding(x, y):
    # Two sashes, the right one in front, with the sliding arrow.
    for left, right in ((14, 82), (70, 138)):
        colour = framed_window(x, y, left, 20, right, 132)
        if colour and (left == 70 or x < 70):
            if 96 <= x <= 120 and abs(y - 76) <= 1:
                return FRAME
            if 96 <= x <= 104 and abs(y - 76) <= (104 - x) // 2 and y != 76:
                return FRAME
            return colour
    return BACK


def folding(x, y):
    # Four leaves folded in a zigzag.
    for k in range(4):
        left = 14 + k * 31
        colour = framed_window(x, y, left, 14, left + 31, 138)
        if colour:
            if colour == GLASS and abs((y - 14) - ((x - left) * 4 if k % 2 == 0
                                                   else (31 - (x - left)) * 4)) <= 1:
                return FRAME
            return colour
    return BACK


def special(x, y):
    # An arched window: a half circle over a rectangle.
    cx, cy, r = 76, 60, 56
    inside_arch = y <= cy and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    inside_body = box(x, y, cx - r, cy, cx + r, 138)
    if not (inside_arch or inside_body):
        return BACK
    inner_arch = y <= cy and (x - cx) ** 2 + (y - cy) ** 2 <= (r - 8) ** 2
    inner_body = box(x, y, cx - r + 8, cy, cx + r - 8, 130)
    return GLASS if inner_arch or inner_body else ALU


def roller(x, y):
    # The box on top and the slats below it, half rolled down.
    if box(x, y, 14, 12, 138, 36):
        return FRAME if edge(x, y, 14, 12, 138, 36) else ALU
    if box(x, y, 14, 36, 22, 140) or box(x, y, 130, 36, 138, 140):
        return ALU
    if box(x, y, 22, 36, 130, 104):
        return FRAME if (y - 36) % 8 == 7 else SLAT
    if box(x, y, 22, 104, 130, 140):
        return GLASS
    return BACK


def louvred(x, y):
    # Two shutter leaves with slanted louvres.
    for left, right in ((14, 75), (77, 138)):
        if box(x, y, left, 14, right, 138):
            if edge(x, y, left, 14, right, 138, 6):
                return ALU if not edge(x, y, left, 14, right, 138, 1) else FRAME
            return FRAME if (y + (x - left) // 4) % 9 == 0 else SLAT
    return BACK


def screen(x, y):
    # A framed insect screen with its mesh.
    if edge(x, y, 20, 14, 132, 138, 8):
        return ALU if not edge(x, y, 20, 14, 132, 138, 1) else FRAME
    if box(x, y, 20, 14, 132, 138):
        return MESH if x % 5 == 0 or y % 5 == 0 else BACK
    return BACK


def out_of_square(x, y):
    # A four-sided window whose top runs down to the right.
    top = 14 + (x - 14) * 40 // 124
    if not (14 <= x <= 138 and top <= y <= 138):
        return BACK
    inner_top = top + 8
    if x < 22 or x > 130 or y < inner_top or y > 130:
        return ALU
    return GLASS


def triangular(x, y):
    # An upright triangle.
    half = (y - 14) * 62 // 124
    if not (14 <= y <= 138 and abs(x - 76) <= half):
        return BACK
    inner = (y - 30) * 50 // 100
    if y > 30 and y < 130 and abs(x - 76) <= inner:
        return GLASS
    return ALU


def round_window(x, y):
    d = math.hypot(x - 76, y - 76)
    if d > 62:
        return BACK
    if d > 54:
        return ALU
    if abs(x - 76) <= 1 or abs(y - 76) <= 1:
        return ALU
    return GLASS


# Picture file names follow the example rows' IDs (see the main database's
# seed); the special-shapes category names its pictures with "SP".
PICTURES = {
    "000001.BMP": sliding,
    "000002.BMP": folding,
    "SP000003.BMP": special,
    "000004.BMP": roller,
    "000005.BMP": louvred,
    "000006.BMP": screen,
    "000007.BMP": out_of_square,
    "000008.BMP": triangular,
    "000009.BMP": round_window,
}


def main(out):
    folder = Path(out) / "examples"
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        write_bmp(folder / name, SIZE, SIZE, draw)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
