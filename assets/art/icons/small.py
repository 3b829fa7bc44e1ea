"""Icons of currencies, boosters and other things, and the white signs that stand on buttons."""

from art.icons import things
from art.icons.things import RED, YELLOW
from drawkit.picture import Picture, centred
from drawkit.toon import WHITE, at, fill, glow, graded, line, oval, polar, polygon, rect, shadowed, shine, solid, star

DENSITY = 2  # icons are often shown larger than they are drawn
SIGN_SHADOW = {"drop": 2, "blur": 0.7, "opacity": 0.5}


def icon(name, body, box=centred(64)):
    return Picture(f"icons/{name}", box, shadowed(at(0, -0.5, body, scale=0.97), drop=1.4, blur=0.7), density=DENSITY)


def plus_sign(colour=WHITE):
    return line("M-8 0H8M0-8V8", colour, 6)


def pin(colour, tool):
    drop = "M0-2C-4-10-8-12-13-14.5A29 29 0 1 1 13-14.5C8-12 4-10 0-2z"
    frame = line(drop, "#c99a5e", 2) + graded(drop, WHITE, WHITE, "#f0e2d6")
    return frame + at(
        0, -40.5, solid(oval(0, 0, 24), colour, glow(-4, -6, 22, WHITE, 0.55), edge=0.7), at(0, 0, tool, scale=0.66)
    )


def hand():
    glove = (
        "M-7 8C-7-1 7-1 7 8V28C9 22 19 23 20 31C23 26 32 28 32 36C36 32 44 35 44 43V55C44 65 40 70 38 76H4"
        "C0 68-10 62-18 48C-23 39-14 33-7 45z"
    )
    creases = line("M7 28V41M20 31V42M32 36V44M-7 45V50", "#8d76ad", 1.8)
    palm = solid(glove, WHITE, creases, depth=4, edge=1.8, outline="#5b4482", shadow="#b9a6d9")
    return at(0, 0, palm, solid(rect(0, 73, 42, 12, 5), "#2aa4f5", depth=2.5, edge=1.8), turn=-14)


def coloured_icons():
    rocket = things.rocket("#2aa4f5")
    cross = polygon([polar(r, 90 * i + a) for i in range(4) for r, a in ((10, 0), (29, 31), (29, 59))], 3)
    arrow = polygon([(-11, -27), (11, -27), (11, -2), (26, -2), (0, 29), (-26, -2), (-11, -2)], 4)
    return {
        "coin": things.coin(),
        "gem": things.gem(),
        "heart": things.heart(),
        "heart_unlimited": things.heart() + at(0, -2, things.infinity(), scale=0.95),
        "infinity": at(0, 0, things.infinity(), scale=1.4),
        "star": things.gold_star(),
        "star_empty": things.gold_star("#cdb89c"),
        "ad": things.film("#ffab2e"),
        "hammer": things.hammer(),
        "bomb": things.bomb(),
        "shuffle": things.shuffle(),
        "rocket_h": at(0, 0, things.rocket(), turn=90, scale=0.95),
        "rocket_v": at(0, 0, things.rocket(), scale=0.95),
        "moves": things.moves_token(),
        "start_moves": things.moves_token() + plus_sign(YELLOW),
        "start_rocket": at(-9, -5, rocket, turn=35, scale=0.76) + at(10, 6, things.rocket(), turn=35, scale=0.8),
        "start_bomb": solid(star(31, 22, 10, 2), "#ff9a1f", edge=1.2) + at(1.5, -3, things.bomb(), scale=0.82),
        "clock": things.clock(),
        "lock": things.padlock(),
        "check": things.tick(),
        "cross": solid(cross, RED, edge=1.7),
        "alert": fill(oval(0, 0, 29), WHITE)
        + solid(oval(0, 0, 24.5), RED, edge=0)
        + line("M0-13V2", WHITE, 7.5)
        + fill(oval(0, 13.5, 4.4), WHITE),
        "brush": things.brush(),
        "pointer": solid(arrow, YELLOW, shine(-5, -14, 8, 2, 90), edge=1.8),
    }


def stroke(path, width=7):
    return line(path, WHITE, width)


def shape(path):
    return f'<path d="{path}" fill="{WHITE}" fill-rule="evenodd"/>'


def struck_out(sign):
    slash = "M-24-24L24 24"
    return at(0, 0, sign, opacity=0.75) + line(slash, WHITE, 15) + line(slash, RED, 9)


def signs():
    teeth = [polar(r, 45 * i + a) for i in range(8) for r, a in ((19, -15), (27, -9), (27, 9), (19, 15))]
    house = [(0, -27), (30, 1), (21, 1), (21, 24), (7, 24), (7, 7), (-7, 7), (-7, 24), (-21, 24), (-21, 1), (-30, 1)]
    music = shape(oval(-15, 17, 9, 7.5)) + shape(oval(14, 12, 9, 7.5)) + stroke("M-8.5 16V-17M20.5 11V-22", 5)
    music += shape(polygon([(-11, -20), (23, -27), (23, -14), (-11, -7)], 2))
    sound = shape(polygon([(-27, -10), (-15, -10), (3, -25), (3, 25), (-15, 10), (-27, 10)], 3))
    sound += stroke("M11-9Q17 0 11 9M19-17Q31 0 19 17", 5)
    pencil = shape(rect(-8, -31, 16, 9, 3) + rect(-8, -19, 16, 33) + polygon([(-8, 17), (8, 17), (0, 33)], 2))
    chevron = stroke("M-8-20L12 0L-8 20", 11)
    forward = polygon([(-12, -18), (14, 0), (-12, 18)], 4)
    return {
        "home": shape(polygon(house, 3)) + shape(rect(12, -23, 8, 14, 1.5)),
        "edit": at(0, 0, pencil, turn=45),
        "settings": shape(polygon(teeth, 2) + oval(0, 0, 9)),
        "music": music,
        "music_off": struck_out(music),
        "sound": sound,
        "sound_off": struck_out(sound),
        "language": stroke(oval(0, 0, 24), 4.5) + stroke(oval(0, 0, 11, 24) + "M-22-8H22M-22 8H22", 3.6),
        "help": stroke("M-12-12C-12-28 14-28 13-11C12-3 0-3 0 7", 9) + shape(oval(0, 22, 5.5)),
        "document": stroke(rect(-19, -24, 38, 48, 6), 5.5) + stroke("M-9-11H9M-9 0H9M-9 11H2", 4.5),
        "person": shape(oval(0, -13, 12.5)) + shape("M-22 21C-22-3 22-3 22 21Q22 25 18 25H-18Q-22 25-22 21Z"),
        "arrow_right": chevron,
        "arrow_left": at(0, 0, chevron, flip=True),
        "skip": at(-12, 0, shape(forward)) + at(13, 0, shape(forward)),
        "play": at(3, 0, shape(forward), scale=1.5),
        "pause": shape(rect(-18, -22, 13, 44, 4) + rect(5, -22, 13, 44, 4)),
        "replay": stroke("M20 6A20 20 0 1 1 10-16", 8) + shape(polygon([(27, -5), (22, -29), (3, -8)], 2)),
        "quit": stroke("M-13-15A21 21 0 1 0 13-15M0-24V0", 7.5),
        "accept": stroke("M-20 2L-6 16L20-15", 11),
        "cancel": stroke("M-16-16L16 16M16-16L-16 16", 11),
        "cart": stroke("M-26-21H-19L-11 12H19", 5)
        + shape(polygon([(-17, -15), (27, -15), (21, 5), (-12, 5)], 3))
        + shape(oval(-8, 21, 4.5) + oval(16, 21, 4.5)),
        "eye": shape("M-29 0Q0-36 29 0Q0 36-29 0z" + oval(0, 0, 12) + oval(0, 0, 7)),
    }


def pictures():
    for name, body in coloured_icons().items():
        yield icon(name, body)
    for name, body in signs().items():
        yield Picture(f"icons/{name}", centred(64), shadowed(body, **SIGN_SHADOW))
    for name, colour, tool in (
        ("pin", YELLOW, things.hammer()),
        ("pin_edit", "#8fd8ff", things.brush()),
        ("pin_done", "#9be27a", things.brush()),
        ("pin_locked", "#c3bdd0", things.padlock()),
    ):
        yield icon(name, pin(colour, tool), (-32, -72, 64, 76))
    yield icon("hand", hand(), (-15, -6, 80, 96))
