#pragma once

class MapData;

/// Throws `LevelError` for a level that follows the grammar but could not be played safely: something reaches outside
/// the grid, a rail is no ring, regions collide, or a bag has nothing to draw from.
void CheckLevel(const MapData& level);

/// Throws `LevelError` when the generators drop so few colours that the board would never come to rest. Only the levels
/// of the tables must pass this: one made in code may drop a single colour in order to be predictable.
void CheckCascadesEnd(const MapData& level);
