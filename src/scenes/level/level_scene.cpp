#include "scenes/level/level_scene.h"

#include "board/board_manager.h"
#include "core/view_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "pieces/animation/animation_assistant.h"
#include "play/flow/game_camera_setup.h"
#include "play/flow/game_scene.h"
#include "play/game_main.h"
#include "play/hud/camera_target_delegate.h"
#include "play/input/control_assistant.h"
#include "play/tutorial/tutorial_controller.h"
#include "scenes/level/level_hud.h"
#include "scenes/level/templates/level_templates.h"
#include "scenes/ui/layers.h"

namespace {

/// The flights' camera hangs under the board's, so both see the same world through every shake and slide.
Camera& AddBoardCameras(Entity& root, GameMain& game) {
  Camera& camera = ui::AddCamera(root, view_layer::kWorld);
  game.GameEffectCamera = ui::AddCamera(camera.entity, view_layer::kFlights);
  auto& setup = camera.entity.Add<GameCameraSetup>();
  setup.minSize = 335;  // Leaves room for the frame and the marks beyond a full board.
  setup.effectCamera = game.GameEffectCamera;
  return camera;
}

void AddBackdrop(Entity& root, GameMain& game, Camera& boardCamera) {
  const Canvas& backdrop = ui::AddCanvas(root.AddChild("Backdrop"), view_layer::kLevelBackdrop);
  backdrop.camera->order = boardCamera.order - 1;
  Entity& canvas = backdrop.entity;
  game.bgRenderer = canvas.AddChild("room").Stretch().Add<RawImage>();

  Entity& boardPicture = canvas.AddChild("board").Stretch();
  boardPicture.Add<RawImage>();
  game.gameCameraTargetDelegate = boardPicture.Add<CameraTargetDelegate>();
  game.gameCameraTargetDelegate->targetCamera = boardCamera;
  boardPicture.SetActive(false);
}

}  // namespace

void BuildLevelScene(Entity& root) {
  auto& game = root.AddChild("GameMain").Add<GameMain>();
  Camera& boardCamera = AddBoardCameras(root, game);
  AddBackdrop(root, game, boardCamera);
  const Canvas& hud = ui::AddCanvas(root.AddChild("Hud"), view_layer::kHud);
  game.UIGameCamera = hud.camera;
  BuildLevelHud(hud.entity);

  auto& board = root.AddChild("Board").Add<BoardManager>();
  root.AddChild("AnimationAssistant").Add<AnimationAssistant>();
  root.AddChild("ControlAssistant").Add<ControlAssistant>().controlCamera = boardCamera;
  looks::AddLevelTemplates(root, board, game);

  game.tutorialController = root.AddChild("TutorialController").Add<Match3::TutorialController>();
  game.tutorialController->gameCamera = boardCamera;
  game.tutorialController->uiCamera = hud.camera;

  auto& scene = root.AddChild("GameScene").Add<GameScene>();
  scene.TemplateGamePlayingPool = looks::BuildGamePlayingPool;
  scene.blurMaterial = Material::Make(Shader::Blur);

  // The popups and tutorials around a level show her, and her pictures are large. They load a few a frame while the
  // board fills; the smaller pictures of the interface are not worth scattering the board's over more atlas pages.
  Sprite::PreloadAll("characters/maya/");
}
