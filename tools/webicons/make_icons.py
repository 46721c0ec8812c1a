#!/usr/bin/env python3
"""Draws the web app's home-screen icons: a tower of three blocks on the game's night sky.

Usage: make_icons.py OUTDIR -- writes icon-192.png, icon-512.png and icon-maskable-512.png.
The maskable one keeps the tower inside the middle 80%, where every launcher's mask leaves it.
"""
import os
import struct
import sys
import zlib


def png(path, size, pixels):
    rows = b"".join(b"\0" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def draw(size, inset):
    top, bottom = (26, 32, 74), (84, 56, 128)
    blocks = [  # (centre x, bottom y, half width, height) in units of the drawable square
        (0.50, 0.86, 0.30, 0.20, (240, 176, 64)),
        (0.47, 0.66, 0.24, 0.18, (96, 200, 160)),
        (0.54, 0.48, 0.18, 0.16, (232, 96, 112)),
    ]
    pixels = bytearray(size * size * 4)
    span = 1.0 - 2 * inset
    for y in range(size):
        t = y / (size - 1)
        sky = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(size):
            colour = sky
            u = (x / size - inset) / span
            v = (y / size - inset) / span
            for cx, by, hw, h, c in blocks:
                if abs(u - cx) <= hw and by - h <= v <= by:
                    # A lighter top edge gives each block its depth.
                    colour = tuple(min(255, k + 40) for k in c) if v - (by - h) < 0.03 else c
            i = (y * size + x) * 4
            pixels[i:i + 4] = bytes(colour) + b"\xff"
    return pixels


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "icon-192.png"), 192, draw(192, 0.0))
    png(os.path.join(out, "icon-512.png"), 512, draw(512, 0.0))
    png(os.path.join(out, "icon-maskable-512.png"), 512, draw(512, 0.1))


if __name__ == "__main__":
    main()
