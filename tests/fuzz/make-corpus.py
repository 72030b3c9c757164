#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus into corpus/<target>/ (the files are kept in the tree, so
this runs only when a seed is added or changed). Audio seeds are made by ffmpeg; the crafted
archives and headers are written byte by byte here, independently of the project's own code."""

import math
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


def riff_chunk(tag, payload):
    """A chunk with its pad byte when its size is odd."""
    return tag + struct.pack("<I", len(payload)) + payload + (b"\0" if len(payload) % 2 else b"")


def riff_wave(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt_chunk(tag, channels, rate, bits, extension=b""):
    align = channels * bits // 8
    fields = struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits)
    if extension:
        fields += struct.pack("<H", len(extension)) + extension
    return riff_chunk(b"fmt ", fields)


PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE
WMA2 = 0x0161


def stated_fmt(tag, channels, bits, align, byte_rate, rate=8000):
    """A 'fmt ' chunk stating its block size and byte rate whether or not they fit the rest."""
    return riff_chunk(b"fmt ", struct.pack("<HHIIHH", tag, channels, rate, byte_rate, align, bits))


def extensible_fmt(subformat, channels, rate, bits, valid_bits, channel_mask):
    guid = struct.pack("<I", subformat) + bytes.fromhex("000010008000" "00aa00389b71")
    return fmt_chunk(EXTENSIBLE, channels, rate, bits,
                     struct.pack("<HI", valid_bits, channel_mask) + guid)


def pcm_samples(kind, bits, channels, frames, rate=8000, valid_bits=None):
    """A sine of its own frequency on each channel at half of full scale, interleaved; integer
    samples of fewer valid bits than their container are in its high bits."""
    valid = valid_bits or bits
    out = bytearray()
    for n in range(frames):
        for c in range(channels):
            x = 0.5 * math.sin(2 * math.pi * (440 + 110 * c) * n / rate)
            if kind == FLOAT:
                out += struct.pack("<f", x)
            elif bits == 8:
                out.append(128 + round(x * 127))
            else:
                value = round(x * (2 ** (valid - 1) - 1)) << (bits - valid)
                out += value.to_bytes(bits // 8, "little", signed=True)
    return bytes(out)


def pcm_wav(kind, bits, channels, frames=48, before=(), after=(), fmt=None, valid_bits=None):
    data = pcm_samples(kind, bits, channels, frames, valid_bits=valid_bits)
    return riff_wave(fmt or fmt_chunk(kind, channels, 8000, bits), *before,
                     riff_chunk(b"data", data), *after)


def info_list(title):
    return riff_chunk(b"LIST", b"INFO" + riff_chunk(b"INAM", title + b"\0"))


def wav_seeds():
    """WAV files of every layout a reader meets, named for what they hold; a few hundred bytes
    each."""
    frames = 48
    stereo16 = pcm_samples(PCM, 16, 2, frames)
    long_stereo16 = pcm_samples(PCM, 16, 2, 1500)
    fact = riff_chunk(b"fact", struct.pack("<I", frames))
    return {
        "wav-pcm8-mono": pcm_wav(PCM, 8, 1),
        "wav-pcm16-stereo": pcm_wav(PCM, 16, 2),
        "wav-pcm24-stereo": pcm_wav(PCM, 24, 2),
        "wav-pcm32-mono": pcm_wav(PCM, 32, 1),
        "wav-float32-stereo": pcm_wav(FLOAT, 32, 2, before=[fact]),
        "wav-pcm16-6-channels": pcm_wav(PCM, 16, 6),
        "wav-extensible-pcm16-stereo":
            pcm_wav(PCM, 16, 2, fmt=extensible_fmt(PCM, 2, 8000, 16, 16, 0x3)),
        "wav-extensible-pcm24-6-channels":
            pcm_wav(PCM, 24, 6, fmt=extensible_fmt(PCM, 6, 8000, 24, 24, 0x3F)),
        # 24 valid bits in 32-bit containers.
        "wav-extensible-pcm32-valid-24-mono":
            pcm_wav(PCM, 32, 1, valid_bits=24, fmt=extensible_fmt(PCM, 1, 8000, 32, 24, 0x4)),
        "wav-extensible-float32-stereo":
            pcm_wav(FLOAT, 32, 2, before=[fact], fmt=extensible_fmt(FLOAT, 2, 8000, 32, 32, 0x3)),
        "wav-extensible-float32-6-channels":
            pcm_wav(FLOAT, 32, 6, frames=16, before=[fact],
                    fmt=extensible_fmt(FLOAT, 6, 8000, 32, 32, 0x3F)),
        "wav-list-before-data": pcm_wav(PCM, 16, 2, before=[info_list(b"before")]),
        "wav-list-after-data": pcm_wav(PCM, 16, 1, after=[info_list(b"after the samples")]),
        # A 5-byte chunk and its pad byte before the data, then 8-bit mono data of an odd size
        # and its pad byte.
        "wav-odd-chunks-padded":
            pcm_wav(PCM, 8, 1, frames=47, before=[riff_chunk(b"note", b"odd!!")]),
        # The data chunk says it holds four times the samples the file has.
        "wav-data-claims-more-than-the-file": riff_wave(
            fmt_chunk(PCM, 2, 8000, 16),
            b"data" + struct.pack("<I", 4 * len(stereo16)) + stereo16),
        # 16-bit stereo whose last frame has only its left sample.
        "wav-truncated-last-frame": riff_wave(
            fmt_chunk(PCM, 2, 8000, 16), riff_chunk(b"data", stereo16[:-2])),
        "wav-ima-adpcm": ffmpeg(["-c:a", "adpcm_ima_wav"], ".wav"),
        "wav-a-law": ffmpeg(["-c:a", "pcm_alaw"], ".wav"),
        "wav-mu-law-stereo": ffmpeg(["-ac", "2", "-c:a", "pcm_mulaw"], ".wav"),
        # Headers that disagree with their 16-bit stereo samples, over more than one packet.
        "wav-block-align-twice-the-frame": riff_wave(
            stated_fmt(PCM, 2, 16, 8, 32000), riff_chunk(b"data", long_stereo16)),
        "wav-block-align-of-five-bytes": riff_wave(
            stated_fmt(PCM, 2, 16, 5, 32000), riff_chunk(b"data", long_stereo16)),
        "wav-mono-header-over-stereo-data": riff_wave(
            stated_fmt(PCM, 1, 16, 4, 32000), riff_chunk(b"data", long_stereo16)),
        "wav-wma-tag-over-pcm-data": riff_wave(
            stated_fmt(WMA2, 2, 16, 4, 32000), riff_chunk(b"data", long_stereo16)),
    }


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
    for name, wav in wav_seeds().items():
        write(t, name, wav)


# --- the cutter's job: the choices (CutJobTarget.cpp), then the input file ---

INPUT_KINDS = [".wav", ".mp3", ".ogg", ".wma", ".rm", ".WAV"]
OUTPUT_FORMATS = ["WAV", "MP3", "OGG", "WMA"]
FREQUENCIES = [8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000]
BIT_RATES = [320, 256, 224, 192, 160, 128, 112, 96, 80, 64, 56, 48, 40, 32, 24, 16, 8]
NO_FAULT, FOLDER_AT_OUTPUT_NAME, FILE_SIZE_LIMIT = 0, 1, 2


def job(kind, output, file, hz=44100, kbps=128, wma_profile=41, stereo=True, bits16=True,
        vbr=False, tags=None, fault=NO_FAULT, limit_units=0, start_ms=0, length_ms=1000):
    flags = int(stereo) | int(bits16) << 1 | int(vbr) << 2 | int(tags is not None) << 3
    head = struct.pack("<8Bih", INPUT_KINDS.index(kind), OUTPUT_FORMATS.index(output),
                       FREQUENCIES.index(hz) if hz else len(FREQUENCIES),
                       BIT_RATES.index(kbps) if kbps else len(BIT_RATES),
                       wma_profile, flags, fault, limit_units, start_ms, length_ms)
    texts = [t.encode() for t in (tags or ("", "", "", ""))]
    return head + b"".join(bytes([len(t)]) + t for t in texts) + file


def job_seeds():
    t = "cut_job"
    corpus = HERE / "corpus" / "engine_read"
    inputs = {kind: (corpus / ("tiny" + kind)).read_bytes()
              for kind in [".wav", ".mp3", ".ogg", ".wma", ".rm"]}
    tags = ("Title", "Artist", "Album", "Comments")
    # Every input kind into every output format, with the tags.
    for kind, file in inputs.items():
        for output in OUTPUT_FORMATS:
            write(t, f"{kind[1:]}-to-{output.lower()}", job(kind, output, file, tags=tags))
    # Every WAV layout, into the formats in turn.
    for number, (name, wav) in enumerate(wav_seeds().items()):
        output = OUTPUT_FORMATS[number % len(OUTPUT_FORMATS)]
        write(t, f"{name}-to-{output.lower()}", job(".wav", output, wav, hz=22050, stereo=False))
    wav = inputs[".wav"]
    mp3 = inputs[".mp3"]
    write(t, "mp3-to-mp3-vbr", job(".mp3", "MP3", mp3, hz=32000, kbps=96, vbr=True))
    write(t, "wav-to-wav-8-bit-stereo", job(".wav", "WAV", wav, hz=11025, bits16=False))
    write(t, "upper-case-wav-to-wav", job(".WAV", "WAV", wav))
    write(t, "wav-to-wav-frequency-no-number", job(".wav", "WAV", wav, hz=None))
    write(t, "wav-to-mp3-refused-rate", job(".wav", "MP3", wav, hz=8000, kbps=320))
    write(t, "wav-to-ogg-refused-rate", job(".wav", "OGG", wav, hz=8000, kbps=320))
    write(t, "wav-to-mp3-bit-rate-no-number", job(".wav", "MP3", wav, kbps=None))
    write(t, "wav-to-wma-no-profile", job(".wav", "WMA", wav, wma_profile=0))
    write(t, "wav-to-wma-profile-past-the-last", job(".wav", "WMA", wav, wma_profile=48))
    write(t, "wav-to-wma-profile-1", job(".wav", "WMA", wav, wma_profile=1))
    write(t, "wav-cut-from-past-the-end", job(".wav", "WAV", wav, start_ms=60000))
    write(t, "wav-cut-from-before-the-start", job(".wav", "OGG", wav, start_ms=-20))
    write(t, "wav-cut-ending-before-it-starts", job(".wav", "MP3", wav, start_ms=30, length_ms=-20))
    write(t, "wav-cut-at-the-largest-start", job(".wav", "WAV", wav, start_ms=0x7FFFFFF0))
    write(t, "mp3-tags-beyond-ascii", job(".mp3", "MP3", mp3, tags=(
        "Grüße", "Émilie \u00a0 Zoë", "\u6f22\u5b57 \U0001f3b5", "a\tb\nc")))
    write(t, "ogg-tags-longest", job(".ogg", "OGG", inputs[".ogg"], tags=("t" * 255,) * 4))
    write(t, "wma-tags-empty", job(".wma", "WMA", inputs[".wma"], tags=("", "", "", "")))
    for output in OUTPUT_FORMATS:
        write(t, f"wav-to-{output.lower()}-folder-at-output-name",
              job(".wav", output, wav, tags=tags, fault=FOLDER_AT_OUTPUT_NAME))
        write(t, f"wav-to-{output.lower()}-file-size-limit",
              job(".wav", output, wav, tags=tags, fault=FILE_SIZE_LIMIT, limit_units=1))


if __name__ == "__main__":
    archive_seeds()
    engine_seeds()
    job_seeds()
