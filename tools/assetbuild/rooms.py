"""Refuses a room that could not be played to its end. It runs after the pictures are built, and writes nothing."""

import json
import math
from collections import Counter
from itertools import combinations

from .files import ROOT, SOURCES, AssetError

MIN_ITEMS = 15  # the player record is not saved in a room with fewer
VARIANTS = 3
TUTORIAL_ITEM = "tuong"
EFFECTS = ("HorizontalBlendWithParticle", "BounceScaleWithParticle", "OnlyParticle")
EXPRESSIONS = ("neutral", "happy", "surprised", "sad", "thinking")
ICON_SIZE = 5.8  # world units, like the limits below, within which no screen's HUD covers an icon
ICON_X, ICON_Y = (-35.5, 35.5), (-15.5, 16)


def named_pictures(room):
    yield room["circleSprite"]
    yield from (layer["sprite"] for layer in room["background"])
    for item in room["items"]:
        yield from item["thumbnails"]
        for part in item["parts"]:
            yield from part["variants"]
            if part["default"]:
                yield part["default"]


def _lines(room):
    yield from room["startDialogs"] + room["completeDialogs"]
    for item in room["items"]:
        yield from item["dialogues"]


def named_texts(room):
    yield from (room["name"], room["description"])
    yield from (item["displayName"] for item in room["items"])
    yield from (line["content"] for line in _lines(room))


def _never_offered(items):
    waiting = {item["id"]: {item["previousId"], *item["unlockDependencies"]} - {""} for item in items}
    bought = set()
    while offered := [name for name, needs in waiting.items() if needs <= bought]:
        bought.update(offered)
        waiting = {name: needs for name, needs in waiting.items() if name not in bought}
    return list(waiting)


def _item_faults(item):
    if item["effectType"] not in EFFECTS:
        yield f"has the unknown effect {item['effectType']}"
    if item["costToUnlock"]["type"] not in ("Coin", "Gem"):
        yield "can only be bought for Coin or Gem"
    if any(cost["type"] not in ("None", "Gem", "Ads") for cost in item["variantCosts"]):
        yield "has a variant whose cost is not None, Gem or Ads"
    if not any(cost["type"] == "None" or cost["value"] <= 0 for cost in item["variantCosts"]):
        yield "has no free variant"
    lists = [item["variantCosts"], item["thumbnails"], *(part["variants"] for part in item["parts"])]
    if not item["parts"] or any(len(entries) != VARIANTS for entries in lists):
        yield f"needs {VARIANTS} costs, thumbnails and pictures of each part"
    if not all(low <= at <= high for at, (low, high) in zip(item["icon"], (ICON_X, ICON_Y))):
        yield "has its icon where the HUD may cover it"


def faults(room, pictures, texts):
    """All that is wrong with a room, given the names of the pictures and the keys of the texts that exist."""
    items = room["items"]
    if len(items) < MIN_ITEMS:
        yield f"it has {len(items)} items and needs at least {MIN_ITEMS}"
    for name, count in Counter(item["id"] for item in items).items():
        if count > 1:
            yield f"the id {name} is repeated"
    if stuck := _never_offered(items):
        yield f"the unlock order never reaches {', '.join(stuck)}"
    for item in items:
        yield from (f"{item['id']} {fault}" for fault in _item_faults(item))
    for line in _lines(room):
        if line.get("expression", "neutral") not in EXPRESSIONS:
            yield f"{line['content']} has the unknown expression {line['expression']}"
    for first, second in combinations(items, 2):
        if math.dist(first["icon"], second["icon"]) < ICON_SIZE:
            yield f"the icons of {first['id']} and {second['id']} overlap"
    sides = {layer["sprite"].rpartition("/")[2] for layer in room["background"]}
    if not {"beyond_left", "beyond_right"} <= sides:
        yield "its background needs beyond_left and beyond_right, or a screen wider than 16:9 sees nothing at the sides"
    yield from (f"the picture {name} is missing" for name in named_pictures(room) if name not in pictures)
    yield from (f"the text {key} is missing" for key in named_texts(room) if key not in texts)


def _first_room_faults(room):
    """The first visit's tutorial points at one item, and goes on when that item's dialogue ends."""
    item = room["items"][0]
    if item["id"] != TUTORIAL_ITEM or item["previousId"] or item["unlockDependencies"] or not item["dialogues"]:
        yield f"the first room must open with the item {TUTORIAL_ITEM}, on offer at once and with a dialogue"
    if not room["startDialogs"]:
        yield "the first room needs startDialogs"


def _table_faults(table, texts):
    keys = [line["content"] for line in table["randomUnlockDialogs"]]
    if not table["rooms"] or not keys:
        yield "it needs rooms and randomUnlockDialogs"
    yield from (f"the text {key} is missing" for key in keys if key not in texts)


def _check(path, find_faults):
    """The contents of a JSON file in which `find_faults` finds none."""
    try:
        contents = json.loads(path.read_text())
        found = list(find_faults(contents))
    except KeyError as error:
        found = [f"the field {error} is missing"]
    except (OSError, ValueError, TypeError, IndexError) as error:
        found = [str(error)]
    if found:
        raise AssetError(f"{path.relative_to(ROOT)}: {'; '.join(found)}")
    return contents


def build_all(build):
    index = build.out / "pictures.json"
    if not index.is_file():
        raise AssetError("the rooms cannot be checked before the pictures are built")
    pictures = json.loads(index.read_text())
    lines = (line for path in (SOURCES / "text/english").glob("*.txt") for line in path.read_text().splitlines())
    texts = {line.partition("=")[0].strip() for line in lines}
    table = _check(SOURCES / "rooms/rooms.json", lambda table: _table_faults(table, texts))
    paths = [SOURCES / "rooms" / name / "room.json" for name in table["rooms"]]
    for path in paths:
        _check(path, lambda room: faults(room, pictures, texts))
    _check(paths[0], _first_room_faults)
