"""Signals and what is done to them. A mono sound is an array of samples; a stereo one has two rows."""

import numpy as np
from scipy import signal

RATE = 44100

# The only source of chance. It is seeded anew for each file, so that changing one sound changes no other.
dice = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def normalised(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """Glides through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, samples(seconds)), range(len(values)), values)


def swell(seconds, peak=0.5):
    """Rises smoothly from nothing to 1 and sinks again; `peak` is the share of the time spent rising."""
    return np.sin(np.interp(curve(seconds, 0, 1), (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def decay(seconds, attack=0.0003):
    """A struck envelope, 60 dB down at its end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * gain(-60 * time / seconds)


def faded(sound, rise, fall):
    time = clock(duration(sound))
    return sound * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def phase(pitch):
    """The running phase of a pitch given for every sample."""
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, partials=(1,)):
    angle = phase(pitch)
    return sum(level * np.sin(number * angle) for number, level in enumerate(partials, 1))


def noise(seconds, low, high):
    """Pink noise between two frequencies, of unit power. Its end runs into its start, so it can be looped."""
    count = samples(seconds)
    frequency = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    level = 1 / np.sqrt(frequency * (1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    sound = np.fft.irfft(np.fft.rfft(dice.randn(count)) * level, count)
    return sound / sound.std()


def wander(seconds, speed):
    """A smooth random drift of unit power that turns about `speed` times a second. It can be looped."""
    drift = signal.resample(dice.randn(max(3, round(2 * speed * seconds))), samples(seconds))
    return (drift - drift.mean()) / drift.std()


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def bandpass(sound, low, high):
    return lowpass(highpass(sound, low), high)


def resonate(sound, centres, sharpness):
    """A band-pass filter whose centre glides through `centres`."""
    frequency, _, spectrum = signal.stft(sound, RATE, nperseg=512, noverlap=448)
    centre = np.interp(np.linspace(0, len(centres) - 1, spectrum.shape[1]), range(len(centres)), centres)
    ratio = (frequency[:, None] + 1) / centre
    response = 1 / np.hypot(1, sharpness * (ratio - 1 / ratio))
    return signal.istft(spectrum * response, RATE, nperseg=512, noverlap=448)[1][: len(sound)]


def overdriven(sound, drive):
    return np.tanh(drive * normalised(sound))


def sped_up(sound, ratio):
    """Plays a sound faster and higher, as a tape would."""
    return signal.resample(sound, round(len(sound) / ratio))


def panned(sound, side):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (side + 1) * np.pi / 4
    return np.outer((np.cos(angle), np.sin(angle)), sound)


def mix(*layers):
    """Adds up layers of (start in seconds, peak level, sound), all mono or all stereo."""
    count = max(samples(start) + sound.shape[-1] for start, _, sound in layers)
    total = np.zeros(layers[0][2].shape[:-1] + (count,))
    for start, level, sound in layers:
        total[..., samples(start) : samples(start) + sound.shape[-1]] += level * normalised(sound)
    return total


def padded(sound, count):
    """Lengthens a sound with silence to `count` samples."""
    return np.pad(sound, [(0, 0)] * (sound.ndim - 1) + [(0, count - sound.shape[-1])])


def looped(sound, seconds):
    """Folds whatever rings on past the end of a loop back onto its start."""
    count = samples(seconds)
    laps = -(-sound.shape[-1] // count)
    return padded(sound, laps * count).reshape(sound.shape[:-1] + (laps, count)).sum(axis=-2)
