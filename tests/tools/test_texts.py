"""The merging of the text files into the language table."""

import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild.files import AssetError  # noqa: E402
from assetbuild.texts import LANGUAGES, language_table  # noqa: E402


def everywhere(text):
    return {f"{language.lower()}/a.txt": text for language in LANGUAGES}


def merge(files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            path = Path(folder, name)
            path.parent.mkdir(exist_ok=True)
            path.write_text(text, encoding="utf-8")
        table = ElementTree.fromstring(language_table(Path(folder)))
    return {row.get("key"): [cell.text for cell in row] for row in table}


class TextFiles(unittest.TestCase):
    def test_languages_become_columns(self):
        files = everywhere("# Note\nhi = Hi\\nyou\ntag = <b>R & D</b>")
        rows = merge({**files, "french/a.txt": "tag = <b>R & D</b>\nhi = Salut"})
        french = rows["KEY"].index("French")
        self.assertEqual((rows["hi"][0], rows["hi"][french]), ("Hi\nyou", "Salut"))
        self.assertEqual(rows["tag"][french], "<b>R & D</b>")

    def test_the_pages_texts_are_checked_but_stay_out_of_the_table(self):
        pages = {f"{language.lower()}/pages.txt": "page_help = Help" for language in LANGUAGES}
        rows = merge({**everywhere("win = Win"), **pages})
        self.assertEqual(list(rows), ["KEY", "win"])
        with self.assertRaisesRegex(AssetError, "korean lacks the key page_help of english/pages.txt:1"):
            merge({**everywhere("win = Win"), **pages, "korean/pages.txt": ""})

    def test_mistakes_are_named_with_their_place(self):
        cases = [
            ({"english/b.txt": "\nwin = Again"}, "english/b.txt:2: the key win is already at english/a.txt:1"),
            ({"english/b.txt": "just words"}, "english/b.txt:1: this is not a line"),
            ({"german/a.txt": "win = Gewinne"}, "german/a.txt:1: win has the placeholders"),
            ({"dutch/a.txt": "win = <b>Win</b> xxx levels"}, "dutch/a.txt:1: win has the placeholders"),
            ({"korean/a.txt": ""}, "korean lacks the key win of english/a.txt:1"),
            ({"german/a.txt": "lose = Verliere"}, "English has no key lose"),
            ({"klingon/a.txt": ""}, "klingon: this is not one of the languages"),
        ]
        for files, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                merge({**everywhere("win = Win xxx levels"), **files})


if __name__ == "__main__":
    unittest.main()
