"""Works out what a picture leaves unsaid: the generators, the owner of each wall and the course of the rails."""

from .model import SIZE, STEPS, Mistake, label, neighbour

# (direction of arrival, direction of departure) -> the rail's picture
RAIL_PICTURES = {
    ">>": 1, "<<": 2, "vv": 3, "^^": 4,
    "^>": 5, ">v": 6, "v<": 7, "<^": 8,
    "<v": 9, "v>": 10, ">^": 11, "^<": 12,
}  # fmt: skip


def is_fed(level, spot):
    """A neighbour drops its pieces into this cell."""
    feeders = ((level.cells.get(neighbour(spot, arrow, -1)), arrow) for arrow in STEPS)
    return any(cell and cell.arrow == arrow for cell, arrow in feeders)


def is_at_edge(level, spot):
    """No cell that falls the same way lies upstream, not even beyond a gap."""
    arrow = level.cells[spot].arrow
    upstream = (level.cells.get(neighbour(spot, arrow, -distance)) for distance in range(1, SIZE))
    return not any(cell and cell.arrow == arrow for cell in upstream)


def place_generators(level):
    listed = {*level.scripts, *level.mixes} - {None}
    for spot in sorted(listed - set(level.cells)):
        raise Mistake(f"a script or a mix names {label(spot)}, where the board has a gap")
    for spot in sorted(set(level.scripts) & set(level.mixes)):
        raise Mistake(f"the generator at {label(spot)} has both a script and a mix")

    for spot, cell in level.cells.items():
        by_rule = level.generators == "all" or (level.generators == "edge" and is_at_edge(level, spot))
        if spot in listed or "generator" in cell.layers or (by_rule and not is_fed(level, spot)):
            if None in level.mixes and spot not in listed:
                level.mixes[spot] = level.mixes[None]
            cell.layers["generator"] = "GS" if spot in level.mixes else "G"
    level.mixes.pop(None, None)


def place_walls(level):
    """The table keeps a wall with the cell below it or to its left."""
    for spot, cell in level.cells.items():
        for arrow in STEPS:
            if not cell.layers.pop(f"wall {arrow}", None):
                continue
            other = neighbour(spot, arrow)
            if other not in level.cells:
                raise Mistake(f"the wall W{arrow} at {label(spot)} has no cell on its other side")
            token = "WH" if arrow in "^v" else "WV"
            level.cells[min(spot, other)].layers[token] = token


def start_of_run(rails, spot):
    """The first cell of the unbroken stretch of rail that ends at `spot`."""
    for _ in rails:
        before = [other for other, rail in rails.items() if not rail.jump and neighbour(other, rail.arrow) == spot]
        if not before:
            break
        spot = before[0]
    return spot


def link_rails(level):
    rails = {spot: cell.rail for spot, cell in level.cells.items() if cell.rail}
    arrivals = {}
    for spot, rail in rails.items():
        ahead = neighbour(spot, rail.arrow)
        rail.next = rail.jump or (ahead if ahead in rails else start_of_run(rails, spot))
        if rail.next not in rails or rail.next == spot:
            raise Mistake(f"the rail at {label(spot)} leads to no other rail cell")
        if rail.next in arrivals:
            raise Mistake(f"the rail is no ring: two cells lead to {label(rail.next)}")
        arrivals[rail.next] = rail.arrow if rail.next == ahead else rails[rail.next].arrow
    for spot, rail in rails.items():
        if rail.picture is None:
            rail.picture = RAIL_PICTURES.get(arrivals[spot] + rail.arrow, RAIL_PICTURES[rail.arrow * 2])


def complete(level):
    place_generators(level)
    place_walls(level)
    link_rails(level)
