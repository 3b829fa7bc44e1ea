"""Heaps, sacks, chests and gift boxes: what the shop sells and quests reward."""

import random

from art.icons import things
from art.icons.things import RED, STEEL, VIOLET, WOOD, YELLOW
from drawkit.colour import BLUE, CORAL, GREEN, light
from drawkit.picture import Picture, centred
from drawkit.toon import at, oval, polygon, rect
from drawkit.toon import WHITE, deepen, fill, glow, ground_shadow, ink, line, shadowed, solid, sparkle, tube

GEM_TONES = (VIOLET, "#c765f5", "#9a45ea")
CHESTS = ((WOOD, "#9aa3bd"), ("#3f8fe8", "#dfe8f8"), ("#d8365c", YELLOW))


def illustration(name, *parts):
    return Picture(f"icons/{name}", centred(160), "".join(parts), density=1.75)


def twinkles(*places):
    return "".join(glow(x, y, size, "#fff6c9", 0.7) + sparkle(x, y, size) for x, y, size in places)


def loose_gem(chance):
    return things.gem(chance.choice(GEM_TONES), glint=chance.random() < 0.4)


def loose_coin(chance):
    return at(0, 0, things.coin(), scale=(1, chance.uniform(0.7, 1)))


def mixed(chance):
    return (loose_gem if chance.random() < 0.4 else loose_coin)(chance)


def heap(piece, width, rows, size=0.5):
    """A mound whose front row, `width` pieces long, lies along y = 0."""
    chance, parts = random.Random(width * 31 + rows), []
    for row in reversed(range(rows)):
        count = width - row
        for place in sorted(range(count), key=lambda place: -abs(place - (count - 1) / 2)):
            x = (place - (count - 1) / 2) * 42 * size + chance.uniform(-2, 2)
            y = -row * 27 * size + chance.uniform(-2, 2)
            parts.append(at(x, y, piece(chance), scale=size, turn=chance.uniform(-35, 35)))
    return "".join(parts)


def stack(x, y, count, size=0.8):
    return at(x, y, *(at((i * 7 % 3 - 1) * 1.3, -8.5 * i, things.flat_coin()) for i in range(count)), scale=size)


def sack(colour, contents, emblem):
    belly = "M-26-16C-58 6-62 58-30 60H30C62 58 58 6 26-16z"
    folds = line("M-20-8Q-30 2-33 14M20-8Q30 2 33 14M-6-6L-9 6", deepen(colour, 0.5), 2, 0.6)
    collar = "M-41-32Q-34-24-22-25Q-10-19 0-23Q10-19 22-25Q34-24 41-32Q38-18 27-10H-27Q-38-18-41-32z"
    return (
        solid(oval(0, -32, 40, 11), deepen(colour, 0.5), outline=ink(colour))
        + at(0, -29, contents)
        + solid(belly, colour, folds, depth=8)
        + solid(collar, light(colour, 0.12), outline=ink(colour))
        + tube("M-28-10Q0-2 28-10M22-8Q34-2 33 10M22-8Q22 4 27 14", "#ffd977", 4, 1.4)
        + at(-3, 29, emblem, scale=0.62)
    )


def barrel(contents):
    body = "M-46-18Q-55 20-42 52Q0 68 42 52Q55 20 46-18Q0-2-46-18z"
    staves = line("M-28-12Q-34 22-26 60M-9-10Q-11 22-8 62M9-10Q11 22 8 62M28-12Q34 22 26 60", ink(WOOD), 1.5, 0.6)
    hoops = tube("M-49-4Q0 13 49-4M-46 38Q0 55 46 38", STEEL, 7, 1.5, "#4a4a86")
    return solid(oval(0, -18, 46, 11), ink(WOOD)) + at(0, -15, contents) + solid(body, WOOD, staves, depth=8) + hoops


def chest(wood, metal, contents=None):
    """Seen from the front and a little from the right. It is open when it has contents."""
    dark, edge = deepen(wood, 0.35), ink(wood)

    def band(path):
        return solid(path, metal, depth=2, edge=1.5)

    planks = line("M-60 22H60M-60 38H60", edge, 1.5, 0.45)
    rivets = "".join(fill(oval(x, y, 1.8), ink(metal), 0.7) for x in (-50, 32) for y in (20, 33, 46))
    box = (
        solid(polygon([(38, 4), (60, -8), (58, 42), (37, 56)], 2), dark, outline=edge)
        + band(polygon([(38, 4), (61, -9), (61, 0), (38, 13)], 1))
        + solid(rect(-56, 4, 94, 52, 5), wood, planks, depth=4)
        + band(rect(-57, 6, 14, 51, 3))
        + band(rect(25, 6, 14, 51, 3))
        + band(rect(-59, 3, 100, 10, 3))
        + rivets
    )
    clasp = band("M-21-4H3V16Q3 25-9 29Q-21 25-21 16z") + fill(
        oval(-9, 9, 3.8) + "M-11 10L-12 20H-6L-7 10z", ink(metal)
    )
    if contents is None:
        end = solid("M38 4C36-22 42-40 49-40C57-40 61-24 60-8z", dark, outline=edge)
        lid = solid(
            "M-56 4C-58-24-50-40-36-40H49C40-38 37-20 38 4z",
            wood,
            line("M-60-12H60M-60-27H60", edge, 1.5, 0.45),
            fill(rect(-50, -35, 90, 4), WHITE, 0.3),
        )
        strap = band("M-57 3C-59-24-51-41-38-41H-25C-38-38-44-22-43 3z")
        return (
            ground_shadow(2, 57, 76)
            + box
            + end
            + lid
            + strap
            + at(79, 0, strap)
            + band(rect(-59, -5, 100, 9, 3))
            + clasp
        )
    frame = polygon([(-38, -8), (-46, -60), (54, -60), (60, -8)], 5)
    lining = polygon([(-30, -8), (-36, -51), (46, -51), (51, -8)], 4)
    lid = solid("M-44-56Q-38-72-24-72H44Q60-70 62-48L60-10H0z", wood) + band(frame) + fill(lining, deepen(wood, 0.65))
    hollow = solid(polygon([(-56, 4), (-36, -9), (60, -9), (38, 4)]), deepen(wood, 0.7), outline=edge)
    shimmer = glow(4, -18, 58, "#fff0a0", 0.95, 0.8)
    return ground_shadow(2, 57, 76) + lid + hollow + shimmer + at(0, -2, contents) + box + at(0, 7, clasp)


def gift_box(colour, ribbon, contents=None):
    dots = "".join(fill(oval(x + y % 28 / 2, y, 3), WHITE, 0.35) for x in range(-42, 50, 14) for y in (0, 14, 28, 42))
    box = solid(rect(-42, -8, 84, 64, 6), colour, dots, fill(rect(-44, -8, 88, 10), ink(colour), 0.25), depth=6)
    box += solid(rect(-9, -8, 18, 64), ribbon, depth=2, edge=1.3)
    lid = solid(rect(-48, -12, 96, 22, 5), light(colour, 0.12), outline=ink(colour))
    lid += solid(rect(-10, -12, 20, 22), ribbon, depth=2, edge=1.3) + at(0, -15, things.bow(ribbon), scale=1.2)
    if contents is None:
        return ground_shadow(0, 57, 64) + box + at(0, -14, lid)
    popped = at(20, -46, lid, turn=20, scale=0.8)
    return ground_shadow(0, 57, 70) + popped + glow(0, -14, 52, "#fff0a0", 0.9) + at(0, -9, contents) + box


def spill(piece):
    """A few pieces on the ground before a container."""
    chance = random.Random(4)
    places = ((-58, 52, -25), (58, 54, 20), (-40, 61, 12))
    return "".join(at(x, y, piece(chance), scale=0.48, turn=turn) for x, y, turn in places)


def hoards(piece, emblem, cloth):
    """The four largest sizes of a currency, which differ only in what fills them."""
    glitter = twinkles((-44, -44, 9), (50, -34, 7))
    yield ground_shadow(0, 50, 74) + at(0, 34, heap(piece, 4, 4, 0.72)) + glitter
    yield ground_shadow(0, 60, 66) + sack(cloth, heap(piece, 3, 2, 0.56), emblem) + spill(piece) + glitter
    yield ground_shadow(0, 60, 70) + barrel(heap(piece, 4, 4, 0.52)) + spill(piece) + glitter
    yield chest(*CHESTS[2], heap(piece, 5, 4, 0.5)) + spill(piece) + glitter


def gem_sizes():
    gem = things.gem()
    left, right = (things.gem(tone, glint=False) for tone in GEM_TONES[1:])
    yield ground_shadow(0, 44, 54) + at(22, 18, right, turn=24, scale=0.9) + at(-12, 6, gem, turn=-12, scale=1.3)
    yield (
        ground_shadow(0, 48, 68)
        + at(-34, 20, left, turn=-28)
        + at(34, 20, right, turn=28)
        + at(0, -12, left)
        + at(0, 16, gem, scale=1.25)
        + twinkles((38, -24, 8))
    )
    yield from hoards(loose_gem, gem, "#2fb5c4")


def coin_sizes():
    coin = things.coin()
    yield ground_shadow(0, 42, 58) + stack(-16, 26, 3, 1) + at(22, 16, coin, turn=12, scale=0.95)
    yield (
        ground_shadow(0, 48, 70)
        + stack(2, 18, 7, 0.95)
        + stack(-32, 32, 4, 0.95)
        + at(28, 26, coin, turn=12, scale=0.9)
        + twinkles((40, -24, 8))
    )
    yield from hoards(loose_coin, coin, "#c98a52")


def toys():
    """Boosters that peep out of a pack."""
    return (
        at(-27, -16, things.rocket(), turn=-24, scale=0.95)
        + at(26, -8, things.bomb(), scale=0.72)
        + at(0, -14, things.hammer(), turn=-30, scale=0.85)
    )


def bundles():
    sides = stack(-54, 52, 4, 0.62) + at(54, 50, things.gem(), scale=0.66, turn=18)
    yield ground_shadow(0, 60, 66) + sack(GREEN, at(0, -4, toys(), scale=0.9) + heap(mixed, 3, 1), things.gold_star())
    yield ground_shadow(0, 60, 70) + barrel(at(0, -12, toys()) + heap(mixed, 4, 1)) + sides
    yield chest(*CHESTS[1], at(0, -10, toys()) + heap(mixed, 5, 1)) + sides
    yield chest(*CHESTS[2], at(0, -22, toys()) + heap(mixed, 5, 2)) + sides + spill(mixed) + twinkles((-60, -40, 10))


def pictures():
    for family, sizes in (("gems", gem_sizes()), ("coins", coin_sizes()), ("bundle", bundles())):
        for number, body in enumerate(sizes, 1):
            yield illustration(f"{family}_{number}", body)
    for number, (wood, metal) in enumerate(CHESTS, 1):
        yield illustration(f"chest_{number}", chest(wood, metal))
        yield illustration(f"chest_{number}_open", chest(wood, metal, heap(mixed, 5, number, 0.46)))
    glitter = twinkles((-60, -40, 9), (64, 4, 7))
    coins, gem = stack(-50, 54, 4, 0.66), at(50, 48, things.gem(), scale=0.72, turn=16)
    yield illustration("gift", gift_box(CORAL, YELLOW), glitter)
    yield illustration("pack_starter", at(0, 8, gift_box(GREEN, RED, toys())), coins, glitter)
    yield illustration("pack_weekly", at(0, 8, gift_box(BLUE, YELLOW, heap(mixed, 4, 3))), coins, gem, glitter)
    monthly = gift_box("#9267ea", YELLOW, at(-4, -10, toys()) + heap(loose_gem, 4, 1))
    yield illustration(
        "pack_monthly",
        at(0, 8, monthly),
        at(-50, 46, things.heart(), at(0, -2, things.infinity()), scale=0.8, turn=-12),
        gem,
        glitter,
    )
    yield illustration(
        "free_gems",
        ground_shadow(0, 60, 70),
        at(0, -14, things.film(), scale=1.75, turn=-8),
        at(0, 50, heap(loose_gem, 4, 1, 0.7)),
        glitter,
    )
    yield illustration("coin_big", shadowed(at(0, 0, things.coin(), scale=2.5), drop=3, blur=2), sparkle(-42, -44, 16))
