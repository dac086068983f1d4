"""From a raw sound to its file: trimming, loudness, limiting and encoding."""

from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from workshop import run, save_bytes, scratch

from .dsp import RATE, faded, gain, highpass, normalised, samples

# The two filters of ITU-R BS.1770 at our rate, which weigh a sound roughly as the ear does.
EAR = (
    (1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543),
    (1, -2, 1, 1, -1.98916967, 0.98919904),
)
RUMBLE = 28  # Hz; anything lower only uses up headroom
RUN_UP = 2304  # samples: two MP3 frames


def _power_by_moment(sound):
    """The power heard in every 400 ms. A mono sound counts twice, as it is played to both ears."""
    weighted = signal.sosfilt(EAR, np.atleast_2d(sound))
    power = np.pad(2 * (weighted**2).mean(axis=0), samples(0.4))
    return ndimage.uniform_filter1d(power, samples(0.4))[:: samples(0.01)]


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudest_moment(sound):
    return _lufs(_power_by_moment(sound).max())


def overall_loudness(sound):
    """The average loudness, rests left out."""
    power = _power_by_moment(sound)
    return _lufs(power[power > power.mean() / 10].mean())


def _limited(sound, ceiling, loops):
    """Ducks smoothly under every peak that would pass the ceiling."""
    edges = "wrap" if loops else "nearest"
    width = samples(0.02 if sound.ndim == 2 else 0.003) | 1
    allowed = ceiling / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), ceiling)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width, mode=edges), width, mode=edges)


def _trimmed(sound):
    level = np.abs(normalised(np.atleast_2d(sound))).max(axis=0)
    start = max(0, np.flatnonzero(level > gain(-36))[0] - samples(0.001))
    sound = sound[..., start : np.flatnonzero(level > gain(-52))[-1]]
    return faded(sound, 0.0001, 0.02)


def _without_rumble(sound, loops):
    # A loop is filtered on its second lap, when the filter remembers its end.
    return highpass(np.tile(sound, 2 if loops else 1), RUMBLE)[..., -sound.shape[-1] :]


def mastered(sound, kind):
    sound = _without_rumble(sound, kind.loops)
    if not kind.loops:
        sound = _trimmed(sound)
    loudness = overall_loudness if kind.sustained else loudest_moment
    for _ in range(3):  # limiting takes away a little loudness, which the next round puts back
        sound = _limited(sound * gain(kind.loudness - loudness(sound)), gain(kind.ceiling), kind.loops)
    return sound


def _encoded(sound, suffix, kbps):
    pcm = np.round(sound.T * 32767).astype("<i2").tobytes()
    with scratch() as folder:
        path = folder / f"sound{suffix}"
        plain = path.with_suffix(".wav") if suffix == ".mp3" else path
        run("sox", "-R", "-t", "s16", "-L", "-r", RATE, "-c", sound.ndim, "-", "--comment", "", plain, stdin=pcm)
        if plain != path:
            run("lame", "--quiet", "--noreplaygain", "-q", 2, "--resample", 44.1, "--abr", kbps, plain, path)
        return path.read_bytes()


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def _seamless_mp3(loop, kbps):
    """An MP3 is inexact where it starts and stops, which would tick once a lap. So a little of the laps before and
    after is encoded too, and added to the samples that LAME's header tells the decoder to drop at either end."""
    mp3 = bytearray(_encoded(np.pad(loop, ((0, 0), (RUN_UP, RUN_UP)), mode="wrap"), ".mp3", kbps))
    header = mp3.index(b"LAME")
    dropped, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    mp3[dropped] = (int.from_bytes(mp3[dropped], "big") + (RUN_UP << 12 | RUN_UP)).to_bytes(3, "big")  # 12 bits each
    mp3[checksum] = _crc16(mp3[: checksum.start]).to_bytes(2, "big")
    return bytes(mp3)


def save_sound(name, sound, kind):
    """Saves a sound in the format that its name says."""
    save_bytes(name, _seamless_mp3(sound, kind.kbps) if kind.loops else _encoded(sound, Path(name).suffix, kind.kbps))
