"""Merges assets/text/<language>/*.txt into the language table, language.xml.

A source line is `key = text`, with \\n for a line break; lines that begin with # are comments. English names the keys,
and every language must have them all. The texts of pages.txt are checked as the others are, but only the pages step
writes them: the game never reads them, so they stay out of the table that it loads at start.
"""

import re
from collections import Counter
from dataclasses import dataclass

from .files import SOURCES, AssetError, write

LANGUAGES = (
    "English", "Vietnamese", "French", "Japanese", "Korean", "Chinese",
    "Dutch", "German", "Italian", "Portuguese", "Ukrainian", "Spanish",
)
LINE = re.compile(r"([\w.-]+)\s*=\s*(\S.*)")
PAGES_ONLY = "pages.txt"  # the texts of the game's own pages, which only the browser shows
# What the game fills in or acts on, and a translation must therefore keep.
PLACEHOLDER = re.compile(r"xxx|\{\d*\}|</?(?:color|link|b|u)\b[^>]*>")


@dataclass(frozen=True)
class Entry:
    text: str
    place: str

    @property
    def file(self):
        """The name of the file that the text is in, such as "pages.txt"."""
        return self.place.split(":")[0].split("/")[-1]


def read_language(folder, mistakes):
    entries = {}
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            place = f"{folder.name}/{path.name}:{number}"
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = LINE.fullmatch(line)
            if not match or match[1] == "KEY" or "]]>" in line:
                mistakes.append(f"{place}: this is not a line of the form key = text")
            elif match[1] in entries:
                mistakes.append(f"{place}: the key {match[1]} is already at {entries[match[1]].place}")
            else:
                entries[match[1]] = Entry(match[2].replace("\\n", "\n"), place)
    return entries


def check_translation(language, entries, english, mistakes):
    for key, entry in english.items():
        if key not in entries:
            mistakes.append(f"{language} lacks the key {key} of {entry.place}")
    for key, entry in entries.items():
        if key not in english:
            mistakes.append(f"{entry.place}: English has no key {key}")
            continue
        found, wanted = (PLACEHOLDER.findall(each.text) for each in (entry, english[key]))
        if Counter(found) != Counter(wanted):
            mistakes.append(f"{entry.place}: {key} has the placeholders {found}, but English has {wanted}")


def row(key, texts):
    # The game shows a cell as it is written, so what XML would have escaped goes into a CDATA section.
    cells = (f"<![CDATA[{text}]]>" if re.search("[<&]", text) else text for text in texts)
    return f'<row key="{key}">' + "".join(f"<c>{cell}</c>" for cell in cells) + "</row>\n"


def language_table(folder):
    """The XML for a folder of languages."""
    known = [language.lower() for language in LANGUAGES]
    mistakes = [f"{path.name}: this is not one of the languages" for path in folder.iterdir() if path.name not in known]
    english, *others = (read_language(folder / name, mistakes) for name in known)
    for language, entries in zip(known[1:], others):
        check_translation(language, entries, english, mistakes)
    if mistakes:
        raise AssetError("\n".join(mistakes))
    rows = [row("KEY", LANGUAGES)]
    for key, entry in english.items():
        if entry.file != PAGES_ONLY:
            rows.append(row(key, [entry.text] + [entries[key].text for entries in others]))
    return '<?xml version="1.0" encoding="utf-8"?>\n<language>\n' + "".join(rows) + "</language>\n"


def build_all(build):
    write(build.out / "language.xml", language_table(SOURCES / "text"))
