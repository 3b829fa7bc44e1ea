#pragma once

// Analytics events that are sent once in a player's life.

/// Tells of a player who has come as far as level 44.
void ReportLevelMilestone();
/// Takes a life, counts the loss, of which the 25th is told, and saves the record.
void ChargeLostLevel();
