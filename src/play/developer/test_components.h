#pragma once

#include "core/prelude.h"
#include "engine/ui/text_field.h"

/// Opens the win popup on the space key, with no level behind it.
class TestingScene : public Component {
 public:
  void Update() override;
};

/// Answers a typed level number with a click when the tables have such a level.
class LevelInputField : public Component {
 public:
  void LoadLevel() const;

  Ref<TextField> levelText;
};
