"""Compiles the level files into the level table and the board table."""

import json

from levelkit.model import Mistake
from levelkit.rows import compile_level

from .files import ROOT, SOURCES, AssetError, write


def table(rows):
    return "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"


def build_all(build):
    levels, mistakes = [], []
    for number, path in enumerate(sorted((SOURCES / "levels").iterdir()), 1):
        if path.name != f"{number:03}.level":
            raise AssetError(f"{path.relative_to(ROOT)}: the next level file should be {number:03}.level")
        try:
            levels.append(compile_level(path.read_text(encoding="utf-8"), number))
        except Mistake as mistake:
            mistakes.append(f"{path.relative_to(ROOT)}: {mistake}")
    if mistakes:
        raise AssetError("\n".join(mistakes))
    write(build.out / "table_decrypt/LevelData.txt", table(level for level, _ in levels))
    write(build.out / "table_decrypt/MapData.txt", table(board for _, board in levels))
