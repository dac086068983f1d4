"""Runs inside Blender: the story's exposure, with the shots in this folder as one more chapter."""

import runpy
from pathlib import Path

import story.shots

story.shots.__path__ = [str(Path(__file__).parent)]
runpy.run_module("story.exposure", run_name="__main__")
