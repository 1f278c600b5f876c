#pragma once
// The build widget over an open part of the second build mode's map: a hammer that opens a small
// popup with the part's requirements and a build button. Building takes the items (board first,
// then storage) and sets the part's flag in one store batch with the boss drops it earns; the
// part's picture then appears and the drops fly to the boss button. One widget at a time has its
// popup open.

#include "src/merge/MergeItemData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng
{
class Sprite;
}

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBuildV2;
struct MergeBuildItem;
struct MergeBuildUpgrageItem;

class NodeMergeBuildV2Building : public eng::Node
{
public:
    static constexpr const char* kCurrentChange = "current_change";
    /// Boss drops a build earns.
    static constexpr int kBossDrops = 20;
    /// Upgrades open their popup under id + this, so a plain part and an upgrade sharing an id
    /// are still told apart.
    static constexpr int kUpgradeShowOffset = 1000;

    /// The widget whose popup is open (its id; upgrades id + kUpgradeShowOffset), -1 for none.
    static int currentShowId;

    static NodeMergeBuildV2Building* create();
    ~NodeMergeBuildV2Building() override;
    bool init() override;
    const char* typeName() const override { return "NodeMergeBuildV2Building"; }

    /// building x 30 + the part's index in its list; also the z-order while the popup is closed.
    void setId(int id);
    int id() const { return id_; }
    void setOwner(LayerMergeBuildV2* owner) { owner_ = owner; }
    /// Keeps the non-null record (not owned) and the building, then updateView.
    void setPart(MergeBuildItem* plain, MergeBuildUpgrageItem* upgrade, int building);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// "current_change": another widget's popup opened.
    void onCurrentChange();
    /// The hammer: opens this popup (closing any other) or closes it.
    void toggle();
    /// Builds the part when every requirement is held now; false (nothing taken) otherwise.
    bool build();

    /// The requirements in the order they are taken: the plain item, or count1 of the first and
    /// count2 of the second.
    std::vector<MergeItemData> itemsToTake() const;
    /// Whether every requirement is held (the ready list's counts).
    bool isBuildable() const;
    bool isPopupOpen() const { return currentShowId == showId(); }
    eng::ui::Button* hammerButton() const { return hammer_; }
    eng::ui::Button* buildButton() const { return build_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::ui::Text* countText(int k) const { return counts_[size_t(k)]; }
    eng::Node* tick(int k) const { return ticks_[size_t(k)]; }

private:
    int showId() const;
    LayerMergeBuildV2* ownerLayer() const;
    void openItemInfo(int type, int level);
    void revealPicture(eng::Node* picture);

    int id_ = 0;
    int building_ = 0;
    LayerMergeBuildV2* owner_ = nullptr;
    MergeBuildItem* plain_ = nullptr;
    MergeBuildUpgrageItem* upgrade_ = nullptr;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Sprite* hammerPicture_ = nullptr;
    eng::ui::Button* hammer_ = nullptr;
    eng::Sprite* board_ = nullptr;
    eng::Sprite* partPicture_ = nullptr;
    eng::ui::Button* build_ = nullptr;
    eng::Node* enabledLook_ = nullptr;
    eng::Node* disabledLook_ = nullptr;
    eng::Node* one_ = nullptr;
    eng::Node* two_ = nullptr;
    std::array<eng::Sprite*, 3> items_{}; // the plain requirement, then the upgrade's two
    std::array<eng::Node*, 3> ticks_{};
    std::array<eng::ui::Text*, 2> counts_{};
};
