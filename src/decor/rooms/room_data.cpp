/*
 * Finds rooms by id, where ids follow the order of `data`.
 */
#include "decor/rooms/room_data.h"

RoomData* RoomDataTable::GetRoomDataWithId(int id) {
  const auto found = std::ranges::find(data, id, &RoomData::id);
  return found == data.end() ? nullptr : &*found;
}

void RoomDataTable::UpdateRoomDataIds() {
  int id = 0;
  for (RoomData& room : data) {
    room.id = ++id;
    // Three rooms lead 1 to 2, 2 to 3 and 3 to 0.
    room.nextRoomId = &room == &data.back() ? 0 : id + 1;
  }
}
