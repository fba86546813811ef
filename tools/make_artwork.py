#!/usr/bin/env python3
"""Draws the program's own bitmaps (no picture, door-panel textures, splash picture)."""
import math
import struct
import zlib
import sys
from pathlib import Path


def write_bmp(path, width, height, pixel):
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    Path(path).write_bytes(header + info + data)


def write_png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def splash(x, y, width=480, height=170):
    # A two-leaf window on a sky gradient, drawn at the left of the splash.
    t = y / height
    sky = (int(200 + 35 * t), int(220 + 20 * t), 248)
    left, top, right, bottom = 40, 20, 150, 150
    if left <= x <= right and top <= y <= bottom:
        frame = x - left < 8 or right - x < 8 or y - top < 8 or bottom - y < 8
        mullion = abs(x - (left + right) // 2) < 4
        if frame or mullion:
            return (70, 110, 160)
        shine = (x + y) % 40 < 6
        return (215, 235, 250) if shine else (150, 195, 230)
    return sky


def nopic(x, y, size=153):
    border = x < 2 or y < 2 or x >= size - 2 or y >= size - 2
    cross = abs(x - y) < 2 or abs(x + y - size + 1) < 2
    if border or cross:
        return (170, 170, 170)
    return (240, 240, 240)


def wood(x, y, vertical):
    u, v = (x, y) if vertical else (y, x)
    grain = math.sin(u * 0.35 + 3.0 * math.sin(v * 0.05)) * 0.5 + 0.5
    ring = math.sin(v * 0.02 + u * 0.01) * 0.5 + 0.5
    t = 0.55 * grain + 0.45 * ring
    panel = (u % 40) in (0, 1)
    base = (150 + int(50 * t), 95 + int(35 * t), 45 + int(20 * t))
    return tuple(max(0, c - 50) for c in base) if panel else base


def main(out):
    out = Path(out)
    (out / "pictures").mkdir(parents=True, exist_ok=True)
    (out / "panel").mkdir(parents=True, exist_ok=True)
    write_bmp(out / "pictures/nopic.bmp", 153, 153, nopic)
    write_png(out / "pictures/splash.png", 480, 170, splash)
    write_bmp(out / "panel/00000.bmp", 120, 240, lambda x, y: wood(x, y, True))
    write_bmp(out / "panel/00000h.bmp", 240, 120, lambda x, y: wood(x, y, False))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
