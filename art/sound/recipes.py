"""Every sound: its file, the function that makes it and the level that it is brought to."""

import importlib
import zlib
from dataclasses import dataclass
from functools import partial

from workshop import Recipe


@dataclass(frozen=True)
class Kind:
    """Sounds of a kind are equally loud."""

    loudness: float  # LUFS: of the whole if it is sustained, else of its loudest moment
    ceiling: float  # dB below full scale
    sustained: bool = False
    loops: bool = False
    kbps: int = 112


THEME = Kind(-16, -2, sustained=True, loops=True, kbps=144)
AMBIENCE = Kind(-22, -4, sustained=True, loops=True)
MUSIC = Kind(-16, -2, sustained=True, kbps=144)
FANFARE = Kind(-12, -2, kbps=128)
BUGLE = Kind(-9, -2)  # the game plays it at a third of the volume
BLAST = Kind(-13, -3)
CALL = Kind(-14, -4, kbps=80)
CRY = Kind(-17, -6, kbps=80)
GUNSHOT = Kind(-20.5, -8)  # low enough for the whole squad to fire at once
BLOW = Kind(-23, -8)
FEEDBACK = Kind(-20, -5)
BACKGROUND = Kind(-25, -8)
CLICK = Kind(-27, -7)

SOUNDS = {
    "ambientMusic1.mp3": ("music.theme", THEME),
    "loseMusic.mp3": ("music.lament", MUSIC),
    "LastManStandingMusic.mp3": ("music.last_stand", MUSIC),
    "studioJingle.mp3": ("music.sting", FANFARE),
    "trumpetCall.mp3": ("music.bugle_call", BUGLE),
    "ambientDawn.mp3": ("ambience.dawn", AMBIENCE),
    "ambientDay.mp3": ("ambience.day", AMBIENCE),
    "ambientDusk.mp3": ("ambience.dusk", AMBIENCE),
    "ambientNight.mp3": ("ambience.night", AMBIENCE),
    "INTRO-AMBIENT.mp3": ("ambience.low_wind", AMBIENCE),
    "battleSound.mp3": ("ambience.distant_battle", AMBIENCE),
    "rifleShot1.mp3": ("combat.sharp_shot", GUNSHOT),
    "rifleShot2.mp3": ("combat.heavy_shot", GUNSHOT),
    "rifleShot3.mp3": ("combat.barking_shot", GUNSHOT),
    "bulletMisses1.mp3": ("combat.ricochet", BACKGROUND),
    "bulletMisses2.mp3": ("combat.bullet_in_dirt", BACKGROUND),
    "melee1.mp3": ("combat.rifle_butt", BLOW),
    "melee2.mp3": ("combat.bayonet", BLOW),
    "squelchy.mp3": ("combat.splat", BLOW),
    "squelchy2.mp3": ("combat.ooze", BLOW),
    "barricadeHit1.mp3": ("combat.thumped_planks", BLOW),
    "barricadeHit2.mp3": ("combat.splintering_plank", BLOW),
    "barricadeHit3.mp3": ("combat.struck_iron", BLOW),
    "boom.mp3": ("combat.burst", BLAST),
    "crash.wav": ("combat.collapse", BLAST),
    "screechywail.mp3": ("cries.leaper_screech", CRY),
    "humanDie1.mp3": ("cries.scream", CRY),
    "humanDie2.mp3": ("cries.last_gasp", CRY),
    "sleeping.mp3": ("cries.snore", BACKGROUND),
    "fixing.mp3": ("chores.hammering", BACKGROUND),
    "fixing2.mp3": ("chores.sawing", BACKGROUND),
    "fixing3.mp3": ("chores.mallet", BACKGROUND),
    "fixing4.mp3": ("chores.ratchet", BACKGROUND),
    "fixing5.mp3": ("chores.prising_a_plank", BACKGROUND),
    "placeObject.aiff": ("chores.setting_down", BLOW),
    "healing.mp3": ("chores.bandage", FEEDBACK),
    "ammo.wav": ("chores.loading_a_clip", FEEDBACK),
    "kerching.mp3": ("controls.till", FEEDBACK),
    "plinthWoosh.mp3": ("controls.swish", BACKGROUND),
    "uiButtonPress.wav": ("controls.switch_on", CLICK),
    "uiButtonPressExit.wav": ("controls.switch_off", CLICK),
    "winningCheer.mp3": ("calls.cheer", FANFARE),
    "medic.mp3": ("calls.medic", CALL),
    "needAmmo.mp3": ("calls.need_ammo", CALL),
    "tired1.mp3": ("calls.tired", CALL),
    "awake.mp3": ("calls.awake", CALL),
    "jobDone.mp3": ("calls.job_done", CALL),
    "yesSarge.mp3": ("calls.yes_sarge", CALL),
    "wakeUpLad.mp3": ("calls.wake_up", CALL),
    "goGetSomeRest.mp3": ("calls.get_some_rest", CALL),
    "takeHimDown.mp3": ("calls.take_him_down", CALL),
    "farmHouseNearlyDestroyed.mp3": ("calls.farmhouse_falling", CALL),
    "waitForIt.mp3": ("calls.wait_for_it", CALL),
    "waitForIt2.mp3": ("calls.steady_lads", CALL),
    "TheyRunning.mp3": ("calls.they_are_running", CALL),
    "TheyRunning2.mp3": ("calls.running_away", CALL),
}


def make(name):
    # Imported late: SciPy is slow to load, and making a picture should not wait for it.
    from . import dsp, mastering

    source, kind = SOUNDS[name]
    module, function = source.split(".")
    dsp.dice.seed(zlib.crc32(name.encode()))
    sound = getattr(importlib.import_module(f".{module}", __package__), function)()
    mastering.save_sound(name, mastering.mastered(sound, kind), kind)


RECIPES = [Recipe((name,), partial(make, name)) for name in SOUNDS]
