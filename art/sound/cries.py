"""The wordless noises of the living and the dead."""

from .acoustics import in_the_yard, reverberant
from .dsp import dice, mix, noise, overdriven, swell
from .materials import friction, puff, whoosh
from .throat import cry, mouthed


def scream():
    levels = (0.3, 1, 1, 0.9, 0.8, 0.6, 0.3, 0.12, 0)
    voice = cry(0.95, (250, 390, 410, 385, 345, 280, 190, 120), "eaaaar", levels, size=0.94, rasp=0.4)
    return in_the_yard(overdriven(voice, 1.8))


def last_gasp():
    """The wind is knocked out of him, and what is left goes in a groan."""
    grunt = cry(0.17, (200, 270, 170), "ar", (0.5, 1, 0.8, 0), rasp=0.5)
    groan = cry(0.7, (215, 225, 170, 120, 70), "aorru", (0, 1, 0.9, 0.6, 0.35, 0), rasp=0.6, breath=0.25)
    sigh = mouthed(noise(0.4, 300, 6000), "ro") * swell(0.4, 0.3)
    return in_the_yard(mix((0, 1, overdriven(grunt, 2)), (0.22, 0.85, groan), (0.75, 0.1, sigh)))


def leaper_screech():
    """Two voices in one throat, a sour interval apart, over a growl."""
    pitches, levels = (520, 980, 1240, 1180, 1260, 1020, 760, 480), (0.25, 1, 1, 0.9, 0.9, 0.6, 0.3, 0)
    shriek = cry(1.15, pitches, "eieaar", levels, size=0.68, rasp=0.55, breath=0.3)
    double = cry(1.1, [pitch * 0.71 for pitch in pitches], "ieaaa", levels, size=0.8, rasp=0.7)
    growl = cry(1.1, (85, 120, 70), "aar", levels, size=1.2, rasp=0.9)
    return reverberant(overdriven(mix((0, 1, shriek), (0.02, 0.6, double), (0, 0.4, growl)), 2), 0.9, wet=-7)


def groan():
    """One of the horde; no two are alike."""
    seconds, pitch = dice.uniform(1.2, 2.2), dice.uniform(75, 125)
    pitches = (pitch * 0.85, pitch * 1.2, pitch, pitch * 0.7)
    return cry(seconds, pitches, "u" + dice.choice(("oar", "rro", "aau")), (0, 0.8, 1, 0.6, 0), size=1.15, rasp=0.7)


def snore():
    """In through a flapping palate, out through the lips with a whistle."""
    flutter = friction((24, 33, 40, 31), 0.95, puff(0.03, 70, 2600))
    intake = mix((0, 1, mouthed(flutter, "uoar", size=1.15)), (0, 0.5, flutter), (0, 0.12, whoosh(0.95, (900, 1700))))
    whistle = whoosh(0.8, (1900, 1650, 1150), 30, peak=0.3)
    return mix((0, 1, intake), (1.1, 0.2, whoosh(0.9, (1300, 800), 1, peak=0.2)), (1.15, 0.16, whistle))
