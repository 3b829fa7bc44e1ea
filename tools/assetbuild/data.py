"""Sources that ship as they are."""

from .files import SOURCES, place

PATTERNS = ("*.json", "data/**/*.json", "rooms/**/*.json", "table_decrypt/*.txt")


def build_all(build):
    for pattern in PATTERNS:
        for path in SOURCES.glob(pattern):
            place(path, build.out / path.relative_to(SOURCES))
