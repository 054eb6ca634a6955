#!/usr/bin/env python3
"""The colour emoji faces of the pages: a face cut from the bundled emoji font with the emoji
that the program's own texts use, and the style sheet declaring it and the whole font.

The whole font is megabytes of woff2 that the engine fetches and decodes, on the page's thread,
for the first character in a face's unicode-range that an earlier font lacks, whether or not
the face has that character. So each face's range is exactly the characters it holds: the cut
face (a couple of hundred kilobytes) serves the scene cards and the rest of the program, and the whole
font is loaded only for other emoji, such as those in a writer's own text.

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
css = os.path.join(web, "generated", "fonts", "emoji-faces.css")
listed = out + ".codepoints"
# Where the whole font's own range stops: beyond it the program's text fonts serve.
EMOJI_RANGE = [
    (0x00A9, 0x00A9), (0x00AE, 0x00AE), (0x200D, 0x200D), (0x203C, 0x203C), (0x2049, 0x2049),
    (0x20E3, 0x20E3), (0x2122, 0x2122), (0x2139, 0x2139), (0x2194, 0x2199), (0x21A9, 0x21AA),
    (0x231A, 0x231B), (0x2328, 0x2328), (0x23CF, 0x23CF), (0x23E9, 0x23F3), (0x23F8, 0x23FA),
    (0x24C2, 0x24C2), (0x25AA, 0x25AB), (0x25B6, 0x25B6), (0x25C0, 0x25C0), (0x25FB, 0x25FE),
    (0x2600, 0x27BF), (0x2934, 0x2935), (0x2B05, 0x2B07), (0x2B1B, 0x2B1C), (0x2B50, 0x2B50),
    (0x2B55, 0x2B55), (0x3030, 0x3030), (0x303D, 0x303D), (0x3297, 0x3297), (0x3299, 0x3299),
    (0xFE0F, 0xFE0F), (0x1F000, 0x1FAFF), (0xE0020, 0xE007F),
]

# The program's own texts: its sources, not its tests or what is built from them.
SKIP_DIRS = {"node_modules", ".next", "out", "public", "generated", "tests", "__snapshots__"}
TEXT_FILES = (".ts", ".tsx", ".css", ".json", ".mjs")

def in_emoji_range(c):
    return any(a <= c <= b for a, b in EMOJI_RANGE)

cmap = {c for c in TTFont(source, lazy=True).getBestCmap() if in_emoji_range(c)}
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

def ranges(points):
    """`U+…` ranges of a sorted list of code points."""
    out, start, prev = [], None, None
    for c in points + [None]:
        if start is not None and (c is None or c != prev + 1):
            out.append("U+%04X" % start if start == prev else "U+%04X-%04X" % (start, prev))
            start = None
        if c is not None and start is None:
            start = c
        prev = c
    return out

def face(family, url, points):
    rng = ranges(points)
    lines = [", ".join(rng[i : i + 8]) for i in range(0, len(rng), 8)]
    return (
        "@font-face {\n"
        f'  font-family: "{family}";\n'
        "  font-style: normal;\n  font-display: swap;\n  font-weight: 400;\n"
        f'  src: url("{url}") format("woff2");\n'
        "  unicode-range:\n    " + ",\n    ".join(lines) + ";\n}\n"
    )

def write_css():
    rel = os.path.relpath(source, os.path.dirname(css))
    text = (
        "/* Written by scripts/ui-emoji-face.py when the pages are built. */\n"
        + face("Talewright Emoji", "./ui-emoji.woff2", codepoints)
        + face("Noto Color Emoji", rel, sorted(cmap))
    )
    with open(css, "w", encoding="utf-8") as f:
        f.write(text)

def up_to_date():
    """The face was cut from this font, by this script, for these emoji."""
    if not (os.path.exists(out) and os.path.exists(listed)):
        return False
    with open(listed, encoding="utf-8") as f:
        same = f.read() == wanted
    return same and os.path.getmtime(out) >= max(
        os.path.getmtime(source), os.path.getmtime(os.path.abspath(__file__))
    )

def cut():
    options = subset.Options()
    options.layout_features = ["*"]  # keeps the joined and keycap sequences
    # The SVG glyphs stay: they are what the engine draws (it leaves the COLR copies undrawn).
    options.flavor = "woff2"
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subset.save_font(font, out, options)
    with open(listed, "w", encoding="utf-8") as f:
        f.write(wanted)

if up_to_date():
    print(f"ui emoji face up to date ({len(codepoints)} emoji)")
else:
    cut()
    print(f"ui emoji face: {len(codepoints)} emoji, {os.path.getsize(out)} bytes")
write_css()
