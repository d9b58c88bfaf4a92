"""Encodes pictures as JPEG files, PDF documents and videos."""

import io
import struct
import time

import settings

FRAMES_PER_SECOND = 15


def jpeg(picture):
    buffer = io.BytesIO()
    picture.convert("RGB").save(buffer, "JPEG", quality=86, subsampling=0)
    return buffer.getvalue()


def pdf(page):
    buffer, date = io.BytesIO(), time.gmtime(settings.STAMP)
    page.convert("RGB").save(buffer, "PDF", resolution=150, creationDate=date, modDate=date)
    return buffer.getvalue()


def atom(kind, *parts):
    body = b"".join(parts)
    return struct.pack(">I4s", len(body) + 8, kind) + body


def words(*values):
    return struct.pack(f">{len(values)}I", *values)


def movie(frames):
    """A silent Motion JPEG video in a QuickTime container, which needs no encoder."""
    samples = [jpeg(frame) for frame in frames]
    (width, height), count, rate = frames[0].size, len(frames), FRAMES_PER_SECOND
    one = 1 << 16
    identity = words(one, 0, 0, 0, one, 0, 0, 0, 1 << 30)
    header = atom(b"ftyp", b"qt  ", words(0), b"qt  ")
    codec = struct.pack(">6xH16x2H2I4xH32xHh", 1, width, height, 72 * one, 72 * one, 1, 24, -1)
    sample_table = atom(
        b"stbl",
        atom(b"stsd", words(0, 1), atom(b"jpeg", codec)),
        atom(b"stts", words(0, 1, count, 1)),
        atom(b"stsc", words(0, 1, 1, count, 1)),
        atom(b"stsz", words(0, 0, count, *map(len, samples))),
        atom(b"stco", words(0, 1, len(header) + 8)),
    )
    location = atom(b"dinf", atom(b"dref", words(0, 1), atom(b"url ", words(1))))
    track = atom(
        b"trak",
        atom(b"tkhd", words(3, 0, 0, 1, 0, count), bytes(16), identity,
             words(width * one, height * one)),
        atom(
            b"mdia",
            atom(b"mdhd", words(0, 0, 0, rate, count, 0)),
            atom(b"hdlr", words(0), b"mhlrvide", bytes(13)),
            atom(b"minf", atom(b"vmhd", words(1, 0, 0)), location, sample_table),
        ),
    )
    summary = atom(
        b"mvhd", words(0, 0, 0, rate, count, one, 1 << 24, 0, 0), identity, bytes(24), words(2)
    )
    return header + atom(b"mdat", *samples) + atom(b"moov", summary, track)
