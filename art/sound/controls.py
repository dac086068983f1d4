"""What the buttons and panels sound like: brass, wood and canvas."""

from .acoustics import in_the_yard
from .dsp import mix
from .materials import COIN, shower, steel, struck, whoosh, wood

SHOP_BELL = (1, 1.004, 2.0, 2.71, 2.72, 4.1, 5.3)  # the close pairs beat, which makes it shimmer


def till():
    coins = shower(lambda pitch: struck(COIN, pitch, 0.2, contact=0.3), (3100, 5200), 14, 0.42)
    lever = (0, 0.7, steel(1100, 0.05)), (0.04, 0.6, steel(1500, 0.05)), (0.04, 0.5, wood(360, 0.08))
    return in_the_yard(mix(*lever, (0.1, 1, struck(SHOP_BELL, 2349, 1.1, contact=0.3)), (0.13, 0.6, coins)))


def swish():
    canvas = whoosh(0.28, (500, 1700, 2300, 900, 500), 1.8, peak=0.3)
    return mix((0, 1, canvas), (0, 0.3, whoosh(0.22, (2500, 6000, 3000), 3, peak=0.35)))


def _switch(press, release):
    """A toggle going over: the press, and the spring's answer."""
    return mix(
        (0, 1, wood(press, 0.07)),
        (0, 0.5, steel(press * 3.1, 0.03)),
        (0.05, 0.7, wood(release, 0.08)),
        (0.05, 0.35, steel(release * 3.1, 0.06)),
    )


def switch_on():
    return _switch(700, 1050)


def switch_off():
    return _switch(560, 340)
