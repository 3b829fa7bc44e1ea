"""Where everything stands in the bedroom."""

from drawkit.room.layout import Piece, room_pictures
from drawkit.room.shell import FLOOR_DETAIL, WALL_DETAIL, beyond
from rooms.bedroom import dressing, shell, sleeping

NIGHTSTANDS = (sleeping.drawer_nightstand, sleeping.round_nightstand, sleeping.open_nightstand)
LAMPS = (sleeping.china_lamp, sleeping.mushroom_lamp, sleeping.tulip_lamp)
FAR_SIDE, NEAR_SIDE = 100, 336

PIECES = {
    "wall": Piece((shell.lilac_wall, shell.starry_wall, shell.blossom_wall), before=shell.old_wall, detail=WALL_DETAIL),
    "floor": Piece((shell.pale_floor, shell.carpeted_floor, shell.cherry_floor), before=shell.old_floor,
                   detail=FLOOR_DETAIL),
    "window": Piece((shell.cottage_window, shell.round_window, shell.twin_windows), 0, 190, left=True,
                    before=shell.old_window),
    "curtains": Piece((shell.velvet_curtains, shell.voile_and_lights, shell.linen_curtains), 0, 190, left=True),
    "wall_art": Piece((shell.three_prints, shell.moon_and_stars, shell.flower_hoops), 162, before=shell.old_picture),
    "rug": Piece((shell.blossom_rug, shell.striped_rug, shell.persian_rug), 262, 245),
    "bed": Piece((sleeping.buttoned_bed, sleeping.brass_bed, sleeping.cane_bed), 162, 2, before=sleeping.covered_bed),
    "nightstands": Piece(NIGHTSTANDS, NEAR_SIDE, 2),
    "far_nightstand": Piece(NIGHTSTANDS, FAR_SIDE, 2),
    "lamps": Piece(LAMPS, NEAR_SIDE, 2),
    "far_lamp": Piece(LAMPS, FAR_SIDE, 2),
    "bench": Piece((sleeping.velvet_bench, sleeping.travel_trunk, sleeping.knitted_poufs), 182, 222,
                   before=sleeping.old_crate),
    "window_seat": Piece((sleeping.painted_window_seat, sleeping.book_bench, sleeping.chaise), 0, 174, left=True),
    "wardrobe": Piece((dressing.armoire, dressing.mirrored_wardrobe, dressing.clothes_rail), 0, 20, left=True,
                      before=dressing.covered_wardrobe),
    "dressing_table": Piece((dressing.classic_vanity, dressing.film_star_vanity, dressing.round_mirror_vanity), 0, 360,
                            left=True, before=dressing.old_boxes),
    "mirror": Piece((dressing.cheval_mirror, dressing.leaning_mirror, dressing.folding_screen), 420),
    "chair": Piece((dressing.tub_chair, dressing.papasan, dressing.bean_bag), 470, 210),
    "plant": Piece((dressing.blossom_tree, dressing.snake_plant, dressing.fern_stand), 205, 470,
                   before=dressing.withered_plant),
}


def pictures():
    return room_pictures(__file__, PIECES, beyond=beyond)
