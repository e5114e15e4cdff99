#!/usr/bin/env python3
"""Small picture files for the seed corpora of the picture readers: PNG, BMP and PGM, grey and colour."""
import struct
import zlib


def png(width, height, colour_type=0, depth=8, pixel=lambda x, y: (x * 16 + y) & 0xFF):
    channels = {0: 1, 2: 3, 3: 1}[colour_type]
    rows = b''
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            value = pixel(x, y)
            for c in range(channels):
                row += bytes([(value + 40 * c) & 0xFF]) * (depth // 8)
        rows += bytes(row)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)

    out = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, 0))
    if colour_type == 3:
        out += chunk(b'PLTE', bytes(range(256)) * 3)
    return out + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')


def bmp(width, height, bits=24):
    stride = (width * bits // 8 + 3) & ~3
    palette = b''.join(bytes([i, i, i, 0]) for i in range(256)) if bits == 8 else b''
    pixels = b''
    for y in range(height):
        row = bytearray()
        for x in range(width):
            value = (x * 16 + y) & 0xFF
            row += bytes([value]) * (bits // 8)
        pixels += bytes(row) + b'\0' * (stride - len(row))
    offset = 14 + 40 + len(palette)
    header = b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 256 if bits == 8 else 0, 0)
    return header + info + palette + pixels


def pgm(width, height):
    return b'P5\n%d %d\n255\n' % (width, height) + bytes((x * 16 + y) & 0xFF for y in range(height) for x in range(width))
