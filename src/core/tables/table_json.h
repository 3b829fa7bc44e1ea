/*
 * Lists for each record the members that take part when `json_fields` turns JSON into records and
 * back, so a member added to a record in `table_records.h` has to be added to its list here, too.
 */
#pragma once

#include "core/tables/table_records.h"
#include "core/util/json_fields.h"

JSON_FIELDS(PacketDataSpecCoin, coin, lid, mark, price, rate, view, secret_sale_add, coin_shop_add);
JSON_FIELDS(PacketDataSpecItemData, description, iid, iid_seq, item_name, item_type, mark, message, normal_cnt,
            normal_price, onsale, price_type, sale_cnt, sale_price, sale_rate, unlock_level, unlock_point, use);
JSON_FIELDS(PacketDataSpecItem, shop_ingame);
JSON_FIELDS(PacketDataOption, option_id, option_value);
JSON_FIELDS(PacketGameLevelData, arrival_time, collect_data, game_mode, map_count, gid, map_mode, move_count);
JSON_FIELDS(PacketGameMapData, board_data, drop, drop_block_prob, gid, map_param, mid, moving, road, rotation);
