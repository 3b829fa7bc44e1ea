"""The fonts, taken from their packages so that an installed game carries its own."""

from pathlib import Path

from .files import AssetError, place

# Shipped name: the package, and where it puts the file.
FONTS = {
    "main.ttf": ("fonts-comfortaa", Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")),
    "cjk.ttc": ("fonts-noto-cjk", Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")),
}


def build_all(build):
    for name, (package, path) in FONTS.items():
        if not path.is_file():
            raise AssetError(f"the font {path} is missing: install the package {package}")
        place(path, build.out / "fonts" / name)
