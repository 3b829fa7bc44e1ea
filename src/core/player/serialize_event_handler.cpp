/*
 * Folds the room's working copy into the record before `Model::Save`, which writes only what the
 * record holds, and saves the key-value store in every scene.
 */
#include "core/player/serialize_event_handler.h"

#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "engine/app/key_value_store.h"

void SerializeEventHandler::SaveData() {
  const std::string scene = LoadSceneUtility::CurrentSceneName();
  const bool isInGame = scene == LoadSceneUtility::HomeDesignSceneName || scene == LoadSceneUtility::Match3SceneName;
  Model& model = Model::Instance();
  if (isInGame && model.isLoaded && model.UpdatePlayerHomeDesignData()) model.Save();
  KeyValueStore::Save();
}

void SerializeEventHandler::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}
