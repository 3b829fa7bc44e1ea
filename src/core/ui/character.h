#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

/// A jointed cartoon figure. Left alone it breathes, sways and blinks; `ui::AddCharacter` builds one.
class Character : public Component {
 public:
  enum class Expression { Neutral, Happy, Surprised, Sad, Thinking };

  struct Parts {
    Ref<Entity> body;  ///< Its origin is at the feet.
    Ref<Entity> head;
    Ref<Entity> backHair;
    Ref<Entity> shoulder;
    Ref<SpriteRenderer> forearm;
    Ref<SpriteRenderer> eyes;
    Ref<SpriteRenderer> brows;
    Ref<SpriteRenderer> mouth;
  };

  /// `folder` begins the names of its pictures, as "characters/maya/" does.
  Character(std::string folder, const Parts& parts);

  void SetExpression(Expression value);
  /// "neutral", "happy", "surprised", "sad" or "thinking". Any other name is reported as a failure.
  void SetExpression(std::string_view name);

  /// While it talks, its mouth moves and its hand gestures.
  void SetTalking(bool talking);
  void TalkFor(double seconds) { talkLeft = seconds; }
  bool IsTalking() const { return talkLeft > 0; }
  void Wave(double seconds = 1.8) { waveLeft = seconds; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool wavesWhenShown = false;

 private:
  /// The turn of each joint, in degrees.
  struct Pose {
    double head = 0;
    double shoulder = 0;
    double elbow = 0;
  };

  Pose WantedPose() const;
  void ShowPose();
  void ShowFace();

  std::string folder;
  Parts parts;
  Sprite openEyes;
  Sprite closedEyes;
  Sprite restingMouth;
  Sprite wideMouth;
  Sprite narrowMouth;
  Sprite relaxedHand;
  Sprite openHand;

  Expression expression = Expression::Neutral;
  Pose pose;
  double time = 0;
  double untilBlink = 0;  ///< Below 0 while the eyes are shut.
  double talkLeft = 0;
  double waveLeft = 0;
};
