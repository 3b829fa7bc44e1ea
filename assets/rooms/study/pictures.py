"""Where everything stands in the study."""

from drawkit.room.layout import Piece, room_pictures
from drawkit.room.shell import FLOOR_DETAIL, WALL_DETAIL, beyond
from rooms.study import desk, shell, treasures

DESK = (205, 225)

PIECES = {
    "wall": Piece((shell.library_wall, shell.deco_wall, shell.parchment_wall), before=shell.old_wall,
                  detail=WALL_DETAIL),
    "floor": Piece((shell.parquet_floor, shell.walnut_floor, shell.stone_floor), before=shell.old_floor,
                   detail=FLOOR_DETAIL),
    "window": Piece((shell.tall_window, shell.gothic_window, shell.leaded_window), 282, before=shell.old_window),
    "curtains": Piece((shell.claret_drapes, shell.wooden_blind, shell.ochre_drapes), 282),
    "wall_art": Piece((shell.old_map, shell.portrait_of_rose, shell.pinboard), 0, 222, left=True,
                      before=shell.old_picture),
    "rug": Piece((shell.persian_rug, shell.compass_rug, shell.tartan_rug), 285, 258),
    "desk": Piece((desk.pedestal_desk, desk.modern_desk, desk.writing_table), *DESK, before=desk.covered_desk),
    "chair": Piece((desk.leather_chair, desk.swivel_chair, desk.peacock_chair), 285, 186),
    "lamp": Piece((desk.bankers_lamp, desk.jointed_lamp, desk.glass_lamp), *DESK),
    "desk_set": Piece((desk.typewriter, desk.gem_workbench, desk.letters_and_quill), *DESK),
    "library": Piece((treasures.grand_library, treasures.stepped_shelves, treasures.arched_library), 4,
                     before=treasures.empty_shelves),
    "gems": Piece((treasures.vitrine, treasures.specimen_drawers, treasures.geode_plinths), 0, 92, left=True,
                  before=treasures.covered_cabinet),
    "couch": Piece((treasures.leather_couch, treasures.fainting_couch, treasures.reading_bench), 2, 228, left=True,
                   before=treasures.old_crates),
    "clock": Piece((treasures.grandfather_clock, treasures.cuckoo_clock, treasures.station_clock), 0, 412, left=True),
    "globe": Piece((treasures.classic_globe, treasures.antique_globe, treasures.orrery), 205, 440),
    "telescope": Piece((treasures.brass_telescope, treasures.reflector, treasures.easel), 440, 110),
}


def pictures():
    return room_pictures(__file__, PIECES, beyond=beyond)
