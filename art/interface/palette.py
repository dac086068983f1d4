"""The colours of the interface. A pair is a material: its lit side, then its shaded side."""

INK = "#17130e"
CREAM = "#f6ebc4"
WHITE = "#ffffff"
SEPIA = "#4a3a22"
STAMP_RED = "#a3271b"
GOLD_LEAF = "#e9c972"
GO_GREEN = "#8fe05a"

OLIVE = ("#5a6a3c", "#2a3320")
DARK_OLIVE = ("#303a24", "#181e13")
KEY_FACE = ("#7d8f52", "#3a4728")
LIGHT_KEY_FACE = ("#fff6d8", "#d2bb86")
WELL = ("#0b0d08", "#1e2417")
BRASS = ("#f5dd96", "#94702c")
GOLD = ("#ffec8a", "#e0980f")
PAPER = ("#f0e2b8", "#d2bb86")
PALE = ("#ffffff", "#cfcfcf")
STEEL = ("#eef3f5", "#84919b")
IRON = ("#69717a", "#2b3036")
WOOD = ("#dfa25a", "#935626")
WALNUT = ("#b06a35", "#66341a")
KHAKI = ("#d2b572", "#9a7c42")
HELMET = ("#8aa55c", "#40582c")
SKIN = ("#fad0a6", "#e09a70")
ROT = ("#bfe398", "#6ca560")
BLOAT = ("#e3e08a", "#93a04a")
RED = ("#ec5a3e", "#96200f")
GREEN = ("#86bd4c", "#35661f")
BLUE = ("#5b9bd8", "#224a80")
NIGHT = ("#42528f", "#161c3c")
CYAN = ("#a5fbff", "#12a9cf")
ORANGE = ("#ffb347", "#d1560f")
PURPLE = ("#a56bd0", "#4d2478")
