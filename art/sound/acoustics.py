"""The places that sounds are heard in."""

import numpy as np
from scipy.signal import fftconvolve

from .dsp import RATE, clock, decay, gain, lowpass, noise, padded, samples

# Air swallows treble first: (low, high, share of the reverberation time, level).
BANDS = ((130, 500, 1, 0.4), (500, 2000, 0.85, 0.9), (2000, 5000, 0.6, 1.3), (5000, 11000, 0.35, 1.3))


def _at_unit_gain(response):
    """Scales a room's response to leave the middle frequencies, where most of any sound lies, as loud as they were."""
    frequency = np.fft.rfftfreq(len(response), 1 / RATE)
    return response / np.fft.rfft(response)[(frequency > 200) & (frequency < 2000)].std()


def _diffuse_response(seconds):
    response = sum(
        level * padded(noise(seconds * share, low, high) * decay(seconds * share, attack=0.03), samples(seconds))
        for low, high, share, level in BANDS
    )
    return _at_unit_gain(response)


def reverberant(sound, seconds, wet):
    """Adds reverberation `wet` decibels above the sound; in stereo each ear hears a room of its own."""
    if sound.ndim == 1:
        tail = fftconvolve(sound, _diffuse_response(seconds))
    else:
        tail = np.array([fftconvolve(sound.mean(axis=0), _diffuse_response(seconds)) for _ in sound])
    return padded(sound, tail.shape[-1]) + gain(wet) * tail


def echoing(sound, echoes):
    """Adds dull, smeared echoes, as from barns and tree lines, each given as (delay, level)."""
    time = clock(max(delay for delay, _ in echoes) + 0.31)
    response = np.zeros_like(time)
    for delay, level in echoes:
        smear = lowpass(noise(0.3, 400, 9000) * decay(0.3, attack=0.008), 2400)
        response[samples(delay) :][: len(smear)] += level * _at_unit_gain(smear)
    response[0] = 1
    return fftconvolve(sound, response)


def in_the_yard(sound):
    """The little that the farm's walls give back to anything done among them."""
    return reverberant(sound, 0.35, wet=-14)


def far_off(sound, cutoff):
    """A sound from across the fields, with nothing left of it above `cutoff`."""
    return lowpass(lowpass(reverberant(sound, 1.6, wet=-3), cutoff), cutoff)
