#pragma once

#include "scenes/level/templates/kit/catalogue.h"

class BoardManager;
class GameMain;
struct JewelPack;

// What each file of this folder adds to the catalogue.
namespace looks {

void AddPieces(Catalogue& catalogue);
void AddBlasts(Catalogue& catalogue);
void AddSaws(Catalogue& catalogue);
JewelPack MakeJewelPack(std::string_view skin);

void AddCells(Catalogue& catalogue);
void AddLayers(Catalogue& catalogue);
void AddFlights(Catalogue& catalogue);
void AddMessages(Catalogue& catalogue);
void AddBoosters(Catalogue& catalogue);

void AddBlocks(Catalogue& catalogue);
void AddBirds(Catalogue& catalogue);
void AddSpreaders(Catalogue& catalogue);

/// Sets the pictures and templates that these two hold themselves.
void DressBoard(BoardManager& board, GameMain& game);
void BuildBonusCoin(Entity& root);
void BuildSelectionCursor(Entity& root);

}  // namespace looks
