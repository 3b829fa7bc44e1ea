"""SVG files and drawing scripts to PNG, at two densities, with their index pictures.json."""

import io
import json
import math
import re
import runpy
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import astuple, replace
from pathlib import Path
from xml.etree import ElementTree

from drawkit.picture import CANVAS_DENSITY, Picture
from PIL import Image

from .files import ROOT, SOURCES, AssetError, digest, place, prune, run, write

SCALES = {"1x": 1, "2x": 2}
FOLDERS = (SOURCES / "art", SOURCES / "rooms")
TRIM_MARGIN = 2  # pixels, so that filtering never reaches a picture's edge


def _read_svg(path):
    """A plain SVG file is named by its path; data-* attributes of its root stand for a Picture's fields."""
    text = path.read_text()
    try:
        root = ElementTree.fromstring(text).attrib
        box = tuple(float(number) for number in root["viewBox"].split())
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise AssetError(f"{path.relative_to(ROOT)}: not an SVG with a viewBox ({error})") from error
    return Picture(
        name=path.relative_to(SOURCES).with_suffix("").as_posix().removeprefix("art/"),
        box=box,
        body=re.search(r"<svg[^>]*>(.*)</svg>", text, re.DOTALL).group(1),
        border=tuple(float(number) for number in root.get("data-border", "0 0 0 0").split()),
        units=float(root.get("data-units", 1)),
        density=float(root.get("data-density", CANVAS_DENSITY)),
        trim="data-trim" in root,
    )


def load(path):
    """The pictures of one source file. A script without `pictures()` only serves other scripts."""
    if path.suffix == ".svg":
        return [_read_svg(path)]
    if str(SOURCES) not in sys.path:
        sys.path.append(str(SOURCES))
    return list(runpy.run_path(str(path)).get("pictures", list)())


def _pixels(picture):
    return [max(1, math.ceil(side * picture.density - 1e-6)) for side in picture.box[2:]]


def rasterise(picture, scale=1):
    """The picture as PNG bytes."""
    width, height = (side * scale for side in _pixels(picture))
    try:
        return run("rsvg-convert", "-w", width, "-h", height, stdin=picture.svg().encode())
    except AssetError as error:
        raise AssetError(f"picture {picture.name}: {error}") from error


def _trimmed(picture):
    image = Image.open(io.BytesIO(rasterise(picture))).convert("RGBA")
    drawn = image.getchannel("A").getbbox()
    if drawn is None:
        raise AssetError(f"picture {picture.name}: nothing is drawn inside its box")
    left, top = (max(0, edge - TRIM_MARGIN) for edge in drawn[:2])
    right, bottom = (min(limit, edge + TRIM_MARGIN) for edge, limit in zip(drawn[2:], image.size))
    x, y, width, height = picture.box
    across, down = width / image.width, height / image.height
    return replace(picture, box=(x + left * across, y + top * down, (right - left) * across, (bottom - top) * down))


def _render(picture, folder):
    if picture.trim:
        picture = _trimmed(picture)
    for name, scale in SCALES.items():
        (folder / f"{name}.png").write_bytes(rasterise(picture, scale))
    left, top, width, height = picture.box
    entry = {
        "size": [width * picture.units, height * picture.units],
        "pivot": [-left / width, 1 + top / height],  # the game's y axis points up
        "border": [margin * picture.units for margin in picture.border],
        "pixels": _pixels(picture),
    }
    (folder / "entry.json").write_text(json.dumps(entry))


def render(build, picture):
    """The cache folder with the picture's PNG files and its index entry."""
    return build.cached(digest(Path(__file__), astuple(picture)), lambda folder: _render(picture, folder))


def _draw_all(build):
    """Name to cache folder for every picture. The scripts run again only when a source has changed."""
    sources = sorted(path for folder in FOLDERS for kind in ("*.svg", "*.py") for path in folder.rglob(kind))

    def draw(folder):
        pictures = {}
        for path in sources:
            for picture in load(path):
                if pictures.setdefault(picture.name, picture) is not picture:
                    raise AssetError(f"{path.relative_to(ROOT)}: the picture {picture.name} is drawn twice")
        with ThreadPoolExecutor(build.jobs) as pool:
            keys = [made.name for made in pool.map(lambda picture: render(build, picture), pictures.values())]
        (folder / "keys.json").write_text(json.dumps(dict(zip(pictures, keys))))

    kit = sorted((ROOT / "tools/drawkit").rglob("*.py"))
    data = sorted(path for folder in FOLDERS for path in folder.rglob("*.json"))
    names = [path.relative_to(ROOT).as_posix() for path in sources]
    listing = build.cached(digest(Path(__file__), names, *sources, *kit, *data), draw)
    return {name: build.cache / key for name, key in json.loads((listing / "keys.json").read_text()).items()}


def build_all(build):
    index, written = {}, []
    for name, folder in sorted(_draw_all(build).items()):
        index[name] = json.loads((folder / "entry.json").read_text())
        for scale in SCALES:
            written.append(build.out / "pictures" / scale / f"{name}.png")
            place(folder / f"{scale}.png", written[-1])
    prune(build.out / "pictures", written)
    write(build.out / "pictures.json", json.dumps(index))
