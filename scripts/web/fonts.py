#!/usr/bin/env python3
"""The browser build's fonts: the two Debian fonts the game draws with, cut down to the
characters the game uses, so the page downloads about 130 KB instead of 11 MB.

    fonts.py --list                 the emoji code points the game's sources name, one a line (hex)
    fonts.py OUT_DIR                writes OUT_DIR/DejaVuSans.ttf and OUT_DIR/NotoColorEmoji.ttf

The game names every emoji in its C++ sources as a character literal (U'\\U0001F4A3') or an
escape inside a string; any character outside ASCII written straight into a literal counts too.
The text font keeps Latin-1, the common punctuation and those characters. After cutting, every
character asked for must be in the cut font, or the build stops: the full font lacked it.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Folders whose code draws; tests and benchmarks do not ship.
GAME_FOLDERS = ["app", "engine", "platform", "world", "ragdoll", "tools", "items", "ads", "content"]
TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

ESCAPE = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")
LITERAL = re.compile(r"""U?'(?:[^'\\\n]|\\.)+'|"(?:[^"\\\n]|\\.)*\"""")
LINE_COMMENT = re.compile(r"//[^\n]*")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)


def code_points():
    """Every character above ASCII that a literal in the game's sources holds."""
    found = set()
    for folder in GAME_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            text = BLOCK_COMMENT.sub("", LINE_COMMENT.sub("", text))
            for literal in LITERAL.findall(text):
                for big, small in ESCAPE.findall(literal):
                    found.add(int(big or small, 16))
                found.update(ord(c) for c in ESCAPE.sub("", literal) if ord(c) > 0x7F)
    return sorted(found)


def subset(font, out, points):
    unicodes = ",".join("U+%04X" % p for p in points)
    subprocess.run(["pyftsubset", font, "--unicodes=" + unicodes, "--output-file=" + str(out),
                    # SDL_ttf lays text out without OpenType features, and the page's FreeType
                    # has no hinting interpreter: neither is kept.
                    "--layout-features=", "--no-hinting", "--desubroutinize"], check=True)


def check(font, points):
    """The code points the cut font lacks."""
    from fontTools.ttLib import TTFont
    cmap = TTFont(font).getBestCmap()
    return [p for p in points if p not in cmap]


def main(argv):
    points = code_points()
    if argv[1:] == ["--list"]:
        print("\n".join("%X" % p for p in points))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = pathlib.Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    # Variation selector 16 and the joiner: emoji sequences ask for them.
    emoji = sorted(set(points) | {0xFE0F, 0x200D})
    text = sorted(set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x2010, 0x2027))
                  | {0x2030, 0x2039, 0x203A, 0x20AC, 0x2122} | set(points))
    subset(EMOJI_FONT, out / "NotoColorEmoji.ttf", emoji)
    subset(TEXT_FONT, out / "DejaVuSans.ttf", text)
    missing = check(out / "NotoColorEmoji.ttf", points)
    if missing:
        print("fonts.py: the emoji font has no glyph for " + ", ".join("U+%04X" % p for p in missing),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
