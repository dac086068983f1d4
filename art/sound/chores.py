"""The squad at work: mending, carrying, bandaging and loading."""

from .acoustics import in_the_yard
from .combat import bolt
from .dsp import decay, mix, resonate, swell
from .materials import STONE, crackle, friction, puff, ringing, shower, steel, stone, thud, whoosh, wood


def hammering():
    """A nail rings higher as less of it stands out of the plank."""

    def blow(nail):
        return mix((0, 1, wood(310, 0.15)), (0, 0.6, steel(nail, 0.12)), (0, 0.35, thud(130, 0.07)))

    return in_the_yard(mix((0, 0.75, blow(2100)), (0.25, 0.9, blow(2380)), (0.52, 1, blow(2750))))


def sawing():
    def stroke(seconds, teeth, rasp):
        cut = friction((teeth / 2, teeth, teeth * 1.1, teeth / 2), seconds, puff(0.008, 900, 8000))
        plank = friction((teeth / 2, teeth, teeth / 2), seconds, wood(380, 0.02))
        return mix((0, 1, resonate(cut, (rasp * 0.8, rasp, rasp * 0.85), 1.5)), (0, 0.45, plank))

    pushes = [(start, 1, stroke(0.27, 210, 2300)) for start in (0, 0.53, 1.05)]
    pulls = [(start, 0.55, stroke(0.22, 280, 3400)) for start in (0.29, 0.81)]
    return in_the_yard(mix(*pushes, *pulls))


def mallet():
    """A stake is driven into the ground."""

    def blow(pitch):
        return mix((0, 1, wood(pitch, 0.2)), (0, 0.7, thud(90, 0.15)), (0.14, 0.15, wood(pitch * 1.4, 0.06)))

    return in_the_yard(mix((0, 1, blow(195)), (0.48, 1, blow(220))))


def ratchet():
    def turn(pitch):
        return mix(*((0.032 * tooth, 0.6 + 0.05 * tooth, steel(pitch + 25 * tooth, 0.035)) for tooth in range(8)))

    return in_the_yard(mix((0, 0.9, turn(1500)), (0.4, 1, turn(1620)), (0.74, 0.7, steel(760, 0.25))))


def prising_a_plank():
    """Old nails squeal out, and the plank is thrown down."""
    squeal = friction((45, 170, 420, 330, 560), 0.5, ringing(STONE, 880, 0.025))
    clatter = mix((0, 1, wood(240)), (0.11, 0.6, wood(330)), (0.18, 0.35, wood(255)), (0.22, 0.2, wood(340)))
    return in_the_yard(mix((0, 0.6, squeal), (0.48, 0.7, wood(560, 0.07)), (0.76, 1, clatter)))


def setting_down():
    grit = shower(stone, (1200, 3600), 9, 0.18)
    return in_the_yard(mix((0, 1, thud(68, 0.3)), (0.004, 0.8, wood(205, 0.16)), (0.03, 0.18, grit)))


def bandage():
    """A dressing is torn off, wound twice round and pulled tight."""
    threads = friction((180, 420, 900), 0.3, puff(0.003, 1200, 9000))
    tear = mix((0, 1, resonate(threads, (1700, 2600, 4300), 1.2)), (0, 0.5, crackle(0.3, 250, 2000, 9000) * swell(0.3)))
    return mix(
        (0, 1, tear),
        (0.38, 0.3, whoosh(0.2, (1300, 3200, 1900), 1)),
        (0.6, 0.35, whoosh(0.2, (1500, 3600, 2100), 1)),
        (0.84, 0.5, friction((300, 700), 0.08, puff(0.004, 700, 4000))),
        (0.91, 0.35, thud(170, 0.07)),
    )


def loading_a_clip():
    """The clip is seated, five rounds are thumbed down, and the bolt is worked."""
    rounds = [(0.11 + 0.034 * number, 0.45, steel(2900 - 170 * number, 0.05)) for number in range(5)]
    scrape = crackle(0.2, 1500, 2500, 8000) * decay(0.2, 0.05) ** 0.3
    seating = (0, 0.8, steel(1250)), (0, 0.4, wood(420, 0.07))
    return in_the_yard(mix(*seating, *rounds, (0.09, 0.15, scrape), (0.38, 1, bolt()), (0.6, 0.5, thud(160, 0.08))))
