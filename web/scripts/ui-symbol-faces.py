#!/usr/bin/env python3
"""The symbol and colour emoji faces of the pages, and the style sheet declaring them.

The engine fetches and decodes a face, on the page's thread, for the first character in its
unicode-range that an earlier font lacks, whether or not the face has that character. The
bundled faces are hundreds of kilobytes (the symbols) to megabytes (the emoji) of woff2, so:
- each whole face's range is exactly the characters it holds, so a character none of them has
  (an arrow of the toolbar, say) fetches nothing;
- the characters the program's own texts use are cut into small faces ("Talewright Symbols",
  "Talewright Emoji"), placed before the whole fonts, so the board, the welcome screen and the
  rest of the program load only those; the whole fonts load only for other characters, such
  as those in a writer's own text. A cut holds the same glyphs as the face it was cut from;
- the symbol cuts, a few kilobytes each, are written into the style sheet itself (see inline()).

Usage: ui-symbol-faces.py WEB_DIR
"""
import base64
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

web = os.path.abspath(sys.argv[1])
fontsource = os.path.join(web, "node_modules", "@fontsource")
fonts_dir = os.path.join(web, "generated", "fonts")
css = os.path.join(fonts_dir, "ui-faces.css")
# Where the whole emoji font's own range stops: beyond it the program's text fonts serve.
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


def program_characters():
    found = set()
    for root, dirs, files in os.walk(web):
        dirs[:] = [d for d in dirs if d not in SKIP_DIRS]
        for name in files:
            if not name.endswith(TEXT_FILES) or ".test." in name:
                continue
            with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                found.update(ord(ch) for ch in f.read() if ord(ch) >= 0x2000)
    return found


def parse_range(text):
    """Code points of a CSS unicode-range value."""
    points = set()
    for part in text.replace("U+", "").split(","):
        a, _, b = part.strip().partition("-")
        points.update(range(int(a, 16), int(b or a, 16) + 1))
    return points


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


def inline(path):
    """A data URL of the face at `path`. Each new size or weight a face is drawn at costs the
    engine about 3 ms on the page's thread when the face is served from a URL, against under
    1 ms when it is written into the style sheet (measured in the program), and the board and
    its panels draw the program's symbols at many sizes and weights. The emoji cut stays a
    file: at 200 KB it would weigh on the sheet every page parses before its first paint."""
    with open(path, "rb") as f:
        return "data:font/woff2;base64," + base64.b64encode(f.read()).decode("ascii")


def face(family, url, points):
    rng = ranges(sorted(points))
    lines = [", ".join(rng[i : i + 8]) for i in range(0, len(rng), 8)]
    return (
        "@font-face {\n"
        f'  font-family: "{family}";\n'
        "  font-style: normal;\n  font-display: swap;\n  font-weight: 400;\n"
        f'  src: url("{url}") format("woff2");\n'
        "  unicode-range:\n    " + ",\n    ".join(lines) + ";\n}\n"
    )


def cut(source, out, points, keep_layout):
    """Writes the face of `source` holding `points`, unless the one there was cut from this font,
    by this script, for these characters."""
    listed = out + ".codepoints"
    wanted = ",".join("U+%04X" % c for c in sorted(points))
    if os.path.exists(out) and os.path.exists(listed):
        with open(listed, encoding="utf-8") as f:
            same = f.read() == wanted
        newest = max(os.path.getmtime(source), os.path.getmtime(os.path.abspath(__file__)))
        if same and os.path.getmtime(out) >= newest:
            return
    options = subset.Options()
    if keep_layout:
        options.layout_features = ["*"]  # keeps the joined and keycap sequences
    # An emoji's SVG glyphs stay: they are what the engine draws (it leaves the COLR copies undrawn).
    options.flavor = "woff2"
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(points))
    subsetter.subset(font)
    os.makedirs(fonts_dir, exist_ok=True)
    subset.save_font(font, out, options)
    with open(listed, "w", encoding="utf-8") as f:
        f.write(wanted)


def symbol_subsets():
    """Each regular face of the symbols font, with the range the package gives it."""
    package = os.path.join(fontsource, "noto-sans-symbols-2")
    with open(os.path.join(package, "400.css"), encoding="utf-8") as f:
        sheet = f.read()
    for block in re.findall(r"@font-face\s*{([^}]*)}", sheet):
        src = re.search(r"url\(\./files/([^)]+\.woff2)\)", block)
        rng = re.search(r"unicode-range:\s*([^;]+);", block)
        if src and rng:
            yield os.path.join(package, "files", src.group(1)), parse_range(rng.group(1))


def relative(path):
    return os.path.relpath(path, fonts_dir)


ours = program_characters()
sheet = ["/* Written by scripts/ui-symbol-faces.py when the pages are built. */\n"]
cuts, wholes = [], []

emoji_source = os.path.join(
    fontsource, "noto-color-emoji", "files", "noto-color-emoji-emoji-400-normal.woff2"
)
emoji_held = {
    c
    for c in TTFont(emoji_source, lazy=True).getBestCmap()
    if any(a <= c <= b for a, b in EMOJI_RANGE)
}

for source, declared in symbol_subsets():
    held = set(TTFont(source, lazy=True).getBestCmap()) & declared
    # The engine looks for a colour face first for an emoji beyond U+1F000 (a magnifier, a
    # notepad), fetching every face on the way whose range holds it, though it then draws the
    # emoji from the colour font. The whole symbols font is left out of that search.
    whole = {c for c in held if c < 0x1F000 or c not in emoji_held}
    if whole:
        wholes.append(face("Noto Sans Symbols 2", relative(source), whole))
    used = held & ours
    if used:
        name = os.path.basename(source).replace("noto-sans-symbols-2-", "ui-symbols-")
        out = os.path.join(fonts_dir, name.replace("-400-normal", ""))
        cut(source, out, used, keep_layout=False)
        cuts.append(face("Talewright Symbols", inline(out), used))
        print(f"ui symbols face {os.path.basename(out)}: {len(used)} characters")

emoji_used = emoji_held & ours
emoji_out = os.path.join(fonts_dir, "ui-emoji.woff2")
cut(emoji_source, emoji_out, emoji_used, keep_layout=True)
print(f"ui emoji face: {len(emoji_used)} emoji, {os.path.getsize(emoji_out)} bytes")
cuts.append(face("Talewright Emoji", "./ui-emoji.woff2", emoji_used))
wholes.append(face("Noto Color Emoji", relative(emoji_source), emoji_held))

with open(css, "w", encoding="utf-8") as f:
    f.write("".join(sheet + cuts + wholes))
