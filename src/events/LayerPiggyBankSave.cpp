/*
 * Makes the piggy bank deposit and shows it as an animation, then passes control to the card
 * table. The coins are added in `init`, so the later animation and its labels change no balance.
 * If the guide flag is set, `init` schedules `countDown` and `finish` itself; otherwise the popup
 * stops at a hint and `onTap` schedules them. Both ways end in `finish`, which removes the popup
 * before the table shows its next screen.
 */
#include "src/events/LayerPiggyBankSave.h"

#include "src/cardgame/LayerCardTable.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerPiggyBank.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

// Themes 1 to 6 pick the entry one below their number, so theme 3 gives index 2; 0, 7 or any other
// value falls back to the common layout.
std::string layoutOfTheme(int theme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_dependent.csb",  "festival/moth_teapot.csb",
                                               "spirit/moth_display.csb",   "break/spli_dump.csb",
                                               "rough/each_data_aware.csb", "careless/each_bang.csb"};
    return theme >= 1 && theme <= 6 ? kThemed[theme - 1] : "shape/represent/url_device.csb";
}

} // namespace

LayerPiggyBankSave* LayerPiggyBankSave::create(LayerCardTable* table)
{
    LayerPiggyBankSave* popup = eng::makeObject<LayerPiggyBankSave>();
    // The callback in `finish` reads `table_` only when its delay is over, so the table can be
    // stored after the object is made.
    if (popup)
        popup->table_ = table;
    return popup;
}

bool LayerPiggyBankSave::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, layoutOfTheme(GameConfig::ui_theme));
    root_->setName("PiggyBankSaveRoot");
    addPopupDim(root_);
    timeline_ = root_->runTimeline();
    eng::Node* panel = tableChild<eng::Node>(root_, 41);
    hint_ = tableChild<eng::Node>(panel, 299);
    hint_->setVisible(false);
    LangText::setLangStringByIdWrapped(eng::ui::child<eng::ui::Text>(hint_, "Text"), 590, 3);
    total_ = eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(panel, 300), getTableString(301));
    if (eng::Node* holder = tableChild<eng::Node>(panel, 300))
        total_ = eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(holder, 301), "Text");
    amount_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(panel, 302), 303);

    // A remainder of 0 to 999 on top of 3000 gives 3000 to 3999; a random 123456 gives 3456.
    deposit_ = eng::random::next() % 1000 + 3000;
    LayerPiggyBank::addCoins(deposit_); // in the piggy from this moment
    // Read after the deposit, so it shows the new total with the cap applied: 64000 coins plus
    // 3456 shows 65000, while the amount label still shows 3456.
    total_->setText(std::to_string(LayerPiggyBank::count()));
    amount_->setText(std::to_string(deposit_));

    if (eng::KeyValueStore::shared().getInt("piggy_guide", 0) != 0)
    {
        timeline_->play(0, 157, false);
        countDown(0.6f);
        finish(3.14f);
        return true;
    }
    // The first deposit ever waits for a tap on the dim panel.
    timeline_->play(0, 27, false);
    runAction(
        eng::seq(eng::delay(0.54f), eng::callFunc(
                                        [this]
                                        {
                                            // Written when the hint appears, not at the tap, so an
                                            // app closed while waiting does not show the guide
                                            // again.
                                            eng::KeyValueStore::shared().setInt("piggy_guide", 1);
                                            if (auto* dim = eng::ui::findAs<eng::ui::Widget>(root_, getTableString(6)))
                                            {
                                                dim->setTag(0);
                                                dim->setTouchEnabled(true);
                                                dim->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e)
                                                                      { onTap(w, e); });
                                            }
                                            hint_->setVisible(true);
                                        })));
    return true;
}

void LayerPiggyBankSave::onTap(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (event != eng::ui::TouchEvent::Ended || tapped_)
        return;
    tapped_ = true;
    hint_->setVisible(false);
    if (sender)
        sender->setTouchEnabled(false);
    // Resumes at frame 27, where the opening in `init` stopped for the guide.
    timeline_->play(27, 157, false);
    playSound("twostoryOnto_bcl_console");
    // This delay and the one for `finish` are those of the unguided path less the 0.54 seconds
    // before the hint: 0.6 becomes 0.06 and 3.14 becomes 2.6.
    countDown(0.06f);
    playSound("twostoryOnto_thi_tall");
    finish(2.6f);
}

void LayerPiggyBankSave::countDown(float firstDelay)
{
    const int deposit = deposit_;
    // The cast cuts the fraction off: for 3456 the label steps through 2764, 2073, 1382 and 691
    // before the final 0.
    const auto fifth = [deposit](int k) { return std::to_string(int(float(deposit) * float(k) / 5.0f)); };
    eng::ui::Text* label = amount_;
    amount_->runAction(eng::seq(eng::delay(firstDelay),
                                eng::callFunc(
                                    [label, fifth, firstDelay]
                                    {
                                        // `onTap` has already played this sound and passes 0.06,
                                        // so only the start with 0.6 plays it here.
                                        if (firstDelay > 0.1f)
                                            playSound("twostoryOnto_bcl_console");
                                        label->setText(fifth(4));
                                    }),
                                eng::delay(0.1f), eng::callFunc([label, fifth] { label->setText(fifth(3)); }),
                                eng::delay(0.1f), eng::callFunc([label, fifth] { label->setText(fifth(2)); }),
                                eng::delay(0.1f), eng::callFunc([label, fifth] { label->setText(fifth(1)); }),
                                eng::delay(0.1f), eng::callFunc([label] { label->setText("0"); }), eng::delay(0.78f),
                                eng::callFunc([] { playSound("twostoryOnto_coo_dna"); })));
}

void LayerPiggyBankSave::finish(float delay)
{
    runAction(eng::seq(eng::delay(delay), eng::callFunc(
                                              [this]
                                              {
                                                  // Removing the popup may destroy it, so the table
                                                  // first goes to a local pointer that keeps it alive,
                                                  // and no member is touched after the removal.
                                                  eng::Ptr<LayerCardTable> table = table_;
                                                  table_ = nullptr;
                                                  removeFromParent();
                                                  if (table)
                                                      table->showWinAccount();
                                              })));
}
