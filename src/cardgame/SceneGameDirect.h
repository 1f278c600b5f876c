#pragma once
// The scene in which every card level is played: the level screen, the notifications that lead
// out of a level (back to the map, the lost popup), open the coin store or add stock cards for a
// watched video, and the one-second purchase poll of every product.

#include "engine/scene/Scene.h"

class LayerGameScreen;

class SceneGameDirect : public eng::Scene
{
public:
    /// The level scene for LevelData::level(); null when it cannot be set up.
    static SceneGameDirect* createScene();
    bool init() override;
    ~SceneGameDirect() override;
    const char* typeName() const override { return "SceneGameDirect"; }

    LayerGameScreen* screen() const { return screen_; }
    /// The stock cards a watched video of that request type adds: 3 for type 3, 5 for type 2,
    /// none for any other.
    static int cardsForVideo(int requestType);
    /// A watched video of that request type: the stock cards it pays go onto the stock and the
    /// HUD's stock-empty buttons hide. The "msg_video_watched" handler calls it with the stored
    /// request type.
    void addCardsForVideo(int requestType);

    /// Opens the coin store unless the card table blocks input or a store is already open.
    void onShowCoinsStore();
    /// Opens the level-lost popup once per loss; nothing once the level is won.
    void onShowLose();

private:
    LayerGameScreen* screen_ = nullptr;
};
