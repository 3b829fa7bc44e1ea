#pragma once

#include <string>

/// The first thing that is wrong with a board that should be at rest: a counter that is still raised, a paused cell, or
/// a cell, piece, obstacle or model grid that disagrees with the others. Empty when all is well.
std::string AuditBoard();
