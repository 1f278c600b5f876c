#pragma once
// The base of the game's full scenes: the rewarded-video poll, the coin store on request, and the
// one-second purchase poll that turns completed purchases into granted goods. The poll holds the
// table of every product the game sells; packs paid at a popup's collect button are recorded as
// owed in the row's grant (OwedPurchases), and the poll pays those that no popup holds.

#include "engine/scene/Scene.h"

class SceneBase : public eng::Scene
{
public:
    static constexpr const char* kShowCoinsStoreNotification = "show_coins_store";
    /// Product indices the Java side may report.
    static constexpr int kFirstProduct = 1;
    static constexpr int kLastProduct = 99;

    static SceneBase* createScene();
    bool init() override;
    ~SceneBase() override;
    const char* typeName() const override { return "SceneBase"; }

    /// Opens the coin store, or keeps the one already open.
    void onShowCoinsStore();
    void onSecondTick(float dt);
    /// Grants the pending purchases on this scene.
    void dispatchBoughtItems() { dispatchBoughtItems(this); }
    /// Grants the pending purchases and adds their popups to `scene` (any scene that polls, the
    /// level scene too): one per product and tick (only the first pending one of some groups). A
    /// product index no row handles is logged once per run and its counter left alone.
    static void dispatchBoughtItems(eng::Node* scene);

    /// True for a product index that a row of the table grants.
    static bool isKnownProduct(int n);
    /// Grants one pending purchase of the coin packs 1..6 in a reduced scene that knows only them
    /// (the jackpot board): coins and the thank-you box in its default layout. False when none
    /// pends; other products stay counted for a scene that runs the full poll.
    static bool dispatchCoinPacks(eng::Node* scene);
};
