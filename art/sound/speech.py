"""Spoken lines. Flite reads them flatly; here they are given the tune and the timing of a shout."""

from dataclasses import dataclass

import numpy as np
from scipy import signal
from scipy.io import wavfile

from workshop import run, scratch

from .dsp import RATE, dice, lowpass, normalised, samples, sped_up

MONOTONE = 126  # Hz
PERIOD = RATE // MONOTONE
SHORTEST_PERIOD, LONGEST_PERIOD = RATE // 150, RATE // 75


@dataclass(frozen=True)
class Speaker:
    voice: str
    pitch: float  # Hz, from which his tunes are measured
    size: float = 1  # of his head
    pace: float = 1


def _read_flat(speaker, words):
    """Returns the sound of the words and their phones, each as (name, start, end) in seconds."""
    settings = {"int_f0_target_mean": MONOTONE, "int_f0_target_stddev": 0, "duration_stretch": 1}
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    with scratch() as folder:
        listing = run("flite", "-voice", speaker.voice, *options, "-psdur", "-t", words, "-o", folder / "line.wav")
        rate, sound = wavfile.read(folder / "line.wav")
    names, ends = zip(*(phone.split(":") for phone in listing.decode().split()))
    ends = [float(end) for end in ends]
    return signal.resample_poly(sound.astype(float), RATE, rate), list(zip(names, [0] + ends, ends))


def _period_at(sound, place):
    """How soon the sound repeats itself, in samples. Not every voice keeps to the note that it is asked for."""
    stretch = sound[max(0, place - 2 * PERIOD) : place + 3 * PERIOD]
    likeness = signal.correlate(stretch, stretch)[len(stretch) - 1 :]
    return SHORTEST_PERIOD + np.argmax(likeness[SHORTEST_PERIOD:LONGEST_PERIOD])


def _pulses(sound):
    """The samples at which the vocal cords close: the strongest moment of each period."""
    strength = lowpass(np.diff(sound, prepend=0) ** 2, 900)
    hum = lowpass(sound, 900)
    pulses = [PERIOD]
    while pulses[-1] + 3 * LONGEST_PERIOD < len(sound):
        period = _period_at(hum, pulses[-1])
        earliest = pulses[-1] + period * 7 // 8
        pulses.append(earliest + np.argmax(strength[earliest : earliest + period // 4]))
    return np.array(pulses)


def _plan(phones, tune, pace):
    """Lays the tune on the phones. Returns (times read, times spoken) and (times spoken, semitones)."""
    syllables = tune.split()
    if len(syllables) != sum(name[0] in "aeiou" for name, _, _ in phones):
        raise ValueError(f"The tune {tune} does not fit {[name for name, _, _ in phones]}")
    read, spoken, melody = [0], [0], []
    for name, start, end in phones:
        seconds = (end - start) / pace
        if name[0] in "aeiou":
            notes, _, stretch = syllables.pop(0).partition("*")
            seconds *= float(stretch or 1)
            steps = [float(step) for step in notes.split(">")]
            melody += zip(spoken[-1] + seconds * (np.arange(len(steps)) + 0.5) / len(steps), steps)
        read.append(end)
        spoken.append(spoken[-1] + seconds)
    return (read, spoken), tuple(zip(*melody))


def _is_voiced(grain):
    return lowpass(grain, 1000).std() > 0.45 * grain.std()


def spoken(speaker, words, tune):
    """Says the words to a tune, by laying the periods of the flat reading closer together or further apart.

    The tune has one entry for each syllable: semitones above the speaker's pitch, with `>` for a slide and
    `*` for a vowel held longer, as in `5>7>2*1.5`.
    """
    flat, phones = _read_flat(speaker, words)
    pulses = _pulses(flat)
    (read, said), melody = _plan(phones, tune, speaker.pace * speaker.size)
    line = np.zeros(samples(said[-1]) + 2 * PERIOD)
    now = PERIOD
    while now < samples(said[-1]):
        source = np.clip(samples(np.interp(now / RATE, said, read)), PERIOD, pulses[-1])
        period = PERIOD
        if _is_voiced(flat[source - PERIOD : source + PERIOD]):
            source = pulses[np.abs(pulses - source).argmin()]
            pitch = speaker.pitch * speaker.size * 2 ** (np.interp(now / RATE, *melody) / 12)
            period = round(RATE / pitch * dice.normal(1, 0.006))
        reach = min(PERIOD, round(period * 1.2))
        line[now - reach : now + reach] += flat[source - reach : source + reach] * np.hanning(2 * reach)
        now += period
    return normalised(sped_up(line, 1 / speaker.size))
