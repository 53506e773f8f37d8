"""Pixels captured from the X server (xwd's dump format), and PNG output for failures."""

import struct
import zlib

XWD_HEADER_FIELDS = 25


class ScreenImage:
    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # one bytes object of RGB triples per row

    @classmethod
    def from_xwd(cls, data):
        header = struct.unpack(">25I", data[: 4 * XWD_HEADER_FIELDS])
        header_size, _, pixmap_format, _, width, height = header[:6]
        byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
        masks = header[14:17]
        colours = header[19]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise ValueError(f"unsupported xwd image: format {pixmap_format}, {bits_per_pixel} bpp")
        start = header_size + 12 * colours
        step = bits_per_pixel // 8
        order = "big" if byte_order == 1 else "little"
        shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
        rows = []
        for y in range(height):
            line = data[start + y * bytes_per_line : start + y * bytes_per_line + width * step]
            out = bytearray()
            for x in range(0, width * step, step):
                value = int.from_bytes(line[x : x + step], order)
                out += bytes((value & m) >> s for m, s in zip(masks, shifts))
            rows.append(bytes(out))
        return cls(width, height, rows)

    def crop(self, x, y, width, height):
        rows = [row[3 * x : 3 * (x + width)] for row in self.rows[y : y + height]]
        return ScreenImage(width, height, rows)

    def colours(self):
        """The distinct colours present, as (red, green, blue)."""
        found = set()
        for row in self.rows:
            found.update(tuple(row[i : i + 3]) for i in range(0, len(row), 3))
        return found

    def save_png(self, path):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        raw = b"".join(b"\0" + row for row in self.rows)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(raw)))
            out.write(chunk(b"IEND", b""))
