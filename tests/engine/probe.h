#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver/driver.h"

using Diary = std::vector<std::string>;

/// Writes each hook it gets into a diary, as "name.hook".
class Probe : public Component {
 public:
  explicit Probe(Diary& diary) : diary(diary) {}

  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnSpawned() override { Note("spawned"); }
  void OnDespawned() override { Note("despawned"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  void Note(const std::string& what) { diary.push_back(entity.name + "." + what); }

  std::function<void()> onUpdate;

 private:
  Diary& diary;
};

/// Something to run routines on.
class Host : public Component {};

inline Host& NewHost() { return Entity::Create("host").Add<Host>(); }

/// Adds one to `count` on every frame, from the moment it starts.
inline Routine CountFrames(int* count) {
  while (true) {
    ++*count;
    co_await NextFrame();
  }
}
