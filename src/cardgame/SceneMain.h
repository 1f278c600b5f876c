#pragma once
// The main map scene, the hub the player returns to between levels.

#include "src/core/SceneBase.h"

/// How the main map scene was entered.
enum class EnterLevelFromType {
  Launch = 0,
  LevelWon = 1,
  LevelLeft = 2,
  MiniGame = 3,
};

/// The popup numbers 0..26 any feature asks the main scene for.
using ELayers = int;

class SceneMain : public SceneBase {
public:
  static constexpr const char *kShowLayerNotification = "show_layer";

  /// How the current main scene was entered; Launch at start-up.
  static EnterLevelFromType fromType;
  /// The popup number the next "show_layer" opens; -1 for none.
  static ELayers layerToShow;

  static SceneMain *createScene();
  const char *typeName() const override { return "SceneMain"; }

  /// Stores the popup number and posts "show_layer".
  static void showStartPopup(ELayers n);
};
