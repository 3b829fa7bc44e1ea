#pragma once

#include "board/model/grid.h"

class Slot;

/// The points that clearing each cell earns by its place: under a piece to bring down, over a hidden figure, or on
/// the cheapest way for the road.
Grid<double> GoalPlaces();

/// How many cells a piece has to fall from here to an exit; more than any board has when it would never get there.
int StepsToExit(const Slot& from);
