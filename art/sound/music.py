"""The music. The long pieces are all in D minor, since the game lets one sound over another."""

from .acoustics import echoing
from .dsp import looped
from .orchestra import Instrument, Score

# The march: one opening, which first ends on a question and then on its answer.
OPENING = "D4:1.5 A3:.5 D4:.75 E4:.25 F4 | G4:1.5 E4:.5 C4:2 | D4:.75 F4:.25 Bb4:1.5 A4:.5 G4 | A4:3 F4:.75 A4:.25"
QUESTION = f"{OPENING} | B4:1.5 A4:.5 G4 D4 | F4:.75 G4:.25 A4 F4 D4 | F4:1.5 D4:.5 G4 F4 | E4:3 r"
ANSWER = f"{OPENING} | D5:1.5 C5:.5 Bb4 G4 | A4:.75 G4:.25 F4 D4 F4 | G4:1.5 F4:.5 E4 C#4 | D4:3 r"
QUESTION_HARMONY = "Dm | C | Bb | F | G | Dm | Bb Gm | A"
ANSWER_HARMONY = "Dm | C | Bb | F | Gm | Dm Bb | Gm A | Dm"
COUNTER_TUNE = "F3:2 A3:2 | G3:2 E3 G3 | F3:2 D3:2 | C3 F3 A3 C4 | Bb3:2 D4:2 | D4 A3 Bb3:2 | Bb3:2 A3 G3 | F3:3 r"

# Its trio, a thought of home in the relative major.
HOME = """F5:2 D5 C5:.5 Bb4:.5 | C5:1.5 A4:.5 F4 A4 | Bb4 D5 E5 G5 | F5:1.5 E5:.5 D5:2
        | D5 F5 Bb5:1.5 A5:.5 | A5 E5 F5 D5 | G5:1.5 F5:.5 D5 Bb4 | D5 C#5 E5:2"""
HOME_HARMONY = "Bb | F | Gm C | F Dm | Bb | Am Dm | Gm | A"

SIDE_DRUM = """snare snare:.75 snare:.25 snare snare:.5 snare:.5
             | snare snare:.75 snare:.25 snare:.25 snare:.25 snare:.5 snare"""


def theme():
    """A slow march: the horn asks, the clarinet answers, the oboe thinks of home, and everyone answers again."""
    question, answer, trio, tutti, link, bars = 3, 11, 19, 27, 35, 36
    score = Score(tempo=100)
    verses = f"Dm | Dm | {QUESTION_HARMONY} | {ANSWER_HARMONY}"
    finale = f"{ANSWER_HARMONY} | Bb | Gm A"

    horn = score.part(Instrument.HORN, -1, side=-0.2)
    horn.play(question, QUESTION, force=88)
    horn.play(tutti, ANSWER, force=72)
    horn.play(link, "D4:1.5 Bb3:.5 D4:.75 E4:.25 F4 | D4:2 C#4:2", force=70)
    score.part(Instrument.CLARINET, -1, side=0.15).play(answer, ANSWER, octave=1)
    score.part(Instrument.OBOE, -1.5, side=0.1).play(trio, HOME)
    score.part(Instrument.TRUMPET, -1.5, side=0.2, legato=0.96).play(tutti, ANSWER, force=88)
    score.part(Instrument.STRINGS, -3, side=-0.45).play(tutti, ANSWER, force=92, octave=1)
    score.part(Instrument.BASSOON, -7, side=-0.35).play(answer, COUNTER_TUNE)
    score.part(Instrument.TROMBONE, -6, side=0.4).play(tutti, COUNTER_TUNE, force=72)
    flute = score.part(Instrument.FLUTE, -6, side=-0.3)
    flute.play(question + 3, "r:2 C6:.75 A5:.25 F5")
    flute.play(question + 7, "r A5:.75 B5:.25 C#6 E6")
    flute.play(trio + 4, "Bb4 D5 F5:2 | E5 C5 D5 A4 | Bb4:2 G4:2 | A4:2 C#5:2")

    strings = score.part(Instrument.SLOW_STRINGS, -8, side=-0.25)
    strings.hold(1, verses, "F3", force=64)
    strings.hold(trio, HOME_HARMONY, "A3", force=72)
    strings.hold(tutti, finale, "A3", force=78)
    score.part(Instrument.CELLO, -8, side=0.3).figure(trio, HOME_HARMONY, "0:2 0:2", "E2")
    harp = score.part(Instrument.HARP, -7, side=-0.5)
    harp.figure(trio, HOME_HARMONY, "0:.5 2:.5 3:.5 4:.5 5:.5 4:.5 3:.5 2:.5", "C3")
    offbeats = score.part(Instrument.PIZZICATO, -12, side=0.5)
    offbeats.figure(answer, ANSWER_HARMONY, "r:.5 1:.5 2:.5 3:.5 r:.5 1:.5 2:.5 1:.5", "G3")
    basses = score.part(Instrument.PIZZICATO, -7, side=0.1)
    basses.figure(1, verses, "0 r 0 2", "A1")
    basses.figure(tutti, finale, "0 2 0 2", "A1", force=86)
    score.part(Instrument.TUBA, -9, legato=0.7).figure(tutti, ANSWER_HARMONY, "0:2 0:2", "A1")

    timpani = score.part(Instrument.TIMPANI, -8, side=-0.1)
    for bar in (1, question, answer, tutti, tutti + 7):
        timpani.play(bar, "D3:3 r", force=92)
    for bar in (answer - 1, tutti - 1, bars):
        timpani.roll(bar, 3, 2, "A2", (35, 75))
    drums = score.part(Instrument.PERCUSSION, -13, side=0.25)
    drums.play(1, SIDE_DRUM, force=60, times=8)
    drums.roll(tutti - 1, 1, 4, "snare", (20, 70))
    drums.play(tutti, SIDE_DRUM, force=74, times=4)
    drums.play(tutti, "cymbal:4", force=66)
    drums.play(tutti, "bass:2 bass:2", force=60, times=8)
    drums.play(link, SIDE_DRUM, force=62)
    return looped(score.performed(bars), score.seconds(bars))


def lament():
    """A cello over a sinking bass, joined by the oboe, while a bell tolls."""
    score = Score(tempo=62, metre=3)
    harmony = "Dm | Am | Gm | Dm | Bb | Gm | A | Dm"
    tune = "A3 F4:1.5 E4:.5 | E4 C4:2 | D4 Bb4:1.5 A4:.5 | G4 F4:2 | F4 D4:1.5 F4:.5 | A4 G4 D4 | F4 E4 C#4 | D4:3"
    score.part(Instrument.CELLO, 0, side=0.15).play(1, tune)
    score.part(Instrument.OBOE, -6, side=-0.3).play(5, "D5:2 F5 | D5:2 Bb4 | A4:2 G4 | F4:3", force=66)
    score.part(Instrument.SLOW_STRINGS, -7, side=-0.3).hold(1, harmony, "F3", force=62)
    score.part(Instrument.STRINGS, -8, side=0.3).play(1, "D2:3 | C2:3 | Bb1:3 | A1:3 | Bb1:3 | G1:3 | A1:3 | D2:3")
    score.part(Instrument.HARP, -10, side=-0.5).figure(1, harmony, "0 2 4", "A2", force=64)
    bell = score.part(Instrument.TUBULAR_BELLS, -11, side=0.4)
    for bar in (1, 4, 8):
        bell.play(bar, "D4:3", force=64)
    return score.performed(8, hall=2.8, wet=-3)


def last_stand():
    """The march's opening, driven upward by the brass over galloping strings, to one last chord."""
    score = Score(tempo=126)
    harmony = "Dm | Dm | Dm | C | Bb | A | Dm | Eb | Gm | Bb | A"
    call = "D4:1.5 A3:.5 D4:.75 E4:.25 F4 | G4:1.5 E4:.5 C4:2 | F4:1.5 D4:.5 F4:.75 G4:.25 Bb4 | A4:3 r"
    climb = """A4:1.5 F4:.5 A4:.75 C5:.25 D5 | Eb5:1.5 Bb4:.5 G4:2 | D5:1.5 Bb4:.5 D5:.75 F5:.25 G5
             | F5:2 D5 F5 | E5:2 A5:2 | D5:4"""
    last = 12
    score.part(Instrument.HORN, 0, side=-0.25).play(3, call, force=108)
    score.part(Instrument.TRUMPET, 1, side=0.2, legato=0.95).play(7, climb, force=104)
    score.part(Instrument.TROMBONE, -4, side=-0.3, legato=0.95).play(7, climb, force=100, octave=-1)
    gallop = score.part(Instrument.STRINGS, -4, side=0.35, legato=0.75)
    gallop.figure(1, harmony, "0:.5 0:.25 0:.25 2:.5 0:.5 3:.5 0:.25 0:.25 2:.5 1:.5", "A2", force=108)
    score.part(Instrument.TREMOLO_STRINGS, -8, side=-0.45).hold(1, f"{harmony} | Dm", "A4")
    score.part(Instrument.CHOIR, -5).hold(7, "Dm | Eb | Gm | Bb | A | Dm", "A3", force=96)
    tuba = score.part(Instrument.TUBA, -6, legato=0.8)
    tuba.figure(1, harmony, "0:1.5 0:1.5 0", "A1", force=96)
    tuba.play(last, "D2:4", force=104)

    timpani = score.part(Instrument.TIMPANI, -5, side=-0.1)
    timpani.figure(1, harmony, "0:1.5 0:1.5 r", "F2", force=96)
    timpani.roll(last - 1, 3, 2, "A2", (60, 110))
    timpani.play(last, "D3:4", force=124)
    drums = score.part(Instrument.PERCUSSION, -7, side=0.2)
    drums.play(1, SIDE_DRUM, force=88, times=5)
    drums.roll(last - 1, 1, 4, "snare", (45, 105))
    for bar in (1, 7, 9, last):
        drums.play(bar, "cymbal:4", force=92)
        drums.play(bar, "bass:4", force=110)
    return score.performed(last)


def sting():
    """The march's first notes, turned to the major."""
    score = Score(tempo=144)
    tune = "D5:.5 A4:.5 D5:.5 E5:.5 G5 E5 | F#5:3 r"
    score.part(Instrument.TRUMPET, 0, side=0.2, legato=0.92).play(1, tune, force=92)
    score.part(Instrument.GLOCKENSPIEL, -9, side=0.5).play(1, tune, octave=1)
    score.part(Instrument.HORN, -3, side=-0.3, legato=0.85).hold(1, "D C | D", "A3", force=92)
    score.part(Instrument.HARP, -6, side=-0.5).play(2, "D4:.25 F#4:.25 A4:.25 D5:.25 F#5:.25 A5:.25 D6:2.5")
    score.part(Instrument.TIMPANI, -4).play(1, "D3:2 G2 G2 | D3:4", force=100)
    return score.performed(2, hall=1.6)


def bugle_call():
    """Fall in: only the third to sixth harmonics of a bugle in B flat."""
    score = Score(tempo=152, metre=3)
    call = "F4:.75 Bb4:.25 D5:.5 D5:.25 D5:.25 F5 | D5:.5 F4:.5 Bb4:.75 D5:.25 F5:.5 D5:.5 | Bb4:2 r"
    score.part(Instrument.TRUMPET, 0, legato=0.88).play(1, call, force=108)
    return echoing(score.performed(3, hall=1.2, wet=-9).mean(axis=0), ((0.27, 0.2),))
