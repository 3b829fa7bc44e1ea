#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that takes typed text after a click, until Enter or a press elsewhere.
class TextField : public PointerTarget {
 public:
  explicit TextField(Ref<Text> label) : label(label) {}

  void OnPointerClick(const PointerEvent&) override { focused = true; }
  void OnDisable() override { focused = false; }
  void Update() override;

  std::string text;
  std::size_t maxBytes = 32;

 private:
  Ref<Text> label;
  bool focused = false;
};

}  // namespace engine
