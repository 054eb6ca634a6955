#!/usr/bin/env python3
"""Cuts the emoji that the program's own texts use out of the bundled colour emoji font.

The whole face is megabytes of woff2 that the engine fetches and decodes on the first emoji it
draws, on a scene card as anywhere. This face holds only the emoji found in the program's
sources (a few dozen kilobytes); the pages list it before the whole face, which is then loaded
only for other emoji, such as those in a writer's own text.

Usage: ui-emoji-face.py WEB_DIR
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

web = os.path.abspath(sys.argv[1])
source = os.path.join(
    web, "node_modules", "@fontsource", "noto-color-emoji", "files",
    "noto-color-emoji-emoji-400-normal.woff2",
)
out = os.path.join(web, "generated", "fonts", "ui-emoji.woff2")
listed = out + ".codepoints"

# The program's own texts: its sources, not its tests or what is built from them.
SKIP_DIRS = {"node_modules", ".next", "out", "public", "generated", "tests", "__snapshots__"}
TEXT_FILES = (".ts", ".tsx", ".css", ".json", ".mjs")

cmap = TTFont(source, lazy=True).getBestCmap()
found = set()
for root, dirs, files in os.walk(web):
    dirs[:] = [d for d in dirs if d not in SKIP_DIRS]
    for name in files:
        if not name.endswith(TEXT_FILES) or ".test." in name:
            continue
        with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
            found.update(ord(ch) for ch in f.read() if ord(ch) >= 0x2000)
codepoints = sorted(c for c in found if c in cmap)
wanted = ",".join("U+%04X" % c for c in codepoints)

def up_to_date():
    if not (os.path.exists(out) and os.path.exists(listed)):
        return False
    with open(listed, encoding="utf-8") as f:
        return f.read() == wanted and os.path.getmtime(out) >= os.path.getmtime(source)

if up_to_date():
    print(f"ui emoji face up to date ({len(codepoints)} emoji)")
    sys.exit(0)

options = subset.Options()
options.layout_features = ["*"]  # keeps the joined and keycap sequences
options.drop_tables += ["SVG"]  # the engine draws the COLR glyphs; the SVG copies are most of the file
options.flavor = "woff2"
font = subset.load_font(source, options)
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=codepoints)
subsetter.subset(font)
os.makedirs(os.path.dirname(out), exist_ok=True)
subset.save_font(font, out, options)
with open(listed, "w", encoding="utf-8") as f:
    f.write(wanted)
print(f"ui emoji face: {len(codepoints)} emoji, {os.path.getsize(out)} bytes")
