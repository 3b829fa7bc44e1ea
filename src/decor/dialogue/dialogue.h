#pragma once

#include <optional>
#include <string>
#include <vector>

enum class DialogueSide { Left, Right };

/// One spoken line.
struct Dialogue {
  /// The line in the current language, or nothing for a key that is missing. It is counted as shown.
  std::optional<std::string> GetContent() const;

  std::string content;                     ///< A text key, and the name of the line's analytics event.
  DialogueSide size = DialogueSide::Left;  ///< Where the speaker stands.
  std::string expression = "neutral";      ///< Their face, as `Character::SetExpression` names it.
};

/// A pool of lines.
struct DialogueData {
  /// The pool must not be empty.
  const Dialogue& GetRandom() const;

  std::vector<Dialogue> data;
};
