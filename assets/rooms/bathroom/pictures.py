"""Where everything stands in the bathroom."""

from drawkit.room.layout import Piece, each, room_pictures
from drawkit.room.shell import FLOOR_DETAIL, WALL_DETAIL, beyond
from rooms.bathroom import extras, fittings, shell

WASHSTAND, TOILET = 158, 306

PIECES = {
    "wall": Piece((shell.mermaid_wall, shell.blush_wall, shell.seaside_wall), before=shell.old_wall,
                  detail=WALL_DETAIL),
    "floor": Piece((shell.star_floor, shell.terrazzo_floor, shell.honeycomb_floor), before=shell.old_floor,
                   detail=FLOOR_DETAIL),
    "window": Piece((shell.shuttered_window, shell.portholes, shell.fanlight_window), 172, before=shell.old_window),
    "mirror": Piece((shell.round_mirror, shell.shell_mirror, shell.mirror_cabinet), 0, WASHSTAND, left=True,
                    before=shell.old_mirror),
    "lights": Piece(each(shell.sconces, (shell.globe_sconce, shell.fan_sconce, shell.lantern_sconce)), 0, WASHSTAND,
                    left=True, detail=(-262, -126, 64)),
    "shelf": Piece((shell.glass_shelves, shell.boat_shelf, shell.print_and_basket), 0, TOILET, left=True),
    "towels": Piece((shell.heated_rail, shell.towel_ladder, shell.robe_hooks), 0, 404, left=True),
    "mat": Piece((shell.cloud_mat, shell.striped_mat, shell.fish_mat), 262, 315),
    "bath": Piece((fittings.claw_foot_bath, fittings.copper_bath, fittings.wooden_tub), 272, 205,
                  before=fittings.old_bath),
    "shower": Piece((fittings.framed_shower, fittings.curtained_shower, fittings.garden_shower),
                    before=fittings.old_pipes),
    "washstand": Piece((fittings.painted_washstand, fittings.oak_washstand, fittings.pedestal_basin), 0, WASHSTAND,
                       left=True, before=fittings.old_basin),
    "toilet": Piece((fittings.classic_toilet, fittings.chain_toilet, fittings.floating_toilet), 0, TOILET + 8,
                    left=True,
                    before=fittings.old_toilet),
    "cabinet": Piece((extras.linen_cupboard, extras.cane_cabinet, extras.brass_etagere), 384, before=extras.old_boxes),
    "laundry": Piece((extras.wicker_hampers, extras.washing_machine, extras.drying_rack), 244, 2),
    "stool": Piece((extras.towel_stool, extras.candle_table, extras.china_drum), 418, 200),
    "plant": Piece((extras.palm, extras.monstera, extras.orchid_stand), 166, 42, before=extras.withered_plant),
}


def pictures():
    return room_pictures(__file__, PIECES, beyond=beyond)
