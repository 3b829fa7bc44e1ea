"""Where everything stands in the living room."""

from drawkit.room.layout import Piece, room_pictures
from drawkit.room.shell import FLOOR_DETAIL, WALL_DETAIL, beyond
from rooms.living_room import accents, hearth, seating, shell

PIECES = {
    "wall": Piece((shell.striped_wall, shell.floral_wall, shell.panelled_wall), before=shell.old_wall,
                  detail=WALL_DETAIL),
    "floor": Piece((shell.oak_floor, shell.herringbone_floor, shell.parquet_floor), before=shell.old_floor,
                   detail=FLOOR_DETAIL),
    "window": Piece((shell.sash_window, shell.arched_window, shell.stained_window), 0, 322, left=True,
                    before=shell.old_window),
    "curtains": Piece((shell.tied_curtains, shell.pelmet_curtains, shell.blind_and_voile), 0, 322, left=True),
    "painting": Piece((shell.landscape, shell.gallery, shell.picture_shelf), 165, before=shell.old_painting),
    "rug": Piece((shell.persian_rug, shell.braided_rug, shell.star_rug), 282, 262),
    "sofa": Piece((seating.family_sofa, seating.buttoned_sofa, seating.cane_sofa), 128, 8, before=seating.covered_sofa),
    "armchair": Piece((seating.wing_chair, seating.shell_chair, seating.rocking_chair), 195, 375, left=True,
                      before=seating.moving_boxes),
    "cat_bed": Piece((seating.cat_basket, seating.cat_tent, seating.cat_throne), 462, 178),
    "fireplace": Piece((hearth.marble_fireplace, hearth.brick_fireplace, hearth.tiled_stove), 0, 146, left=True,
                       before=hearth.old_fireplace),
    "mirror": Piece((hearth.gilt_mirror, hearth.sunburst_clock, hearth.wreath_and_garland), 0, 146, left=True),
    "bookcase": Piece((hearth.oak_bookcase, hearth.arched_bookcase, hearth.ladder_shelves), 0, 14, left=True,
                      before=hearth.old_ladder),
    "coffee_table": Piece((accents.oak_table, accents.marble_tables, accents.glass_table), 275, 235,
                          before=accents.old_crate),
    "floor_lamp": Piece((accents.shaded_lamp, accents.tripod_lamp, accents.globe_lamp), 98, 32),
    "side_table": Piece((accents.pedestal_table, accents.record_cabinet, accents.tea_trolley), 372, 6),
    "plant": Piece((accents.monstera, accents.parlour_palm, accents.fiddle_fig), 78, 505,
                   before=accents.withered_plant),
}


def pictures():
    return room_pictures(__file__, PIECES, beyond=beyond)
