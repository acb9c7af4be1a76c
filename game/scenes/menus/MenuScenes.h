#pragma once

namespace game {

/// `mainSceneIndex` is the build index of the scene that follows it.
void BuildSplashScene(int mainSceneIndex);
void BuildMainMenuScene();
/// The street view behind the main menu, with its camera and lights.
void BuildMenuBackdrop();

}  // namespace game
