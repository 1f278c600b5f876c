#pragma once
// The main map scene as the features see it. The scene lives in the hub, the floor above the
// features; a feature asks it for a popup by number (the number is stored and "show_layer"
// posted), opens its own layers on it, blocks its taps or goes back to it, through this base
// without knowing the hub. The hub plugs in how a new map scene is built and what each popup
// number is called.

#include "src/core/SceneBase.h"

class EffectGrey;
class NodeVillaCollect;
class NodeVillaStar;
class VillaBase;

/// How the main map scene was entered.
enum class EnterLevelFromType
{
    Launch = 0,
    LevelWon = 1,
    LevelLeft = 2,
    MiniGame = 3,
};

/// The popup numbers 0..26 any feature asks the main scene for.
using ELayers = int;

class MapScene : public SceneBase
{
public:
    static constexpr const char* kShowLayerNotification = "show_layer";
    static constexpr const char* kCheckShowLayerNotification = "check_show_layer";
    static constexpr int kPlayLevelLayer = 5;

    /// What the hub plugs in at launch.
    struct Hub
    {
        MapScene* (*createScene)() = nullptr;
        /// The string-table entry a popup number is added under; 0 for a number without a popup.
        int (*layerNameEntry)(ELayers n) = nullptr;
    };
    static void plugIn(const Hub& hub);

    /// The map scene while it exists; null once it is gone.
    static MapScene* instance;
    /// How the current main scene was entered; Launch at start-up.
    static EnterLevelFromType fromType;
    /// The popup number the next "show_layer" opens; -1 for none.
    static ELayers layerToShow;

    /// A new main scene (not yet running); null when the hub plugged in none.
    static MapScene* createScene();
    /// fromType := t, then a new main scene replaces the running one in a 0.6 s fade.
    static void returnToMap(EnterLevelFromType t);
    /// Stores the popup number and posts "show_layer".
    static void showStartPopup(ELayers n);
    static int layerNameEntry(ELayers n);

    ~MapScene() override;

    /// Opens the level-start popup unless it is open.
    virtual void showPlayHelpLayer() = 0;
    /// Lays the visible event icons out in columns of three.
    virtual void placeIconInGrid() = 0;
    virtual void setTouchBlocked(bool blocked) = 0;
    virtual bool isTouchBlocked() const = 0;
    /// The one grey effect the scene's sprites share (locked farm products), made on first use.
    virtual EffectGrey* greyEffect() = 0;
    virtual NodeVillaStar* villaStar() const = 0;
    virtual NodeVillaCollect* villaCollect() const = 0;
    /// The villa the map shows; null while it shows none.
    virtual VillaBase* mapVilla() const = 0;
    /// Lays the bottom panel's icons out again.
    virtual void layoutBottomIcons() = 0;

protected:
    /// Called by the scene's init: it is the map the features reach from now on.
    void becomeInstance() { instance = this; }
};
