"""What the sergeant and his men call out."""

from .acoustics import reverberant
from .dsp import bandpass, curve, dice, lowpass, mix, overdriven, panned, swell, tone
from .materials import puff
from .speech import Speaker, spoken

SERGEANT = Speaker("rms", pitch=118, size=0.98, pace=0.95)
PRIVATE = Speaker("awb", pitch=142, size=0.98)


def _raised(voice):
    """A raised voice is brighter and harder than a reading one, which also lifts it over the gunfire."""
    return overdriven(bandpass(voice - 0.7 * lowpass(voice, 700), 160, 7500), 1.2)


def _call(speaker, words, tune):
    return reverberant(_raised(spoken(speaker, words, tune)), 0.3, wet=-24)


def medic():
    return _call(PRIVATE, "Medic!", "5>7*1.4 4>1*1.3")


def need_ammo():
    return _call(PRIVATE, "I need more ammo!", "0 3 2 5>6*1.3 3>-1")


def tired():
    return _call(PRIVATE, "I'm so tired.", "-3 1>0*1.4 -1>-3*1.3 -6")


def awake():
    return _call(PRIVATE, "I'm awake!", "0 -1 3>5>0")


def job_done():
    return _call(PRIVATE, "Job done!", "3>4*1.2 2>1>-3*1.3")


def yes_sarge():
    return _call(PRIVATE, "Yes Sarge!", "2>3 4>3>-2")


def wake_up():
    return _call(SERGEANT, "Wake up lad!", "3>4 6>5*1.3 2>-1*1.2")


def get_some_rest():
    return _call(SERGEANT, "Go get some rest.", "3 3 1 3>-3")


def take_him_down():
    return _call(SERGEANT, "Take him down!", "5>6*1.2 3 5>5>0*1.4")


def farmhouse_falling():
    return _call(SERGEANT, "The farm house is nearly destroyed!", "0 5>6 3 1 4>5 3 2 5>6>0")


def wait_for_it():
    return _call(SERGEANT, "Wait for it!", "4>7*1.6 3 2>0")


def steady_lads():
    return _call(SERGEANT, "Steady, men. Wait for it.", "4>5 2 0>-1 3>5*1.4 1 -1>-2")


def they_are_running():
    return _call(PRIVATE, "They're running!", "1 5>7*1.3 4>0")


def running_away():
    return _call(SERGEANT, "Look, they're running away!", "8>6 4 7>8 6 5 8>9>2*1.2")


def _hurray():
    """One man of the crowd, in his own voice and his own time."""
    man = Speaker(dice.choice(("awb", "rms")), pitch=dice.uniform(125, 200), size=dice.uniform(0.92, 1.1))
    return _raised(spoken(man, "Hooray!", f"0 4>7>7>6>5>1*{dice.uniform(4.5, 8)}"))


def _clapping(seconds):
    """One pair of hands, tiring."""
    palms, interval = dice.uniform(700, 1500), dice.uniform(0.17, 0.25)
    starts = [interval * (clap + dice.uniform(0, 0.15)) for clap in range(int(seconds / interval))]
    return mix(*((start, 1 - start / seconds, puff(0.035, palms, palms * 2.5)) for start in starts))


def cheer():
    """Hip, hip, and the whole squad answers."""
    leader = _call(SERGEANT, "Hip, hip!", "7>8 8>9")
    whistle = tone(curve(0.7, 1700, 2700, 2800, 2750, 2000, 2900, 2600, 1800)) * swell(0.7) ** 0.5
    men = [(dice.uniform(0.85, 1.08), dice.uniform(0.3, 0.5), _hurray()) for _ in range(20)]
    hands = [(dice.uniform(1.8, 2.4), 0.45, _clapping(dice.uniform(1.5, 2.2))) for _ in range(10)]
    crowd = [(start, level, panned(sound, dice.uniform(-0.9, 0.9))) for start, level, sound in men + hands]
    return reverberant(mix((0, 1, panned(leader, 0)), (1.9, 0.14, panned(whistle, 0.5)), *crowd), 1, wet=-6)
