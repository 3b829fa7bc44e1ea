"""Where everything stands in the kitchen."""

from functools import partial

from drawkit.room.layout import Piece, each, room_pictures
from drawkit.room.shell import FLOOR_DETAIL, WALL_DETAIL, beyond
from rooms.kitchen import dining, shell, units

STYLES = (units.SHAKER, units.SLATTED, units.SLEEK)
CHAIRS = (dining.spindle_chair, dining.padded_chair, dining.bistro_chair)
TABLE = (490, 200)

PIECES = {
    "wall": Piece((shell.buttercup_wall, shell.lemon_wall, shell.brick_wall), before=shell.old_wall,
                  detail=WALL_DETAIL),
    "floor": Piece((shell.chequered_floor, shell.terracotta_floor, shell.plank_floor), before=shell.old_floor,
                   detail=FLOOR_DETAIL),
    "window": Piece((shell.cafe_window, shell.herb_window, shell.blind_window), 0, 172, left=True,
                    before=shell.old_window),
    "rug": Piece((shell.rag_rug, shell.braided_rug, shell.lemon_rug), 130, 420, left=True),
    "wall_decor": Piece((shell.pan_rail, shell.chalkboard, shell.plate_rack), 398),
    "counters": Piece(each(units.corner_units, STYLES), before=partial(units.corner_units, style=units.WORN)),
    "counter_end": Piece(each(units.end_unit, STYLES), 223),
    "wall_units": Piece((units.glazed_wall_units, units.open_shelves, units.cane_wall_units),
                        before=units.old_wall_units),
    "sink": Piece((units.farmhouse_sink, units.steel_sink, units.skirted_sink), 0, 171, left=True,
                  before=units.old_sink),
    "stove": Piece((units.range_cooker, units.retro_cooker, units.chef_cooker), 142, before=units.old_stove),
    "hood": Piece((units.copper_hood, units.mantel_hood, units.glass_hood), 146),
    "fridge": Piece((units.retro_fridge, units.steel_fridge, units.oak_icebox), 302, 2, before=units.covered_fridge),
    "treats": Piece((units.baking_set, units.coffee_set, units.market_set)),
    "island": Piece((dining.panelled_island, dining.rounded_island, dining.butchers_table), 190, 250,
                    before=dining.old_boxes),
    "stools": Piece((dining.round_stools, dining.diner_stools, dining.cane_stools), 222, 348),
    "dresser": Piece((dining.welsh_dresser, dining.pantry_shelves, dining.retro_larder), 0, 332, left=True,
                     before=dining.old_ladder),
    "table": Piece((dining.pedestal_table, dining.gingham_table, dining.bistro_table), *TABLE,
                   before=dining.covered_table),
    "chairs": Piece(each(dining.far_chairs, CHAIRS), *TABLE),
    "near_chair": Piece(each(dining.near_chair, CHAIRS), *TABLE),
}


def pictures():
    return room_pictures(__file__, PIECES, beyond=beyond)
