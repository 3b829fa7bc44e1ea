"""Where everything stands on the terrace. The house is on the right; on the left, a fence and the garden beyond."""

from drawkit.room.layout import Piece, room_pictures
from drawkit.room.shell import FLOOR_DETAIL
from rooms.terrace import furniture, garden, grounds

DOORS = 152

PIECES = {
    "house": Piece((grounds.stucco_house, grounds.brick_house, grounds.clapboard_house), before=grounds.old_house,
                   detail=(400, -150, 230)),
    "paving": Piece((grounds.flagstones, grounds.decking, grounds.brick_paving), before=grounds.old_paving,
                    detail=FLOOR_DETAIL),
    "fence": Piece((grounds.picket_fence, grounds.balustrade, grounds.trellis_fence), left=True,
                   before=grounds.broken_fence, detail=(-250, 5, 190)),
    "doors": Piece((grounds.french_doors, grounds.arched_doors, grounds.sliding_doors), DOORS,
                   before=grounds.boarded_doors),
    "awning": Piece((grounds.striped_awning, grounds.wisteria_pergola, grounds.glass_canopy), DOORS),
    "lights": Piece((grounds.festoon, grounds.paper_lanterns, grounds.party_bunting), left=True,
                    detail=(-275, -115, 200)),
    "wall_flowers": Piece((grounds.climbing_roses, grounds.window_box, grounds.hanging_baskets), 334),
    "fountain": Piece((garden.tiered_fountain, garden.lily_pond, garden.tiled_fountain), 92, 88,
                      before=garden.dry_fountain),
    "flower_bed": Piece((garden.rose_bed, garden.vegetable_trough, garden.potted_lavender), 14, 380, left=True,
                        before=garden.weeds),
    "tree": Piece((garden.lemon_tree, garden.topiary, garden.cherry_tree), 496, 44, before=garden.dead_shrub),
    "birds": Piece((garden.birdhouse, garden.bird_bath, garden.bird_feeder), 228, 492),
    "seat": Piece((furniture.wicker_sofa, furniture.garden_bench, furniture.porch_swing), 18, 190, left=True,
                  before=furniture.old_crates),
    "fire": Piece((furniture.stone_fire_pit, furniture.fire_bowl, furniture.chiminea), 200, 310),
    "table": Piece((furniture.bistro_set, furniture.picnic_table, furniture.barrel_table), 385, 282,
                   before=furniture.old_clutter),
    "parasol": Piece((furniture.striped_parasol, furniture.square_parasol, furniture.thatched_parasol), 322, 212),
    "grill": Piece((furniture.kettle_grill, furniture.pizza_oven, furniture.grill_cart), 470, 168),
}


def pictures():
    return room_pictures(__file__, PIECES, background={"garden": grounds.garden}, beyond=grounds.beyond)
