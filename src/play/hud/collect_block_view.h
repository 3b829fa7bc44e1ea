#pragma once

#include <string_view>

#include "board/model/board_enums.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"

/// A goal's icon with its count.
class CollectBlockView : public Component {
 public:
  static Sprite GetCollectSprite(CollectBlockType type, std::string_view blockTypeName);

  /// Fits the icon to pictures of an unusual shape.
  virtual void UpdateSize();
  virtual void SetData(CollectBlockType type, int count, Sprite picture);
  virtual void UpdateTargetCount(int count);

  Ref<Image> targetImage;
  Ref<Text> targetCountText;

  CollectBlockType collectType = CollectBlockType::Null;
  int targetCount = 0;
};

/// A goal during play: it pulses with every change, and a tick takes the place of a count of 0.
class CollectBlockPlayView : public CollectBlockView {
 public:
  void UpdateSize() override;
  void SetData(CollectBlockType type, int count, Sprite picture) override;
  void UpdateTargetCount(int count) override;

  Ref<Entity> check;
  /// How much the picture and the count swell at each change; a layout keeps them within the room it gives them.
  double pulseGrowth = 1.5;

 private:
  double targetCountTextScale = 1;
  double targetImageScale = 1;
};

/// A goal in a summary of a lost level: how much of it was reached.
class CollectBlockByGameOver : public Component {
 public:
  void SetData(int remain, int target, Sprite picture);
  void UpdateTargetCount(int remain, int target);
  void SetDataForTreasure(int remain);

  Ref<Image> ImageTarget;
  Ref<Entity> ObjCheck;
  Ref<Text> TextTargetCount;
  Ref<Text> TextTreasureHeader;
};
