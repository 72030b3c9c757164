#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus into corpus/<target>/ (the files are kept in the tree, so
this runs only when a seed is added or changed). Audio seeds are made by ffmpeg; the crafted
archives and headers are written byte by byte here, independently of the project's own code."""

import pathlib
import struct
import subprocess
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent


def write(target, name, data):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# --- the installer's archive: header, entries, chunks (no trailer: the target adds it) ---

def chunk(raw, raw_upper_bound=None, scrambled=False, packed=None):
    data = zlib.compress(raw, 9)
    if scrambled:
        data = bytes(b ^ k for b, k in zip(data, b"phrase" * len(data)))
    upper = len(data) - 1
    packed_upper_bound = -upper if scrambled else upper
    if packed is not None:
        packed_upper_bound = packed
    raw_bound = len(raw) - 1 if raw_upper_bound is None else raw_upper_bound
    return struct.pack("<ii", packed_upper_bound, raw_bound) + data


def entry(name, chunks, end_mark=True, packed_size=None, original_size=None):
    stream = b"".join(chunks) + (struct.pack("<i", 0) if end_mark else b"")
    size = len(stream) if packed_size is None else packed_size
    original = original_size if original_size is not None else 0
    return bytes([len(name)]) + name + struct.pack("<iid", size, original, 45000.5) + stream


def archive(entries, title=b"", comment=b"", count=None):
    n = len(entries) if count is None else count
    return (bytes([len(title)]) + title + struct.pack("<hh", n, len(comment)) + comment +
            b"".join(entries))


def archive_seeds():
    t = "installer_archive"
    text = b"abcdefghij" * 30
    valid = archive([entry(b"a.dll", [chunk(b"first")]),
                     entry(b"sub\\deeper\\b.dll", [chunk(text[:100]), chunk(text[100:])])],
                    title=b"t", comment=b"c")
    write(t, "valid-two-entries", valid)
    write(t, "truncated-inside-a-chunk", valid[:len(valid) - 20])
    write(t, "truncated-inside-a-record", valid[:12])
    write(t, "name-climbing-out", archive([entry(b"..\\escaped.dll", [chunk(b"no")]),
                                           entry(b"sub\\..\\..\\x.dll", [chunk(b"no")]),
                                           entry(b"a.dll", [chunk(b"yes")])]))
    write(t, "names-absolute-and-drive", archive([entry(b"\\abs.dll", [chunk(b"no")]),
                                                  entry(b"C:drive.dll", [chunk(b"no")]),
                                                  entry(b"a/../../b.dll", [chunk(b"no")])]))
    write(t, "huge-inflated-size-claims", archive([
        entry(b"a.dll", [chunk(b"small", raw_upper_bound=0x7FFFFFFF)]),
        entry(b"b.dll", [chunk(b"small", raw_upper_bound=66_444_408)]),
        entry(b"c.dll", [chunk(b"small", raw_upper_bound=-0x80000000)])]))
    write(t, "chunk-past-the-archive", archive([entry(b"a.dll", [chunk(b"x", packed=0x7FFFFFFF)])]))
    write(t, "scrambled-chunk", archive([entry(b"a.dll", [chunk(b"one"), chunk(b"two", scrambled=True)])]))
    write(t, "no-end-mark", archive([entry(b"a.dll", [chunk(b"x")], end_mark=False)]))
    write(t, "packed-size-past-the-archive",
          archive([entry(b"a.dll", [chunk(b"x")], packed_size=0x7FFFFFFF)]))
    write(t, "same-name-second-damaged", archive([
        entry(b"a.dll", [chunk(b"complete")]),
        entry(b"a.dll", [chunk(b"part one"), chunk(b"part two", scrambled=True)])]))
    write(t, "file-where-a-folder-goes", archive([entry(b"a", [chunk(b"file")]),
                                                  entry(b"a\\b.dll", [chunk(b"below")])]))
    write(t, "negative-entry-count", archive([entry(b"a.dll", [chunk(b"x")])], count=-1))
    write(t, "buffer-one-byte-short", archive([entry(b"a.dll", [chunk(text, raw_upper_bound=283)])]))


# --- the engine's inputs ---

def wav_header(channels, rate, bits, data_size):
    align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, rate, (rate * align) & 0xFFFFFFFF, align, bits)
    size = (4 + 8 + len(fmt) + 8 + data_size) & 0xFFFFFFFF
    return b"RIFF" + struct.pack("<I", size) + b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + \
        fmt + b"data" + struct.pack("<I", data_size)


def ffmpeg(arguments, suffix):
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / ("seed" + suffix)
        subprocess.run(["ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=8000:duration=0.05"] + arguments +
                       [str(out)], check=True)
        return out.read_bytes()


def engine_seeds():
    t = "engine_read"
    # 122 bytes whose header claims 1,862,293,026 Hz and 130 channels.
    claims = wav_header(130, 1_862_293_026, 16, 78) + bytes(range(78))
    assert len(claims) == 122
    write(t, "wav-huge-rate-130-channels", claims)
    write(t, "wav-huge-rate-mono", wav_header(1, 1_862_293_026, 16, 78) + bytes(78))
    write(t, "wav-data-claims-4-gb", wav_header(2, 8000, 16, 0xFFFFFFF0) + bytes(64))
    write(t, "wav-zero-channels", wav_header(0, 8000, 16, 16) + bytes(16))
    wav = ffmpeg(["-c:a", "pcm_s16le"], ".wav")
    write(t, "tiny.wav", wav)
    mp3 = ffmpeg(["-ar", "8000", "-c:a", "libmp3lame", "-b:a", "8k"], ".mp3")
    write(t, "tiny.mp3", mp3)
    write(t, "truncated.mp3", mp3[: len(mp3) // 2])
    # An ID3v2 tag whose size claims 256 MB, then the frames.
    write(t, "mp3-tag-claims-256-mb", b"ID3\x04\x00\x00\x7f\x7f\x7f\x7f" + mp3)
    write(t, "tiny.ogg", ffmpeg(["-c:a", "libvorbis", "-q:a", "0"], ".ogg"))
    wma = ffmpeg(["-c:a", "wmav2", "-b:a", "24k"], ".wma")
    write(t, "tiny.wma", wma)
    write(t, "truncated.wma", wma[: len(wma) // 2])
    write(t, "tiny.rm", ffmpeg(["-ar", "48000", "-c:a", "ac3", "-b:a", "32k", "-f", "rm"], ".rm"))


if __name__ == "__main__":
    archive_seeds()
    engine_seeds()
