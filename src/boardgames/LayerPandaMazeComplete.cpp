/*
 * Shows the rewards of a completed stage and flies them when they are collected. drawRewards()
 * picks what a stage gives, while init() copies the list already paid from
 * LayerPandaMazeBuild::stageRewards(), so opening the popup draws nothing new.
 * LayerPandaMazeBuild::buildIndex has to keep the completed count until the popup closes: init()
 * chooses the row of slots by it, and the closing step tests it to decide whether
 * LayerPandaMazeFoundAll follows.
 */
#include "src/boardgames/LayerPandaMazeComplete.h"

#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/boardgames/LayerPandaMazeFoundAll.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
// Looks for the build screen beside the popup, under the same parent. The result can be null, for
// instance when the popup has no parent, so the caller has to check it.
LayerPandaMazeBuild* findBuild(const eng::Node* popup)
{
    const eng::Node* host = popup ? popup->parent() : nullptr;
    return host ? host->childAs<LayerPandaMazeBuild>(mazeEntry(LayerPandaMazeBuild::kNameEntry)) : nullptr;
}
} // namespace

int LayerPandaMazeComplete::rewardCountFor(int buildIndex)
{
    // Counts other than the four listed fall to 2, which covers 4 and 8 but also a count that ends
    // no stage.
    switch (buildIndex)
    {
    case 13:
    case 18:
        return 3;
    case 24:
    case 30:
        return 4;
    default:
        return 2;
    }
}

std::vector<Item> LayerPandaMazeComplete::drawRewards(int buildIndex)
{
    int values[8] = {};
    pickDistinctRandom(values, 8, 9);
    std::vector<Item> rewards;
    // The first k values are used; k is at most 4, so the 8 drawn are enough.
    const int k = rewardCountFor(buildIndex);
    for (int j = 0; j < k; ++j)
    {
        // A value from 1 to 7 becomes one of item v - 1, so 3 gives toGameItem(2). Other values
        // become coins: a remainder of 1 gives 1000 * 1 + 2000 = 3000.
        const int v = values[j];
        if (v >= 1 && v <= 7)
            rewards.push_back({toGameItem(v - 1), 1});
        else
            rewards.push_back({GameItem::Coins, 1000 * (eng::random::next() % 4) + 2000});
    }
    return rewards;
}

LayerPandaMazeComplete* LayerPandaMazeComplete::create()
{
    return eng::makeObject<LayerPandaMazeComplete>();
}

bool LayerPandaMazeComplete::init()
{
    if (!Node::init())
        return false;
    parts_ = openMazePopup(this, 2313, "twostoryOnto_pla_unknown", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    setMazeTitle(panel, mazeText(42));
    const float m = float(UiTheme::layoutOffsetX());
    mazeChild<eng::Node>(parts_.root, 44)->setPositionX(-m);
    mazeChild<eng::Node>(parts_.root, 47)->setPositionX(m);

    const int k = rewardCountFor(LayerPandaMazeBuild::buildIndex);
    // Row numbers run one below the reward count: 2 rewards use Node_1, 3 use Node_2 and 4 use
    // Node_3. The other rows stay hidden.
    const int shown = k == 2 ? 1 : k == 3 ? 2 : 3;
    for (int n = 1; n <= 3; ++n)
        eng::ui::child<eng::Node>(panel, "Node_" + std::to_string(n))->setVisible(false);
    node_ = eng::ui::child<eng::Node>(panel, "Node_" + std::to_string(shown));
    node_->setVisible(true);
    // What the completing build paid (the screen keeps it until the next stage).
    const std::vector<Item>& paid = LayerPandaMazeBuild::stageRewards();
    // Cut to k so that each reward has a slot in the chosen row and an entry in holders_, which
    // has room for 4.
    rewards_.assign(paid.begin(), paid.begin() + std::min<size_t>(paid.size(), size_t(k)));
    for (size_t j = 0; j < rewards_.size(); ++j)
    {
        eng::Node* slot = mazeChild<eng::Node>(node_, 102, int(j) + 1);
        eng::Node* holder = eng::ui::child<eng::Node>(slot, "tool");
        holders_[j] = holder;
        if (eng::Node* icon = GameItemStore::getNode(rewards_[j].item, rewards_[j].count, 15, false))
        {
            icon->setScale(0.55f);
            // The slot has its own count label, filled below, so the icon's label is hidden to
            // avoid showing the count twice.
            if (eng::Node* own = icon->childByName("Text"))
                own->setVisible(false);
            holder->addChild(icon, 0, mazeEntry(2074));
        }
        mazeChild<eng::ui::Text>(slot, 434)->setText(mazeCountText(toInt(rewards_[j].item), rewards_[j].count));
    }
    collect_ = mazeChild<eng::ui::Button>(panel, 136);
    wireMazeButton(collect_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(collect_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(collect_, "Text"), 144);
    return true;
}

void LayerPandaMazeComplete::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 0 || !collect_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    // Disabled before the flights start, so a second tap fails the isEnabled() test above and
    // cannot launch them again.
    collect_->setEnabled(false);
    LayerPandaMazeBuild* build = findBuild(this);
    std::vector<MazeFlight> flights;
    for (size_t j = 0; j < rewards_.size(); ++j)
        flights.push_back({rewards_[j], holders_[j], {}});
    flyPaidMazeRewards(this, flights, 0.55f, build ? &build->heldCoins() : nullptr);
    closeMazePopupAfter(this, parts_.timeline.get(), 0.2f * float(rewards_.size()), 0.41666666f,
                        [this]
                        {
                            // At kParts the building is finished, so the next popup is added
                            // beside this one, which needs a parent.
                            if (LayerPandaMazeBuild::buildIndex == LayerPandaMazeBuild::kParts)
                                if (auto* next = LayerPandaMazeFoundAll::create(); next && parent())
                                    parent()->addChild(next, 0, LayerPandaMazeFoundAll::kNodeName);
                        });
}
