/*
 * Hands over a purchased stash pack in steps: init takes a claim on it, the collect button pays
 * it, and flights then show it arriving. What is flown comes from the claimed pack and not from a
 * new call to pack(). A popup without a claim still opens and closes, but pays nothing.
 */
#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

std::vector<Item> LayerPandaMazePumpkinStashComplete::pack()
{
    return {{GameItem::Coins, 20000}, {GameItem::AddFiveCards, 2}, {GameItem::PandaMazeTicket, 80}};
}

void LayerPandaMazePumpkinStashComplete::showOwed(eng::Node* scene)
{
    if (!scene)
        return;
    // One popup per unheld pack; each takes its own in init, so the loop ends when none is left.
    for (size_t n = OwedPurchases::owed(kProduct).size(); n > 0 && OwedPurchases::hasUnclaimed(kProduct); --n)
    {
        ENG_LOGI("pumpkin stash pack owed from an earlier run; shown again");
        scene->addChild(create(), 0, kNodeName);
    }
}

LayerPandaMazePumpkinStashComplete* LayerPandaMazePumpkinStashComplete::create()
{
    return eng::makeObject<LayerPandaMazePumpkinStashComplete>();
}

bool LayerPandaMazePumpkinStashComplete::init()
{
    if (!Node::init())
        return false;
    claim_ = OwedPurchases::take(kProduct);
    parts_ = openMazePopup(this, 2161, "twostoryOnto_pla_unknown", 20);
    parts_.root->setName(kRootName);
    eng::Node* panel = parts_.panel;
    setMazeTitle(panel, mazeText(42));
    const float m = float(UiTheme::layoutOffsetX());
    // One offset moves the two side nodes in opposite directions, so at 0 both sit at x 0.
    mazeChild<eng::Node>(parts_.root, 44)->setPositionX(-m);
    mazeChild<eng::Node>(parts_.root, 47)->setPositionX(m);
    for (int i = 0; i < 3; ++i)
        holders_[size_t(i)] = eng::ui::child<eng::Node>(mazeChild<eng::Node>(panel, 102, i + 1), "tool");
    collect_ = mazeChild<eng::ui::Button>(panel, 136);
    wireMazeButton(collect_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButton85Theme(collect_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(collect_, "Text"), 144);
    if (!claim_.holds())
        ENG_LOGW("pumpkin stash popup opened with no pack owed; its collect pays nothing");
    return true;
}

void LayerPandaMazePumpkinStashComplete::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 0 || !collect_->isEnabled())
        return;
    // Disabled before the payment, so a second tap while the flights run cannot collect again.
    collect_->setEnabled(false);
    std::vector<MazeFlight> flights;
    // Flights are built only when collectHeld reports success. Items match holders by index, and
    // the loop stops at the shorter of the two, so an item past the third holder would get no
    // flight.
    if (collectHeld(claim_, heldCoins_))
        for (size_t i = 0; i < claim_.pack().items.size() && i < holders_.size(); ++i)
            flights.push_back({claim_.pack().items[i], holders_[i], {}});
    // Slot order: the coins at once, the booster after 0.2 s, the tickets after 0.4 s.
    flyPaidMazeRewards(this, flights, 0.5f, &heldCoins_);
    // Runs with or without flights, so a tap closes the popup even when no pack was held. The maze
    // is looked up in the callback because it may be absent by then.
    closeMazePopupAfter(this, parts_.timeline.get(), 0.6f, 0.7166667f,
                        [this]
                        {
                            if (PandaMazeLayer* maze = findMaze(this))
                                maze->updateView();
                        });
}
