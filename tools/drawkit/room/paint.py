"""The materials that rooms share, and how light falls on them."""

from functools import lru_cache

from ..colour import light, mix

OAK = "#dba263"
PINE = "#ecc48a"
WALNUT = "#94583a"
CHERRY = "#b5653f"
RATTAN = "#e0b070"
IVORY = "#fbf0dc"
CHINA = "#fdf8f0"
LINEN = "#efdcbc"
MARBLE = "#f3ebe6"
STONE = "#c4b7ae"
BRASS = "#eab545"
COPPER = "#e0834c"
STEEL = "#bcc8d6"
IRON = "#544a68"
SOOT = "#43304a"
CLAY = "#de7e54"
SOIL = "#64402f"
GLASS = "#bfe8f2"
WATER = "#62cbe8"
LAMPLIGHT = "#ffe9a3"

RED = "#e05252"
CORAL = "#f07f68"
ORANGE = "#f59a42"
MUSTARD = "#f3bd48"
LEAF = "#48ab58"
SAGE = "#9cc49a"
MINT = "#a4dfcb"
TEAL = "#35a39c"
SKY = "#8fcdf0"
DENIM = "#5b84d8"
NAVY = "#41558f"
LILAC = "#b99be0"
BERRY = "#b34a72"
ROSE = "#f5a5b0"

_SHADOW_FILTER = (0.42, 0.3, 0.52)


@lru_cache(maxsize=None)
def tone(colour, amount):
    """Lighter towards cream when `amount` is above 0; below it, as if seen through plum glass, which keeps it rich."""
    if amount >= 0:
        return light(colour, amount)
    channels = (int(colour[i : i + 2], 16) for i in (1, 3, 5))
    deep = "#" + "".join(f"{round(channel * part):02x}" for channel, part in zip(channels, _SHADOW_FILTER))
    return mix(colour, deep, min(1, -amount))


def outline(colour):
    return tone(colour, -0.72)


def brightness(normal):
    """The tone of a surface that faces this way: the light comes from the upper left."""
    x, _, z = normal
    return round(-0.3 * x + 0.2 * z, 2)
