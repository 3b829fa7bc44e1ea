"""What docs/levels.md's table of win rates says of each level besides its rate, which only play can tell."""

import itertools
import re

from . import bands, reader

TABLE_HEAD = "| Level | Idea | Moves | Band | Wins |\n|--:|---|--:|---|--:|\n"


def idea(text):
    """The first sentence of the comment at the head of a level file."""
    comment = " ".join(line[2:] for line in text.partition("moves:")[0].splitlines())
    return re.split(r"\.(?: |$)", comment)[0]


def row_head(level, text):
    """The table's row for a level, up to its rate."""
    return f"| {level} | {idea(text)} | {reader.read(text, level).moves} | {bands.band_of(level).name} |"


def table_rows(guide):
    """The rows of the table in the text of docs/levels.md, by level."""
    rows = guide.partition(TABLE_HEAD)[2].splitlines()
    table = list(itertools.takewhile(lambda row: row.startswith("|"), rows))
    return {int(found[1]): row for row in table if (found := re.match(r"\| (\d+) \|", row))}
