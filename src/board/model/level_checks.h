#pragma once

class MapData;

/// Throws `LevelError` for a level that follows the grammar but could not be played safely: something reaches outside
/// the grid, a rail is no ring, regions collide, or a bag has nothing to draw from.
void CheckLevel(const MapData& level);
