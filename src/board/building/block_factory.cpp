/*
 * Turns an obstacle kind from the board model into an object on a cell. A table groups
 * neighbouring enum values into families that share a template name, and CompatibleCreateBlock
 * finds the family, adds the object, hands it its exact kind and enters it in the lists that the
 * after-turn moves go through. The table relies on the order of the enum, so a kind inserted into
 * or moved within a family's range changes which template is used.
 */
#include <fmt/format.h>

#include <algorithm>

#include "board/board_manager.h"
#include "board/obstacles/candy_factory.h"
#include "board/obstacles/crow.h"
#include "board/obstacles/green_slime.h"
#include "board/obstacles/milk_carton.h"
#include "board/obstacles/pastry_bag.h"

namespace {

/// How the kinds of a family are told apart at the end of their templates' names.
enum class Ending { None, Level, Color, ColorOfThreeLevels };

// A run of `kinds` consecutive enum values from `first`. With 3 kinds, the offsets 0, 1 and 2
// belong to it and 3 does not.
struct Family {
  IBlockType first;
  int kinds;
  std::string_view templateName;
  Ending ending = Ending::None;
  std::string_view namePrefix = "Block_";

  bool Contains(IBlockType type) const { return type >= first && type - first < kinds; }

  std::string TemplateOf(IBlockType type) const {
    const auto index = static_cast<std::size_t>(type - first);
    switch (ending) {
      // Levels count from 1: the kind one after Crunky_HP1 has index 1 and gives
      // "Obstacle_Crunky_lv2".
      case Ending::Level: return fmt::format("{}{}", templateName, index + 1);
      case Ending::Color: return fmt::format("{}{}", templateName, BoardManager::chipTypesSimple.at(index));
      case Ending::ColorOfThreeLevels:
        // Three successive kinds share a colour: indices 0 to 2 give "R", 3 to 5 give "O", and the
        // last of 18, index 17, gives "P". A family with more than 18 kinds would make `at` throw.
        return fmt::format("{}{}", templateName, BoardManager::chipTypesSimple.at(index / 3));
      default: return std::string(templateName);
    }
  }
};

// The first family that contains a kind wins, so the ranges must not overlap. A family of several
// kinds with no ending, such as NumberChocolate, uses one template for all of them.
constexpr auto kFamilies = std::to_array<Family>({
    {IBlockType::ChocolateJail, 1, "ChocolateJail", Ending::None, "ChocolateJail_"},
    {IBlockType::CandyFactory_1, 6, "Eff_jam_", Ending::Color, "JamBottle_"},
    {IBlockType::Crunky_HP1, 3, "Obstacle_Crunky_lv", Ending::Level},
    {IBlockType::RescueFriend, 1, "Obstacle_gingerman_idle", Ending::None, "RescueFriend"},
    {IBlockType::Crow, 1, "Eff_Crow_idle"},
    {IBlockType::MagicalCrow, 1, "Eff_MC_idle"},
    {IBlockType::PastryBag, 1, "Obstacle_pastrybag_idle", Ending::None, "PastryBag_"},
    {IBlockType::Digging_HP1, 3, "Obstacle_D_normal_lv", Ending::Level},
    {IBlockType::Digging_HP1_Collect, 3, "Obstacle_D_normal_Candy_lv", Ending::Level},
    {IBlockType::Digging_HP1_Bomb1, 3, "Obstacle_D_Question_b1_lv", Ending::Level},
    {IBlockType::Digging_HP1_Bomb2, 3, "Obstacle_D_Question_b2_lv", Ending::Level},
    {IBlockType::Digging_HP1_Bomb3, 3, "Obstacle_D_Question_b3_lv", Ending::Level},
    {IBlockType::GreenSlime, 1, "Obstacle_Slime_body_idle", Ending::None, "Slime_"},
    {IBlockType::DiggingBlank, 1, "Obstacle_D_Blank", Ending::None, "DigBlank_"},
    {IBlockType::MilkCarton, 1, "Obstacle_MilkCarton", Ending::None, "MilkCorton_"},
    {IBlockType::Pocket, 1, "Obstacle_Pocket", Ending::None, "Pocket_"},
    {IBlockType::Digging_HP1_Treasure_G1, 3, "Obstacle_D_normal_Treasure_G1_lv", Ending::Level},
    {IBlockType::Digging_HP1_Treasure_G2, 3, "Obstacle_D_normal_Treasure_G2_lv", Ending::Level},
    {IBlockType::Digging_HP1_Treasure_G3, 3, "Obstacle_D_normal_Treasure_G3_lv", Ending::Level},
    {IBlockType::SpriteDrink_1_HP1, 18, "Obstacle_Sprite_Drink_", Ending::ColorOfThreeLevels, "SpriteDrink_"},
    {IBlockType::NumberChocolate, 7, "Obstacle_Number_Chocolate", Ending::None, "NumberChocolate_"},
});

// The cast gives nothing for another kind, so each list can be offered every block.
template <class Kind>
void EnterIfOfKind(std::vector<Ref<Kind>>& list, const Ref<BlockInterface>& block) {
  if (const Ref<Kind> entry = block.As<Kind>()) list.push_back(entry);
}

}  // namespace

void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int /*param2*/) {
  const Ref<Slot> cell = GetSlot(x, y);
  const auto family = std::ranges::find_if(kFamilies, [type](const Family& each) { return each.Contains(type); });
  // A missing cell, or a kind that no family contains, leaves the board as it was.
  if (!cell || family == kFamilies.end()) return;

  Entity& object = cell->AddItem(family->TemplateOf(type));
  object.name = fmt::format("{}{}x{}", family->namePrefix, x, y);
  const Ref<BlockInterface> block = object.Get<BlockInterface>();
  // Set before PutOn, so the bag already has its count when it is put on the cell.
  if (const Ref<PastryBag> bag = block.As<PastryBag>()) bag->makeTurnCount = param1;
  // The exact kind has to be passed along, because the template alone may not tell it: three
  // drinks of one colour look up the same name.
  block->PutOn(*cell, type);

  // These only append. Whoever rebuilds the board must empty the lists first, as GenerateBlocks
  // does.
  EnterIfOfKind(listCandyFactory, block);
  EnterIfOfKind(listCrowBlock, block);
  EnterIfOfKind(listPastryBag, block);
  EnterIfOfKind(listSlime, block);
  EnterIfOfKind(listMilkCarton, block);
}
