"""Written music and its performance.

A line is written as bars between `|`, of notes such as `F#4:1.5` (pitch and beats; one beat if left out) and rests
(`r`). Harmony is written as bars of chord names, which share their bar equally. Its figures are written like a
line, with the voices of the chord for pitches: `0` is the root, `1` the third, `2` the fifth, `3` the octave.
"""

import struct
from dataclasses import dataclass
from enum import IntEnum

import numpy as np

from workshop import run, scratch

from .acoustics import reverberant
from .dsp import RATE, dice, gain, padded, panned, samples
from .mastering import overall_loudness

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUMS = {"bass": 36, "snare": 38, "cymbal": 57}
DRUM_CHANNEL = 9
RING_OUT = 3  # seconds left for the last note to die away


class Instrument(IntEnum):
    """General MIDI programs."""

    GLOCKENSPIEL = 9
    TUBULAR_BELLS = 14
    CELLO = 42
    TREMOLO_STRINGS = 44
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    SLOW_STRINGS = 49
    CHOIR = 52
    TRUMPET = 56
    TROMBONE = 57
    TUBA = 58
    HORN = 60
    OBOE = 68
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    PERCUSSION = 128 + 48  # the orchestral kit, on the drum channel


@dataclass(frozen=True)
class Note:
    beat: float
    beats: float
    key: int
    force: float


def _pitch_class(name):
    return STEPS[name[0]] + ("#" in name) - ("b" in name)


def _key(name):
    return DRUMS[name] if name in DRUMS else 12 * (int(name[-1]) + 1) + _pitch_class(name)


def _chord_keys(chord, lowest):
    """A chord's notes from its root up, the root lying in the octave that starts at `lowest`."""
    root = lowest + (_pitch_class(chord) - lowest) % 12
    return [root + 12 * octave + step for octave in range(3) for step in (0, 3 if chord.endswith("m") else 4, 7)]


def _midi_delay(ticks):
    groups = [ticks & 127]
    while ticks := ticks >> 7:
        groups.insert(0, ticks & 127 | 128)
    return bytes(groups)


def _midi_file(events):
    """A MIDI file of (seconds, message) events. At the default tempo its ticks are milliseconds."""
    track, now = b"", 0
    for tick, message in sorted((round(1000 * seconds), message) for seconds, message in events):
        track += _midi_delay(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _synthesised(midi):
    with scratch() as folder:
        (folder / "part.mid").write_bytes(midi)
        dry = ("-R", 0, "-C", 0, "-o", "synth.dynamic-sample-loading=1")
        output = ("-r", RATE, "-T", "raw", "-O", "float", "-F", folder / "part.raw")
        run("fluidsynth", "-ni", *dry, *output, SOUND_FONT, folder / "part.mid")
        return np.fromfile(folder / "part.raw", np.float32).reshape(-1, 2).T.astype(float)


class Part:
    """What one player plays. Bars are counted from 1."""

    def __init__(self, score, instrument, level, side, legato):
        self.score, self.instrument, self.level, self.side, self.legato = score, instrument, level, side, legato
        self.notes = []

    def _read(self, first_bar, text):
        """Yields (beat, beats, name) for every note of a line."""
        for number, bar in enumerate(text.split("|"), first_bar):
            beat = self.score.beat_of(number)
            for word in bar.split():
                name, _, length = word.partition(":")
                beats = float(length or 1)
                if name != "r":
                    yield beat, beats, name
                beat += beats
            if abs(beat - self.score.beat_of(number + 1)) > 0.02:
                raise ValueError(f"This bar does not add up: {bar}")

    def play(self, bar, line, force=80, octave=0, times=1):
        for beat, beats, name in self._read(bar, "|".join([line] * times)):
            self.notes.append(Note(beat, beats, _key(name) + 12 * octave, force))

    def figure(self, bar, harmony, figure, lowest, force=80):
        """Plays one bar's figure over every bar of the harmony."""
        for number, chords in enumerate(map(str.split, harmony.split("|")), bar):
            for beat, beats, voice in self._read(number, figure):
                chord = chords[int(beat % self.score.metre * len(chords) / self.score.metre)]
                self.notes.append(Note(beat, beats, _chord_keys(chord, _key(lowest))[int(voice)], force))

    def hold(self, bar, harmony, lowest, force=80):
        """Sustains each chord within the octave above `lowest`, so that its voices move by small steps."""
        for number, chords in enumerate(map(str.split, harmony.split("|")), bar):
            beats = self.score.metre / len(chords)
            for place, chord in enumerate(chords):
                for key in _chord_keys(chord, 0)[:3]:
                    voiced = _key(lowest) + (key - _key(lowest)) % 12
                    self.notes.append(Note(self.score.beat_of(number) + place * beats, beats, voiced, force))

    def roll(self, bar, beat, beats, name, forces):
        """A drum roll, from a beat of the bar, that grows from one force to another."""
        strokes = round(beats * self.score.beat_seconds * 16)
        for stroke, force in enumerate(np.linspace(*forces, strokes)):
            start = self.score.beat_of(bar) + beat - 1 + beats * stroke / strokes
            self.notes.append(Note(start, beats / strokes / 2, _key(name), force))

    def _events(self):
        """Plays as a person would: leaning on the beats, and never twice quite alike."""
        channel = DRUM_CHANNEL if self.instrument is Instrument.PERCUSSION else 0
        events = [(0, (0xC0 | channel, self.instrument % 128))]
        for note in self.notes:
            accent = 6 if note.beat % self.score.metre == 0 else 0 if note.beat % 1 == 0 else -6
            force = int(np.clip(note.force + accent + dice.normal(0, 2.5), 1, 127))
            start = note.beat * self.score.beat_seconds + dice.uniform(0.001, 0.012)
            end = start + note.beats * self.score.beat_seconds * self.legato - 0.014
            events += [(start, (0x90 | channel, note.key, force)), (end, (0x80 | channel, note.key, 0))]
        return events + [(max(seconds for seconds, _ in events) + RING_OUT, (0xFF, 0x2F, 0))]

    def recorded(self):
        """The part alone, in its seat, at its level whatever the sound font thinks of the instrument."""
        left, right = _synthesised(_midi_file(self._events()))
        sound = panned(left + right, self.side) + 0.35 * np.array((left - right, right - left))
        return sound * gain(self.level - overall_loudness(sound))


class Score:
    def __init__(self, tempo, metre=4):
        self.beat_seconds, self.metre = 60 / tempo, metre
        self.parts = []

    def beat_of(self, bar):
        return (bar - 1) * self.metre

    def seconds(self, bars):
        return bars * self.metre * self.beat_seconds

    def part(self, instrument, level, side=0, legato=1):
        """Seats a player. `level` is in decibels, the tune's being 0."""
        self.parts.append(Part(self, instrument, level, side, legato))
        return self.parts[-1]

    def performed(self, bars, hall=2.2, wet=-5):
        count = samples(self.seconds(bars) + RING_OUT)
        takes = (part.recorded()[:, :count] for part in self.parts)
        return reverberant(sum(padded(take, count) for take in takes), hall, wet)
