"""What every group of assets has in common: recipes, folders, outside programs and saving."""

import io
import subprocess
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"


@dataclass(frozen=True)
class Recipe:
    """One piece of work and the files in assets/ that it makes."""

    outputs: tuple[str, ...]
    make: Callable[[], None]


@contextmanager
def scratch():
    """A folder for intermediate files, gone afterwards."""
    with tempfile.TemporaryDirectory(prefix="stand-to-art-") as folder:
        yield Path(folder)


def run(*command, stdin=None, env=None):
    """Runs a program and returns its output; what it says is shown only when it fails."""
    done = subprocess.run([str(word) for word in command], input=stdin, env=env, capture_output=True)
    if done.returncode != 0:
        said = (done.stdout[-3000:] + done.stderr[-3000:]).decode(errors="replace")
        raise RuntimeError(f"{command[0]} failed:\n{said}")
    return done.stdout


def blender(script, *arguments):
    """Runs a script in Blender with art/ on its import path."""
    set_path = f"import sys; sys.dont_write_bytecode = True; sys.path.insert(0, {str(ART)!r})"
    command = ["blender", "-b", "--factory-startup", "--python-exit-code", 1, "--python-expr", set_path]
    run(*command, "-P", script, "--", *arguments)


def save_bytes(name, data):
    """Puts a finished file into assets/, leaving it untouched when nothing has changed."""
    path = ASSETS / name
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def save_picture(name, picture, *, palette=False, quality=88):
    """Saves a Pillow image, with no time stamp, in the format its name says. `palette` shrinks a PNG."""
    encoded = io.BytesIO()
    if name.endswith(".jpg"):
        picture.convert("RGB").save(encoded, "JPEG", quality=quality, optimize=True)
    else:
        picture.convert("RGBA").save(encoded, "PNG", optimize=True)
    data = encoded.getvalue()
    save_bytes(name, run("pngquant", "--strip", "--speed", 1, "-", stdin=data) if palette else data)
