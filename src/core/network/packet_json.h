/*
 * Lists, for each packet, the members that JSON_FIELDS is to handle under their own names. Two
 * short-lived macros put the shared request or response members in front, so a line below names
 * just what its packet adds. A member left out of its line is unknown to JSON_FIELDS.
 */
#pragma once

#include "core/network/packets.h"
#include "core/tables/table_json.h"

/* __VA_OPT__ adds the comma only when more members follow, which lets ReqPacketBase pass none. */
#define REQUEST_FIELDS(Request, ...) \
  JSON_FIELDS(Request, device, device_id, userversion, signed_key, access_token, order, zip __VA_OPT__(, ) __VA_ARGS__)
#define RESPONSE_FIELDS(Response, ...) \
  JSON_FIELDS(Response, crypt_fail, network_result, order, originalJson __VA_OPT__(, ) __VA_ARGS__)

REQUEST_FIELDS(ReqPacketBase);
REQUEST_FIELDS(ReqPacketClearAllMapData, ab_test, del, gid, mid);
REQUEST_FIELDS(ReqPacketLanguage, lang);
REQUEST_FIELDS(ReqPacketLevelClearRateLog, gid);
REQUEST_FIELDS(ReqPacketLoadGameTable, data_info, patch);
/* This also serves ReqPacketLoadMapData, an alias of the same type; a second line would describe
   one type twice. */
REQUEST_FIELDS(ReqPacketLoadGameData, ab_test);
REQUEST_FIELDS(ReqPacketReloadGameData, ab_test, gid);
REQUEST_FIELDS(ReqPacketSaveGameData, collect_data, game_mode, gid, map_mode, move_count, type);
REQUEST_FIELDS(ReqPacketSaveMapData, ab_test, board_data, drop, drop_block_prob, gid, map_param, mid, moving, road,
               rotation);

JSON_FIELDS(PacketDataLanguageData, lang_key, lang_value);
/* The first two members are inherited from PacketDataBase. */
JSON_FIELDS(PacketDataLanguage, error, result, mobile_lang);
JSON_FIELDS(PacketDataTableVersion, seq, table_name, table_version);

RESPONSE_FIELDS(ResPacketBase);
RESPONSE_FIELDS(ResPacketCheckTableVersion, m_DATA_VERSION);
RESPONSE_FIELDS(ResPacketLanguage, m_SPEC_LANG);
RESPONSE_FIELDS(ResPacketLoadGameData, game);
RESPONSE_FIELDS(ResPacketLoadGameTable, m_SPEC_COIN, m_SPEC_ITEM, m_SPEC_GAME, m_SPEC_MAP, m_SPEC_OPTION);
RESPONSE_FIELDS(ResPacketLoadMapData, map);
RESPONSE_FIELDS(ResPacketSaveGameData, mid);

#undef REQUEST_FIELDS
#undef RESPONSE_FIELDS
