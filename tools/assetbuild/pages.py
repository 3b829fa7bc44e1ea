"""Writes the game's own pages, which open in the browser: how to play, the terms of use, the privacy note, how to reach
the developers and what the game is, one folder of each for every language.

Their texts are in assets/text/<language>/pages.txt, beside the game's others. The boosters are those of boosters.txt,
and the obstacles those that the level tables hold, in the order in which the levels bring them; every obstacle of the
list of kinds must be explained, so that a booster or an obstacle cannot be left off the page.
"""

import html
import json
import re

from .files import ROOT, SOURCES, AssetError, prune, write
from .texts import LANGUAGES, read_language

PAGES = ("help", "terms", "privacy", "contact", "about")
CODES = {
    "english": "en", "vietnamese": "vi", "french": "fr", "japanese": "ja", "korean": "ko", "chinese": "zh-Hans",
    "dutch": "nl", "german": "de", "italian": "it", "portuguese": "pt-BR", "ukrainian": "uk", "spanish": "es",
}

# What the board tables hold that a player meets, by its code in them: the words of its texts, kind_<word>_name and
# kind_<word>, and its picture.
KINDS = {
    "O1": ("lock", "goals/lock"),
    "O2": ("box", "goals/crate"),
    "O3": ("spray_can", "board/sprayer/blue_0"),
    "O4": ("pigeon", "goals/pigeon"),
    "O5": ("flower", "goals/flower"),
    "O6": ("safe", "goals/safe"),
    "O7": ("magpie", "goals/magpie"),
    "O8": ("rubble", "goals/wrench"),
    "O9": ("mold", "board/mould_patch"),
    "O10": ("tap", "board/tap"),
    "O11": ("bottles", "goals/bottles"),
    "O12": ("toolbox", "goals/toolbox"),
    "O13": ("number", "goals/number"),
    "N0P": ("toolbox", "goals/toolbox"),
    "N0D": ("blueprint", "goals/blueprint"),
    "N0O": ("duck", "goals/duck"),
    "B": ("tile", "goals/tile"),
    "J": ("paint", "goals/paint"),
    "RB": ("trowel", "goals/trowel"),
    "MK": ("water", "board/water"),
    "YARN": ("tape", "board/tape"),
    "RAIL": ("belt", "board/belt"),
}
# The codes that the page leaves out: gaps and empty cells, pieces and specials (which it tells of on their own),
# generators, the way pieces fall, walls, ducts, and the marks where blueprints come in and leave.
NOT_OBSTACLES = re.compile(r"|0|R|E|N[0-6][HVBWLR]?|N[1-6]|G|GS|D[LRU]+|W[VH]?|TN|BD[SE]|SAFE|L")

BOOSTER_PICTURES = {
    "hammer": "icons/hammer",
    "bomb": "icons/bomb",
    "h_rocket": "icons/rocket_h",
    "v_rocket": "icons/rocket_v",
    "shuffle": "icons/shuffle",
}
HEAD_STARTS = ("start_moves", "start_rocket", "start_bomb")
# Each special's name, what it does, and its picture; a swap of two specials shows two.
SPECIALS = (("help_line_name", "tip_line", "goals/line_h"), ("help_bomb_name", "tip_bomb", "goals/bomb"),
            ("help_prism_name", "tip_prism", "goals/rainbow"),
            ("help_combine_name", "tip_combine", ("goals/line_h", "goals/bomb")))
# Name, what it is (the key of a text), author, licence, and the Debian package that holds the licence's text.
CREDITS = (
    ("Comfortaa", "about_font", "Johan Aakerlund", "SIL Open Font License 1.1", "fonts-comfortaa"),
    ("Noto Sans CJK", "about_font", "Google", "SIL Open Font License 1.1", "fonts-noto-cjk"),
    ("TimGM6mb", "about_sound_font", "Tim Brechbill", "GNU General Public License 2", "timgm6mb-soundfont"),
)
DATA_FOLDER = "~/.local/share/gemstead"
# Where the data folder is instead: under the system's setting when it is set, and wherever the option says.
DATA_SETTING = "$XDG_DATA_HOME"
DATA_OPTION = "--data-dir"
FILES = (
    ("playerdata.txt", "privacy_record"),
    ("preferences.json", "privacy_preferences"),
    ("analytics_events.jsonl, analytics_design.jsonl", "privacy_analytics"),
    ("remote_config.json", "privacy_remote"),
)


def kind_of(code):
    """The family of a code of the tables: "O2" for "O2.3", "B" for "B1", "RAIL" for "RAIL1108"."""
    if found := re.fullmatch(r"(O\d+)(\..*)?", code):
        return found[1]
    return re.match(r"[A-Z]*", code)[0] if not code.startswith("N") else code


def met_kinds(levels, boards):
    """The kinds of KINDS in the order in which the levels bring them, with the first level of each."""
    first = {}
    for level, board in zip(levels, boards):
        codes = [token for cell in board["board_data"].split(",") for token in cell.split(":")]
        codes += [goal.split(":")[0] for goal in (level["collect_data"] or "").split(",") if goal]
        for code in codes:
            kind = kind_of(code)
            if kind in KINDS:
                first.setdefault(KINDS[kind][0], (level["gid"], KINDS[kind][1]))
            elif not NOT_OBSTACLES.fullmatch(kind):
                raise AssetError(
                    f"level {level['gid']} holds {code}, which the how-to-play page does not explain: give the kind "
                    f"{kind} a row in KINDS of tools/assetbuild/pages.py, and texts in assets/text/*/pages.txt")
    return first


def check_kinds(table):
    """Every obstacle that a level can place, and every goal, of the list of kinds is explained or known not to need it."""
    rows = [(row["kind"], row.get("code") or row.get("layer")) for row in table["obstacles"]]
    rows += [(row["kind"], code) for row in table["goals"] for code in row.get("codes", [])]
    for name, code in rows:
        if code is None:  # no level places it
            continue
        kind = kind_of(code.replace("{}", "1"))
        if kind not in KINDS and not NOT_OBSTACLES.fullmatch(kind):
            raise AssetError(
                f"assets/board/kinds.json has {name}, which the how-to-play page does not explain: give the kind "
                f"{kind} a row in KINDS of tools/assetbuild/pages.py, and texts in assets/text/*/pages.txt")


def boosters(english):
    """The boosters of boosters.txt, in its order: each has a name and a guide."""
    found = [key[: -len("_name")] for key, entry in english.items()
             if entry.place.startswith("english/boosters.txt") and key.endswith("_name")]
    for booster in found:
        if booster not in BOOSTER_PICTURES:
            raise AssetError(f"boosters.txt names the booster {booster}, which the how-to-play page has no picture "
                             f"of: give it one in BOOSTER_PICTURES of tools/assetbuild/pages.py")
    return found


class Page:
    """The HTML of one page in one language."""

    def __init__(self, texts, out):
        self.texts = texts
        self.out = out
        self.parts = []

    def text(self, key, value=None, values=()):
        """The text in HTML, with `value` for its "xxx" and each of `values` for its "{0}", "{1}" and so on."""
        if key not in self.texts:
            raise AssetError(f"the pages need a text {key}: add it to assets/text/*/pages.txt")
        text = html.escape(self.texts[key].text)
        if value is not None:
            text = text.replace("xxx", value)
        for number, each in enumerate(values):
            text = text.replace(f"{{{number}}}", each)
        return text.replace("\n", "<br>")

    def add(self, markup):
        self.parts.append(markup)

    def section(self, title_key, body_key=None):
        self.add(f"<h2>{self.text(title_key)}</h2>")
        if body_key:
            self.paragraph(body_key)

    def paragraph(self, key, value=None, values=()):
        self.add(f"<p>{self.text(key, value, values)}</p>")

    def picture(self, name):
        path = f"pictures/2x/{name}.png"
        if not (self.out / path).is_file():
            raise AssetError(f"the pages show {name}, which the pictures do not make")
        return f'<img src="../../{path}" alt="" width="64" height="64">'

    def cards(self, cards):
        """Cards of (picture, title, text, note), each markup already but the picture: its name, or a pair of names
        for two pictures that overlap. Every card has a picture and a title."""
        self.add('<ul class="cards">')
        for picture, title, text, note in cards:
            if not picture or not title:
                raise AssetError(f"the pages have a card without a {'title' if picture else 'picture'}: {text}")
            if isinstance(picture, tuple):
                shown = '<span class="pair">' + "".join(self.picture(name) for name in picture) + "</span>"
            else:
                shown = self.picture(picture)
            aside = f'<span class="note">{note}</span>' if note else ""
            self.add(f"<li>{shown}<div><h3>{title}{aside}</h3><p>{text}</p></div></li>")
        self.add("</ul>")

    def listing(self, items):
        self.add("<ul class=\"list\">" + "".join(f"<li>{item}</li>" for item in items) + "</ul>")


def help_page(page, english, kinds):
    page.paragraph("help_intro")
    page.section("help_specials")
    page.cards((picture, page.text(name), page.text(key), "") for name, key, picture in SPECIALS)
    page.section("help_boosters", "help_boosters_body")
    page.cards((BOOSTER_PICTURES[name], page.text(f"{name}_name"), page.text(f"{name}_guide"), "")
               for name in boosters(english))
    page.section("help_head_starts", "help_head_starts_body")
    page.cards((f"icons/{name}", page.text(f"{name}_name"), page.text(f"{name}_guide"), "") for name in HEAD_STARTS)
    page.section("help_obstacles", "help_obstacles_body")
    page.cards((picture, page.text(f"kind_{word}_name"), page.text(f"kind_{word}"),
                page.text("page_from_level", str(level))) for word, (level, picture) in kinds.items())
    page.section("help_more")
    for key in ("tip_lives", "tip_coins", "tip_restyle", "tip_daily"):
        page.paragraph(key)


def terms_page(page):
    for key in ("terms_body", "terms_1", "terms_2", "terms_3"):
        page.paragraph(key)


def privacy_page(page):
    page.paragraph("privacy_1")
    page.listing(f"<code>{html.escape(name)}</code>: {page.text(key)}" for name, key in FILES)
    page.paragraph("privacy_folder", f"<code>{DATA_FOLDER}</code>")
    page.paragraph("privacy_delete")


def contact_page(page, email):
    address = html.escape(email)
    page.paragraph("contact_1", f'<a href="mailto:{address}">{address}</a>')
    page.paragraph("contact_record", f"<code>{DATA_FOLDER}/playerdata.txt</code>")
    page.paragraph("contact_elsewhere", values=(f"<code>{DATA_SETTING}</code>",
                                                f"<code>{DATA_SETTING}/gemstead/playerdata.txt</code>",
                                                f"<code>{DATA_OPTION}</code>"))
    page.paragraph("contact_log", "<code>gemstead --dev</code>")


def about_page(page, version):
    page.add(f'<p class="version">Gemstead {html.escape(version)}</p>')
    page.paragraph("about_body")
    page.section("about_credits")
    page.listing(f"<b>{name}</b> ({page.text(what)}), {author}: {licence}" for name, what, author, licence, _ in CREDITS)
    page.paragraph("about_licences", ", ".join(f"<code>{package}</code>" for *_, package in CREDITS))
    page.section("about_not")
    page.listing(page.text(f"about_not_{number}") for number in (1, 2, 3))


def document(page, language, name, body_class):
    links = "".join(f'<a href="{other}.html"{" class=here" if other == name else ""}>{page.text("page_" + other)}</a>'
                    for other in PAGES)
    title = page.text(f"page_{name}")
    return (f'<!DOCTYPE html>\n<html lang="{CODES[language]}">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{title} - Gemstead</title>\n"
            f'<link rel="stylesheet" href="../style.css">\n</head>\n<body class="{body_class}">\n'
            f'<header><img class="logo" src="../../pictures/2x/ui/logo.png" alt="Gemstead"><nav>{links}</nav></header>\n'
            f'<main>\n<h1>{title}</h1>\n' + "\n".join(page.parts) + "\n</main>\n</body>\n</html>\n")


def build_all(build):
    tables = build.out / "table_decrypt"
    levels, boards = (json.loads((tables / name).read_text(encoding="utf-8")) for name in ("LevelData.txt", "MapData.txt"))
    check_kinds(json.loads((SOURCES / "board/kinds.json").read_text(encoding="utf-8")))
    kinds = met_kinds(levels, boards)
    settings = json.loads((SOURCES / "settings.json").read_text(encoding="utf-8"))
    version = re.search(r"project\(Gemstead VERSION ([\d.]+)", (ROOT / "CMakeLists.txt").read_text())[1]
    mistakes = []
    english = read_language(SOURCES / "text/english", mistakes)
    written = [build.out / "pages/style.css"]
    write(written[0], (SOURCES / "pages/style.css").read_text(encoding="utf-8"))
    for language in (name.lower() for name in LANGUAGES):
        texts = read_language(SOURCES / "text" / language, mistakes)
        if mistakes:  # the texts step has named them already
            raise AssetError("\n".join(mistakes))
        body_class = "cjk" if language in ("japanese", "korean", "chinese") else "latin"
        for name in PAGES:
            page = Page(texts, build.out)
            if name == "help":
                help_page(page, english, kinds)
            elif name == "terms":
                terms_page(page)
            elif name == "privacy":
                privacy_page(page)
            elif name == "contact":
                contact_page(page, settings["contact_email"])
            else:
                about_page(page, version)
            path = build.out / "pages" / language / f"{name}.html"
            write(path, document(page, language, name, body_class))
            written.append(path)
    prune(build.out / "pages", written)
