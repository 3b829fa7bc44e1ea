#include "decor/rooms/camera_setup.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

void CameraSetup::Execute() const {
  for (Camera* camera : cameras) camera->orthographicSize = fit.OrthographicSize(Screen::Aspect());
  // What is placed over the room in this frame needs the canvases to have followed.
  for (Canvas* canvas : Scenes::FindAll<Canvas>()) canvas->Fit();
}

void CameraSetup::Execute(const CameraFit& values) {
  fit = values;
  Execute();
}
