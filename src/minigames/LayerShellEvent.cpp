// The shell floors layer: the start, run and top displays over the tower, the pick sequence with
// the floor raise written together with the picked reward, the ghost panel with revive and give-up,
// and the collect, lose-all and reward dialogs.
#include "src/minigames/LayerShellEvent.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
using L = LayerShellEvent;
using eng::ui::child;
constexpr const char* kLayout = "shell/shell_event.csb";
constexpr const char* kShellLayout = "shell/shell.csb";
constexpr const char* kIconLayout = "shell/shell_reward_icon.csb";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

// Writes the stored values that mean no run, and leaves "shell_rewards" alone, so endRun() clears
// the counts and saves them itself.
void writeNoRun()
{
    // The 0 has to be stored, because updateView() reads a missing ticket key as kRunTickets,
    // which would show a full set of tickets.
    store().setInt("shell_ticket", 0);
    // Any floor below 0 makes updateView() choose the start display, while floor 0 is already a
    // run standing on its first floor.
    store().setInt("shell_floor", -1);
    store().setInt("ghost_floor", -1);
    store().setInt("treat_idx", 0);
}

// The dialogs' layouts by UI theme.
constexpr UiTheme::ByTheme kGiveUpLayouts = {
    "parser/plus_signature.csb", "macro/plus_wedding.csb", "festival/moth_cross.csb", "spirit/spli_glad.csb",
    "break/spli_spend.csb",      "rough/each_bright.csb",  "careless/each_road.csb"};
constexpr UiTheme::ByTheme kCollectLayouts = {
    "parser/plus_entity.csb", "macro/plus_probably.csb", "festival/moth_semantics.csb", "spirit/spli_spoon.csb",
    "break/spli_mixup.csb",   "rough/each_device.csb",   "careless/each_pda.csb"};
constexpr UiTheme::ByTheme kRewardLayouts = {
    "parser/plus_yoyo.csb",   "macro/plus_manager.csb", "festival/moth_interacts.csb", "spirit/spli_shut.csb",
    "break/spli_meeting.csb", "rough/each_getter.csb",  "careless/each_wildcard.csb"};

// The vertical shift of the reward dialog's icon list for a UI theme. Themes outside 1..6 use
// entry 0, which keeps the index in bounds: theme 2 gives 140, theme 9 gives 170.
int rewardListOffset(int theme)
{
    static constexpr int kOffsets[7] = {170, 153, 140, 170, 160, 165, 170};
    return kOffsets[theme >= 1 && theme <= 6 ? theme : 0];
}

/// The grant of a kind's amount.
void grantKind(int kind, int amount)
{
    // Item ids by kind. Kinds 0 and 1 go to coins and lives in the branches below, so their
    // entries, 11 and -1, are not read. There is no range check, so kind must be 0..12.
    static constexpr int kItems[L::kKinds] = {11, -1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 1};
    if (kind == 0)
        NodeCoins::addCoins(amount);
    else if (kind == 1)
        LivesManager::addUnlimitedLives(amount * 60);
    else if (kind >= 8 && kind <= 11)
        GameItemStore::addUnlimitedTime(GameItem(kItems[kind]), amount * 60);
    else
        GameItemStore::grantItem(GameItem(kItems[kind]), amount);
}
} // namespace

LayerShellEvent* LayerShellEvent::create()
{
    return eng::makeObject<LayerShellEvent>();
}

// Looks up the layout's nodes, wires the touch callbacks and builds the bar icons before it loads
// the counts and calls updateView(). That order matters, since updateView() uses the panels,
// buttons, bar icons and counts_ without null checks.
bool LayerShellEvent::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 0);
    timeline_ = parts.timeline;
    eng::Node* root = parts.root;
    // main_ is still null when this action is queued. The callback reads the member 0.2 seconds
    // later, when init() has filled it in.
    runAction(eng::seq(eng::delay(0.2f), eng::callFunc(
                                             [this]
                                             {
                                                 if (timeline_)
                                                     timeline_->play(0, 75, false);
                                                 // The opening reveals the main button.
                                                 if (main_)
                                                     main_->setVisible(true);
                                             })));
    startPanel_ = child<eng::Node>(root, "start");
    gamePanel_ = child<eng::Node>(root, "game");
    playNodeTimeline(gamePanel_, "shell/shell_game.csb", 0, 120, true);
    shellsPanel_ = child<eng::Node>(gamePanel_, "shells");
    ghostPanel_ = child<eng::Node>(gamePanel_, "ghost");
    prizePanel_ = child<eng::Node>(gamePanel_, "prize");
    child<eng::Node>(prizePanel_, "light")->runAction(eng::repeatForever(eng::rotateBy(2.0f, 360.0f)));
    rewardBar_ = child<eng::Node>(gamePanel_, "bar");
    // Language index 0 uses the title picture and the others use the text title, so exactly one of
    // the two is visible.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = child<eng::ui::Text>(root, "title");
    LangText::setLangStringById(title, 254);
    title->setVisible(!english);
    child<eng::Node>(root, "title_image")->setVisible(english);

    for (int i = 0; i < 4; ++i)
    {
        eng::Node* slot = child<eng::Node>(shellsPanel_, "Node" + std::to_string(i + 1));
        slots_[size_t(i)] = slot;
        shellButtons_[size_t(i)] = child<eng::ui::Button>(slot, "tap");
        // onShellTouch() reads this tag back as the index into the slot, marker and timeline
        // arrays, so it must stay equal to i.
        shellButtons_[size_t(i)]->setTag(i);
        shellButtons_[size_t(i)]->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e)
                                                   { onShellTouch(w, e); });
        eng::Node* holder = child<eng::Node>(slot, "holder");
        eng::ui::LayoutRoot* shell = eng::ui::LayoutLoader::load(kShellLayout);
        holder->addChild(shell);
        // The timeline is kept in a member because later code plays its frame ranges: 0..28 to
        // appear, 28..188 as a loop, 188..405 to open and 425..430 after a reward pick.
        shellTimelines_[size_t(i)] = shell->runTimeline();
        shellMarkers_[size_t(i)] = child<eng::Node>(slot, "marker");
        rewardHolders_[size_t(i)] = child<eng::Node>(slot, "reward");
        child<eng::ui::Image>(slot, "picture");
    }
    tower_ = child<eng::ui::ScrollPanel>(root, "tower");
    tower_->setScrollBarWidth(0);
    marker_ = child<eng::Node>(tower_, "marker");
    for (int i = 1; i <= kFloors; ++i)
        child<eng::Node>(child<eng::Node>(tower_, "Item" + std::to_string(i)), "highlight");

    main_ = child<eng::ui::Button>(root, "main");
    main_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onMainButtonTouch(w, e); });
    UiTheme::updateButton85Theme(main_);
    ticketFace_ = child<eng::Node>(main_, "tickets");
    ticketFaceText_ = child<eng::ui::Text>(ticketFace_, "Text");
    priceFace_ = child<eng::Node>(main_, "price");
    priceFaceText_ = child<eng::ui::Text>(priceFace_, "Text");
    startLabel_ = child<eng::ui::Text>(main_, "start_label");
    collectLabel_ = child<eng::ui::Text>(main_, "collect_label");
    disabledLabel_ = child<eng::ui::Text>(main_, "collect_disabled");
    close_ = child<eng::ui::Button>(root, "close");
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onCloseTouch(w, e); });
    UiTheme::updateButtonCloseTheme(close_);
    revive_ = child<eng::ui::Button>(ghostPanel_, "revive");
    revive_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onReviveTouch(w, e); });
    UiTheme::updateButton85Theme(revive_);
    reviveCoin_ = child<eng::Node>(revive_, "coin");
    revivePriceText_ = child<eng::ui::Text>(revive_, "price");
    eng::ui::Button* giveUp = child<eng::ui::Button>(ghostPanel_, "give_up");
    giveUp->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onGiveUpTouch(w, e); });

    // One icon per kind is made once and starts hidden. refreshRewardBar() then only shows, places
    // and labels them, so barIcons_ must be complete before the first run display.
    for (int k = 0; k < kKinds; ++k)
    {
        eng::Node* icon = createRewardIcon(k);
        icon->setScale(0.8f);
        icon->setVisible(false);
        rewardBar_->addChild(icon);
        barIcons_[size_t(k)] = icon;
    }
    // The counts must be loaded before updateView(), because a run that is resumed fills its
    // reward bar from them.
    loadRewards();
    playSound("twostoryOnto_cra_equality");
    updateView();
    // updateView() has just made the button visible in either display, so it is hidden again here
    // until the opening callback reveals it.
    main_->setVisible(false);
    return true;
}

// Loads a layout that holds a face for each kind and strips it down to one. Faces are named from
// 1, so kind 0 keeps "Node1" and kGhost (13) keeps "Node14". Other values are clamped into that
// range. The returned node is the whole layout, with the kept face below it.
eng::Node* LayerShellEvent::createRewardIcon(int kind)
{
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(kIconLayout);
    eng::Node* keep = child<eng::Node>(layout, "Node" + std::to_string(std::clamp(kind, 0, kGhost) + 1));
    keep->setTag(100);
    // Runs to kKinds + 1 because the ghost's face comes after the 13 reward faces.
    for (int i = 1; i <= kKinds + 1; ++i)
        if (eng::Node* other = eng::ui::findChild(layout, "Node" + std::to_string(i)); other && other != keep)
            other->removeFromParent();
    child<eng::ui::Text>(keep, "Text");
    return layout;
}

// Reads the counts from one string of 13 numbers joined by "*". The counts are zeroed first, so a
// missing, short or incomplete string leaves an empty collection instead of a partly filled one.
void LayerShellEvent::loadRewards()
{
    counts_.fill(0);
    const std::string stored = store().getString("shell_rewards", "");
    // A complete string has at least 13 digits and 12 separators, 25 characters, so anything this
    // short cannot hold all the kinds.
    if (stored.size() <= 22)
        return;
    const auto pieces = splitString(stored, "*", false);
    // Guards the loop below, which indexes one piece for each kind.
    if (pieces.size() < size_t(kKinds))
        return;
    for (int k = 0; k < kKinds; ++k)
        counts_[size_t(k)] = parseIntLikeAtoi(pieces[size_t(k)]);
}

// Writes counts_ in the form loadRewards() parses, in kind order and with zeros included. Two coin
// picks alone give "2*0*0*0*0*0*0*0*0*0*0*0*0". Changing the order or number of kinds would change
// the meaning of strings already stored.
void LayerShellEvent::saveRewards()
{
    std::string joined;
    for (int k = 0; k < kKinds; ++k)
        joined += (k == 0 ? "" : "*") + std::to_string(counts_[size_t(k)]);
    store().setString("shell_rewards", joined);
}

// Turns a pick count into the amount shown on a label. Three coin picks give 3 * 1500 = 4500, and
// with the top bonus on floor 29 they give 104500. Below floor 29 the flag has no effect.
int LayerShellEvent::kindAmount(int kind, bool withTopBonus) const
{
    int amount = counts_[size_t(kind)] * rewardsCountsArray[size_t(kind)];
    if (kind == 0 && withTopBonus && store().getInt("shell_floor", -1) > 28)
        amount += kTopBonus;
    return amount;
}

int LayerShellEvent::shownCoinCount(bool withTopBonus) const
{
    // At the top the coin entry is listed even without coin picks.
    const int c = counts_[0];
    return withTopBonus && store().getInt("shell_floor", -1) > 28 && c == 0 ? 1 : c;
}

// Lays out the collected kinds centred around x = 0. Entry a counts only the kinds that are
// present, not the kind number. Up to six kinds form one row at y = -150; more are split into a
// first row of six and a second row with the rest, moved apart by c.
eng::Vec2 LayerShellEvent::getRewardSlotPosition(int a, int b, int c) const
{
    int d = 0;
    // d is the number of different kinds on show, not the number of picks: five picks of one kind
    // still take one place.
    for (int k = 0; k < kKinds; ++k)
        d += (k == 0 ? shownCoinCount(true) : counts_[size_t(k)]) > 0 ? 1 : 0;
    const int h = b / 2;
    // An even number of entries has no middle one, so the row moves by half a spacing. With b =
    // 100, four entries stand at -150, -50, 50 and 150, while three stand at -100, 0 and 100.
    const int even = d % 2 == 0 ? h : 0;
    if (d <= 6)
        return {float(b * (a - d / 2) + even), -150.0f};
    // The first of two rows. The middle term undoes the centring on all d entries, since only six
    // stand here: with d = 8 and b = 100, entry 0 is at -400 + 100 + 50 = -250 and entry 5 at 250.
    if (a <= 5)
        return {float(b * (a - d / 2) + (b * (d - 6)) / 2 + even), float(c - 115)};
    // The second row is centred on its own d - 6 entries. With d = 8 and b = 100, entries 6 and 7
    // stand at -50 and 50.
    return {float(b * (a - (d - 6) / 2 - 6) + even), float(-185 - c)};
}

// Shows the bar icon of each collected kind and hides the rest. n grows only for visible icons, so
// the entries close up in kind order without gaps.
void LayerShellEvent::refreshRewardBar(bool withTopBonus)
{
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
    {
        eng::Node* icon = barIcons_[size_t(k)];
        const int count = k == 0 ? shownCoinCount(withTopBonus) : counts_[size_t(k)];
        icon->setVisible(count >= 1);
        if (count < 1)
            continue;
        icon->setPosition(getRewardSlotPosition(n++, 85, 0));
        // createRewardIcon() left this one face in the icon, so the name has to follow the same
        // kind + 1 numbering.
        if (eng::Node* face = icon->seekByName("Node" + std::to_string(k + 1)))
            if (auto* label = eng::ui::findAs<eng::ui::Text>(face, "Text"))
                label->setText(rewardLabel(k, kindAmount(k, withTopBonus)));
    }
}

// Redraws the layer from the stored floor: the start display when there is no run, otherwise the
// run display. Handlers write the new state first and then call this, so calling it before the
// write would show the old state.
void LayerShellEvent::updateView()
{
    LangText::setLangStringById(startLabel_, 247);
    LangText::setLangStringById(collectLabel_, 248);
    LangText::setLangStringById(disabledLabel_, 248);
    LangText::setLangStringById(child<eng::ui::Text>(ghostPanel_, "give_up_text"), 245);
    LangText::setLangStringById(child<eng::ui::Text>(ghostPanel_, "revive_text"), 246);
    const int floor = getFloor();
    if (floor < 0)
    {
        startPanel_->setVisible(true);
        gamePanel_->setVisible(false);
        main_->setVisible(true);
        main_->setEnabled(true);
        ticketFace_->setVisible(true);
        startLabel_->setVisible(true);
        collectLabel_->setVisible(false);
        disabledLabel_->setVisible(false);
        // The tower stands at its top with the top floor lit (a run's floor was lit before).
        showFloorHighlight(kFloors - 1);
        tower_->setInnerPosition({0, -850});
        marker_->setPositionY(float(int(child<eng::Node>(tower_, "Item30")->positionY())));
        const int t = store().getInt("shell_ticket", kRunTickets);
        // With a full set of tickets the start is free, so the price is hidden and the ticket
        // count moves over. With fewer, the tickets held and the price are shown side by side.
        if (t >= kRunTickets)
        {
            priceFace_->setVisible(false);
            ticketFace_->setPositionX(187.09f);
            ticketFaceText_->setText("10");
        }
        else
        {
            priceFace_->setVisible(true);
            priceFaceText_->setText(std::to_string(startPrice()));
            ticketFace_->setPositionX(100);
            ticketFaceText_->setText(std::to_string(std::min(t, kRunTickets)));
        }
        return;
    }
    showRunDisplay(floor);
}

void LayerShellEvent::showFloorHighlight(int f)
{
    // Floors count from 0 and items from 1, so floor 0 lights "Item1" and the start display's
    // kFloors - 1 lights "Item30".
    for (int i = 1; i <= kFloors; ++i)
        child<eng::Node>(child<eng::Node>(tower_, "Item" + std::to_string(i)), "highlight")->setVisible(i == f + 1);
}

// Shows the run on floor f, which must be 0..29 because it picks "Item" f + 1. Floors up to 28
// offer the four shells, and floor 29 is the top, where the prize panel replaces them.
void LayerShellEvent::showRunDisplay(int f)
{
    startPanel_->setVisible(false);
    gamePanel_->setVisible(true);
    main_->setVisible(true);
    // On floor 0 nothing has been won yet, so the collect button is disabled and shows its
    // disabled label.
    main_->setEnabled(f > 0);
    collectLabel_->setVisible(f > 0);
    startLabel_->setVisible(false);
    disabledLabel_->setVisible(f == 0);
    priceFace_->setVisible(false);
    ticketFace_->setVisible(false);
    showFloorHighlight(f);
    marker_->setPositionY(float(int(child<eng::Node>(tower_, "Item" + std::to_string(f + 1))->positionY())));
    tower_->setInnerPosition({0, towerY(f)});
    for (int i = 0; i < 4; ++i)
    {
        eng::Node* slot = slots_[size_t(i)];
        slot->setVisible(false);
        eng::ui::Timeline* tl = shellTimelines_[size_t(i)].get();
        // Each shell stays hidden for half a second, plays its entrance and then loops. The
        // 0.4666667 second wait equals 28 frames at 60 per second, the length of the entrance. The
        // raw pointer relies on shellTimelines_ keeping the timeline alive.
        slot->runAction(eng::seq(eng::delay(0.5f), eng::show(), eng::callFunc([tl] { tl->play(0, 28, false); }),
                                 eng::delay(0.4666667f), eng::callFunc([tl] { tl->play(28, 188, true); })));
    }
    if (f <= 28)
    {
        shellsPanel_->setVisible(true);
        ghostPanel_->setVisible(false);
        prizePanel_->setVisible(false);
        refreshRewardBar(false);
        return;
    }
    shellsPanel_->setVisible(false);
    ghostPanel_->setVisible(false);
    prizePanel_->setVisible(true);
    if (timeline_)
        timeline_->play(130, 209, false);
    playSound("twostoryOnto_gar_modeling");
    // The bar gets its top bonus only after this delay, while the prize animation is already
    // playing.
    runAction(eng::seq(eng::delay(0.9166667f), eng::callFunc(
                                                   [this]
                                                   {
                                                       refreshRewardBar(true);
                                                       main_->setVisible(true);
                                                   })));
}

// Starts a run when there is none. During a run it opens the reward dialog at the top, or the
// collect dialog below it.
void LayerShellEvent::onMainButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    playSound("twostoryOnto_bin_template");
    const int stored = store().getInt("shell_floor", -1);
    if (getFloor() < 0)
    {
        // The price depends on the tickets held, so it must be read before the batch below sets
        // them to 0.
        const int price = startPrice();
        if (price > 0 && NodeCoins::count() < price)
        {
            eng::Notifications::instance().post("show_coins_store");
            return;
        }
        // The spent tickets, the new run's floor and the coin charge all fall inside one batch. A
        // failed commit is only logged, and the display is still refreshed.
        eng::KeyValueStore::Batch batch;
        store().setInt("shell_ticket", 0);
        store().setInt("shell_floor", 0);
        store().setInt("ghost_floor", -1);
        store().setInt("treat_idx", 0);
        if (price > 0)
            NodeCoins::addCoins(-price);
        if (!batch.commit())
            ENG_LOGE("shell floors: the run's start could not be written");
        updateView();
        return;
    }
    if (stored >= 29)
        showRewardDialog();
    else if (collectLabel_->isVisible())
        showCollectDialog();
}

void LayerShellEvent::onShellTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_ || getFloor() < 0)
        return;
    const int tag = widget->tag();
    // Blocks cashing out while the pick plays. Hiding the collect label also closes the dialog
    // branch in onMainButtonTouch().
    main_->setEnabled(false);
    collectLabel_->setVisible(false);
    disabledLabel_->setVisible(true);
    playSound("twostoryOnto_flo_soap");
    const Pick pick = drawPick(tag, getGameTime());
    // Written after the draw, because drawPick() works from the ghost floor that was stored before
    // this pick.
    store().setInt("ghost_floor", pick.ghostFloor);
    // A second tap would start a second sequence over this one, so the shells and the close button
    // stay disabled until the last step of the sequence.
    for (eng::ui::Button* b : shellButtons_)
        b->setEnabled(false);
    close_->setEnabled(false);
    for (eng::Node* m : shellMarkers_)
        m->setVisible(false);
    const int v = pick.kind();
    shellMarkers_[size_t(tag)]->setVisible(v != kGhost);
    for (int i = 0; i < 4; ++i)
    {
        // Icons from the previous pick are still in the holders and would lie under the new ones.
        rewardHolders_[size_t(i)]->removeAllChildren();
        eng::Node* icon = createRewardIcon(pick.shellKinds[size_t(i)]);
        icon->setPosition({0, 30});
        icon->setScale(0.7f);
        rewardHolders_[size_t(i)]->addChild(icon);
        child<eng::ui::Image>(slots_[size_t(i)], "picture")->setColor({255, 255, 255});
    }
    // Only the tapped shell opens now; the other three follow after the reward's flight.
    shellTimelines_[size_t(tag)]->play(188, 405, false);
    eng::Node* flying = createRewardIcon(v);
    flying->setVisible(false);
    flying->setPosition(slots_[size_t(tag)]->position());
    shellsPanel_->addChild(flying, 10);
    // Counts the collected kinds that come before v, which is the entry number v takes in the bar.
    // With kinds 0 and 3 collected, a pick of kind 5 gives 2. For a ghost it stays 0 and the icon
    // is not shown.
    int before = 0;
    if (v != kGhost)
        for (int k = 0; k < v; ++k)
            before += counts_[size_t(k)] >= 1 ? 1 : 0;
    // The whole sequence runs on the flying icon, for ghost picks too. The steps that enable the
    // buttons again are part of it, so the icon must stay in place until removeSelf() at the end.
    flying->runAction(eng::seq(
        eng::delay(1.1166667f),
        eng::callFunc(
            [this, flying, v]
            {
                if (v == kGhost)
                {
                    playSound("twostoryOnto_par_macro");
                    return;
                }
                flying->setVisible(true);
                // The reward and the floor it lifts the run to are written together.
                const int stored = store().getInt("shell_floor", -1);
                eng::KeyValueStore::Batch batch;
                // The count has to go up before saveRewards(), which writes counts_ as it stands.
                ++counts_[size_t(v)];
                saveRewards();
                // Moves the run up one floor: 0 becomes 1 and 28 becomes 29. From 29 on the stored
                // value is 30, so readers test for the top with > 28 or >= 29 instead of equality.
                store().setInt("shell_floor", stored < 29 ? stored + 1 : 30);
                if (!batch.commit())
                    ENG_LOGE("shell floors: the pick could not be written");
                // Caps the floor at 29 for display, since the tower's last item is "Item30".
                const int f = std::min(stored < 29 ? stored + 1 : 30, 29);
                // The marker glides to the new floor first, and the tower scrolls after it once
                // the marker has rested for 0.7 seconds.
                marker_->runAction(eng::seq(
                    eng::moveTo(0.5f,
                                {marker_->positionX(),
                                 float(int(child<eng::Node>(tower_, "Item" + std::to_string(f + 1))->positionY()))}),
                    eng::delay(0.7f),
                    eng::callFunc(
                        [this, f] {
                            tower_->setInnerPosition({0, towerY(f)});
                        })));
                showFloorHighlight(f);
            }),
        eng::moveTo(0.5f, getRewardSlotPosition(before, 85, 0)), eng::hide(),
        eng::callFunc(
            [this, tag, v]
            {
                // The shells that were not chosen now show what they held, with their pictures
                // dimmed to half brightness to set them apart from the chosen one.
                for (int i = 0; i < 4; ++i)
                    if (i != tag)
                    {
                        shellTimelines_[size_t(i)]->play(188, 405, false);
                        child<eng::ui::Image>(slots_[size_t(i)], "picture")->setColor({127, 127, 127});
                    }
                if (v != kGhost)
                {
                    playSound("twostoryOnto_ite_loop");
                    refreshRewardBar(false);
                }
            }),
        eng::delay(2.0f),
        eng::callFunc(
            [this, v]
            {
                // The ghost swaps the shells for the revive and give-up panel. The stored floor
                // and the collected counts stay as they were, so a revive continues from the same
                // floor.
                if (v == kGhost)
                {
                    shellsPanel_->setVisible(false);
                    disabledLabel_->setVisible(false);
                    main_->setVisible(false);
                    ghostPanel_->setVisible(true);
                    if (timeline_)
                        timeline_->play(50, 115, false);
                    const int price = revivePrice();
                    // A price of 0, the first entry of treatCosts, has its own positions for the
                    // coin and the number.
                    reviveCoin_->setPositionX(price == 0 ? 90.5f : 50.8f);
                    revivePriceText_->setPositionX(price == 0 ? 130.52f : 80.22f);
                    revivePriceText_->setText(std::to_string(price));
                    return;
                }
                for (int i = 0; i < 4; ++i)
                {
                    shellTimelines_[size_t(i)]->play(425, 430, false);
                    child<eng::ui::Image>(slots_[size_t(i)], "picture")->setColor({255, 255, 255});
                }
            }),
        eng::delay(0.0833333f),
        eng::callFunc(
            [this, v]
            {
                saveRewards();
                // Runs after a ghost as well, so the shells already accept taps when a revive
                // brings their panel back.
                for (eng::ui::Button* b : shellButtons_)
                    b->setEnabled(true);
                close_->setEnabled(true);
                if (v != kGhost)
                {
                    main_->setVisible(true);
                    main_->setEnabled(true);
                    collectLabel_->setVisible(true);
                    disabledLabel_->setVisible(false);
                }
                // Reaching the top needs a full redraw to replace the shells with the prize panel.
                // On lower floors the sequence has already moved the marker, highlight, tower and
                // bar.
                if (store().getInt("shell_floor", -1) >= 29)
                    updateView();
            }),
        eng::removeSelf()));
}

// Pays for a revive and returns to the shells on the same floor. With too few coins it asks for
// the coin store and leaves the ghost panel open.
void LayerShellEvent::onReviveTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    playSound("twostoryOnto_bin_template");
    // Read before the index goes up, or the player would be charged the next price. The first
    // revive uses entry 0, which is 0, and the second uses entry 1, 150 hundreds or 15000 coins.
    const int price = revivePrice();
    if (NodeCoins::count() < price)
    {
        eng::Notifications::instance().post("show_coins_store");
        return;
    }
    ghostPanel_->setVisible(false);
    shellsPanel_->setVisible(true);
    main_->setVisible(true);
    eng::KeyValueStore::Batch batch;
    // getTreatIndex() reads at most 10, so the stored value does not go above 11.
    store().setInt("treat_idx", getTreatIndex() + 1);
    NodeCoins::addCoins(-price);
    if (!batch.commit())
        ENG_LOGE("shell floors: the revive could not be written");
    updateView();
}

// Only asks for confirmation; the run ends in onDialogButtonTouch() under tag 3.
void LayerShellEvent::onGiveUpTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    playSound("twostoryOnto_bin_template");
    showGiveUpDialog();
}

void LayerShellEvent::onCloseTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    // During a run the close button opens a dialog instead of closing: give up when the ghost
    // panel is showing, collect otherwise.
    if (getFloor() >= 0)
    {
        if (ghostPanel_->isVisible())
            showGiveUpDialog();
        else
            showCollectDialog();
        return;
    }
    // Makes the layer's own touch handlers ignore taps during the closing animation, before the
    // node removes itself.
    closing_ = true;
    if (timeline_)
        timeline_->play(520, 535, false);
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

// --- dialogs ---------------------------------------------------------------------------------------

eng::Node* LayerShellEvent::openDialog(const char* name, const char* layout, int titleId, int messageId,
                                       std::initializer_list<std::pair<int, int>> buttons)
{
    // The collect and give-up dialogs share kQuitName, so opening either one replaces the other
    // instead of stacking on it.
    removeChildByName(name);
    playSound("twostoryOnto_cra_equality");
    eng::ui::LayoutRoot* dialog = loadCentredLayout(this, layout);
    dialog->setLocalZ(1);
    dialog->setName(name);
    addPopupDim(dialog, DimOver::ItsLayout); // over the floors: their controls get nothing
    // Kept in rewardTimeline_ or quitTimeline_ according to the name, and onDialogButtonTouch()
    // uses the same name test to find the timeline that closes the dialog.
    eng::Ptr<eng::ui::Timeline> tl = dialog->runTimeline();
    tl->play(0, 20, false);
    (std::string_view(name) == kRewardName ? rewardTimeline_ : quitTimeline_) = tl;
    LangText::setLangStringById(child<eng::ui::Text>(dialog, "title"), titleId);
    // A message id of 0 means the dialog has no message text, as with the reward dialog.
    if (messageId > 0)
        LangText::setLangStringById(child<eng::ui::Text>(dialog, "message"), messageId);
    // The tag does two jobs: it selects the layout's child, such as "button_3", and it is the case
    // that onDialogButtonTouch() switches on.
    for (const auto& [tag, textId] : buttons)
    {
        eng::ui::Button* button = child<eng::ui::Button>(dialog, "button_" + std::to_string(tag));
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onDialogButtonTouch(w, e); });
        UiTheme::updateButton85Theme(button);
        LangText::setLangStringById(child<eng::ui::Text>(button, "Text"), textId);
    }
    return dialog;
}

// Adds one labelled icon for each collected kind to a dialog. The offset moves the rows up: with
// 170, a single row goes from y = -150 to 20, and two rows stand at 75 and -35.
void LayerShellEvent::listRewards(eng::Node* dialog, int spacing, int offset)
{
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
    {
        const int count = k == 0 ? shownCoinCount(true) : counts_[size_t(k)];
        if (count < 1)
            continue;
        eng::Node* icon = createRewardIcon(k);
        icon->setScale(1.1f);
        // The claim finds the icons by this tag when it sends them flying, so both places must use
        // 100 + k.
        icon->setTag(100 + k);
        icon->setPosition(getRewardSlotPosition(n++, spacing, 20) + eng::Vec2{0, float(offset)});
        if (eng::Node* face = icon->seekByName("Node" + std::to_string(k + 1)))
            if (auto* label = eng::ui::findAs<eng::ui::Text>(face, "Text"))
                label->setText(rewardLabel(k, kindAmount(k, true)));
        dialog->addChild(icon);
    }
}

void LayerShellEvent::showCollectDialog()
{
    openDialog(kQuitName, UiTheme::layoutForTheme(kCollectLayouts), 250, 253, {{0, 251}, {1, 252}});
}

void LayerShellEvent::showGiveUpDialog()
{
    eng::Node* dialog = openDialog(kQuitName, UiTheme::layoutForTheme(kGiveUpLayouts), 250, 255, {{3, 251}, {1, 252}});
    listRewards(dialog, 100, 120);
}

void LayerShellEvent::showRewardDialog()
{
    eng::Node* dialog = openDialog(kRewardName, UiTheme::layoutForTheme(kRewardLayouts), 249, 0, {{2, 248}});
    listRewards(dialog, 100, rewardListOffset(GameConfig::ui_theme));
}

// Clears the run in memory and in the store. counts_ is zeroed before saveRewards(), which would
// otherwise write the old picks back. Both callers wrap this in a batch and redraw afterwards.
void LayerShellEvent::endRun()
{
    counts_.fill(0);
    writeNoRun();
    saveRewards();
}

void LayerShellEvent::onDialogButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    auto* button = dynamic_cast<eng::ui::Button*>(widget);
    // Climbs from the button to the direct child of this layer, which is the dialog itself,
    // however deep the button sits in the layout.
    eng::Node* dialog = widget->parent();
    while (dialog && dialog->parent() != this)
        dialog = dialog->parent();
    eng::ui::Timeline* tl = dialog && dialog->name() == kRewardName ? rewardTimeline_.get() : quitTimeline_.get();
    // Plays the closing frames and removes the dialog after a third of a second, which equals 20
    // frames at 60 per second, the length of the 80..100 range.
    const auto closeDialog = [tl, dialog]
    {
        if (tl)
            tl->play(80, 100, false);
        if (dialog)
            dialog->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
    };
    switch (widget->tag())
    {
    // Grants nothing and does not end the run. It closes this dialog and then opens the reward
    // dialog, where the claim is made.
    case 0: // cash out
        if (tl)
            tl->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc(
                                                        [this, dialog]
                                                        {
                                                            if (dialog)
                                                                dialog->removeFromParent();
                                                            // On floor 0 there is no reward to show, so the
                                                            // layer closes and the stored run stays as it is.
                                                            if (store().getInt("shell_floor", -1) > 0)
                                                            {
                                                                showRewardDialog();
                                                                return;
                                                            }
                                                            closing_ = true;
                                                            if (timeline_)
                                                                timeline_->play(520, 535, false);
                                                            runAction(
                                                                eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
                                                        })));
        break;
    // Returns to the run without changing any of its state.
    case 1: // back
        if (button)
            button->setEnabled(false);
        closeDialog();
        break;
    case 3: // give up
    {
        // The dialog stays on screen while it closes, so the button is disabled to stop a second
        // tap from running this case again.
        if (button)
            button->setEnabled(false);
        closeDialog();
        eng::KeyValueStore::Batch batch;
        endRun();
        if (!batch.commit())
            ENG_LOGE("shell floors: the give-up could not be written");
        // The stored floor is now -1, so this brings back the start display behind the closing
        // dialog.
        updateView();
        main_->setEnabled(true);
        break;
    }
    case 2: // claim
    {
        if (button)
            button->setEnabled(false);
        // The claim is written at the tap with the run's end; the icons only fly.
        {
            eng::KeyValueStore::Batch batch;
            // Read before endRun(), which sets the stored floor to -1.
            const bool top = store().getInt("shell_floor", -1) > 28;
            // The grants must come before endRun(), which zeroes counts_. Two picks of kind 8 are
            // granted as 2 * 10 = 20, which grantKind() turns into 1200.
            for (int k = 0; k < kKinds; ++k)
            {
                const int count = k == 0 ? shownCoinCount(true) : counts_[size_t(k)];
                if (count >= 1)
                    grantKind(k, count * rewardsCountsArray[size_t(k)] + (k == 0 && top ? kTopBonus : 0));
            }
            endRun();
            if (!batch.commit())
                ENG_LOGE("shell floors: the claim could not be written");
        }
        int j = 0;
        const float toX = 48.0f - (float(UiTheme::layoutOffsetX()) + 640.0f);
        // Kinds that were not collected have no icon in the dialog and are skipped, so j counts
        // only the icons that fly and spaces their starts 0.1 seconds apart.
        for (int k = 0; k < kKinds; ++k)
            if (eng::Node* icon = dialog ? dialog->childByTag(100 + k) : nullptr)
            {
                icon->runAction(eng::seq(eng::delay(0.1f * float(j)),
                                         eng::together({eng::moveTo(0.5f, {toX, 250}), eng::scaleTo(0.5f, 0.7f)}),
                                         eng::callFunc([] { playSound("twostoryOnto_lib_textbook"); }),
                                         eng::removeSelf()));
                ++j;
            }
        // Waits for the last icon and a little longer. With three icons the last one starts at 0.2
        // seconds and lands at 0.7, and the dialog starts to close at 1.0.
        runAction(eng::seq(eng::delay(0.5f + 0.1f * float(j) + 0.2f),
                           eng::callFunc(
                               [tl, dialog, this]
                               {
                                   if (tl)
                                       tl->play(80, 100, false);
                                   if (dialog)
                                       dialog->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
                                   // The store has held no run since the tap, but the start
                                   // display is drawn only now, after the icons have landed.
                                   updateView();
                               })));
        break;
    }
    default:
        break;
    }
}
