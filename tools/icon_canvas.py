"""A small anti-aliased drawing surface for the program's own icons, written
as transparent PNG files."""
import math
import struct
import zlib
from pathlib import Path


class Canvas:
    def __init__(self, size=32, scale=4):
        # Drawn scale times larger, then averaged down for smooth edges.
        self.size = size
        self.scale = scale
        n = size * scale
        self.px = [[(0, 0, 0, 0)] * n for _ in range(n)]

    def shade(self, inside, colour):
        r, g, b = colour
        n = self.size * self.scale
        for y in range(n):
            for x in range(n):
                if inside((x + 0.5) / self.scale, (y + 0.5) / self.scale):
                    self.px[y][x] = (r, g, b, 255)

    def rect(self, x0, y0, x1, y1, colour):
        self.shade(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.shade(lambda x, y: x0 <= x < x1 and y0 <= y < y1
                   and not (x0 + width <= x < x1 - width and y0 + width <= y < y1 - width), colour)

    def line(self, ax, ay, bx, by, width, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
        self.shade(inside, colour)

    def circle(self, cx, cy, radius, colour, hole=0.0):
        self.shade(lambda x, y: hole <= math.hypot(x - cx, y - cy) <= radius, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            result = False
            for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    result = not result
            return result
        self.shade(inside, colour)

    def png(self, path):
        raw = bytearray()
        size, scale = self.size, self.scale
        for y in range(size):
            raw.append(0)
            for x in range(size):
                acc = [0, 0, 0, 0]
                for sy in range(scale):
                    for sx in range(scale):
                        r, g, b, a = self.px[y * scale + sy][x * scale + sx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                alpha = acc[3] // (scale * scale)
                if acc[3]:
                    raw += bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], alpha))
                else:
                    raw += bytes(4)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                               + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
