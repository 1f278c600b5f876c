/*
 * Decides from the player's level, a stored press count and a per-launch flag whether to ask for a
 * rating, and builds the themed popup that asks. Building it sets the flag, whatever the player
 * then taps. A tap on any of the three buttons closes it; the rate button also raises the stored
 * count and sends a message to the Java side.
 */
#include "src/core/UiTheme.h"
#include "src/core/LayerRateUs.h"

#include "src/core/PlayerLevel.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <array>
#include <climits>

bool LayerRateUs::hasShow = false;

namespace
{

constexpr UiTheme::ByTheme kLayouts = {
    "twostoryOnto_comp_outer.csb", "macro/plus_prevent.csb", "festival/moth_atomic.csb",
    "spirit/moth_abstraction.csb", "break/spli_level.csb",   "rough/each_cloudy.csb",
    "careless/each_mechanism.csb",
};

constexpr int kRateLevels[] = {7, 20, 38, 49, 62, 79, 95, 123, 150};

} // namespace

bool LayerRateUs::isRateLevel(int level)
{
    if (std::find(std::begin(kRateLevels), std::end(kRateLevels), level) != std::end(kRateLevels))
        return true;
    // Past the fixed list the levels follow a step of 21. Since 162 is not a multiple itself, the
    // first match is 168, then 189 and 210; 147 is a multiple but lies below the bound.
    return level >= 162 && level % 21 == 0;
}

bool LayerRateUs::shouldShowPopup()
{
    // A stored count of 0 or 1 still allows the popup, 2 ends it for good. Closing or postponing
    // leaves the count alone, so the popup can return at a rate level in a later launch.
    return isRateLevel(PlayerLevel::level()) && eng::KeyValueStore::shared().getInt(kRatedKey, 0) < 2 && !hasShow;
}

LayerRateUs* LayerRateUs::create()
{
    return eng::makeObject<LayerRateUs>();
}

const char* LayerRateUs::layoutForTheme(int theme)
{
    return UiTheme::layoutForTheme(kLayouts, theme);
}

bool LayerRateUs::init()
{
    if (!Node::init())
        return false;
    hasShow = true;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, layoutForTheme(GameConfig::ui_theme), timeline_, 0, 20);

    using eng::ui::child;
    eng::Node* panel = popupPanel(root_);
    if (panel)
        panel->setScale(1.2f);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel, getTableString(90)), "Text"), 90);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(panel, getTableString(111)), 91, 2);
    LangText::setLangStringById(child<eng::ui::Text>(panel, getTableString(5127)), 92);
    close_ = child<eng::ui::Button>(panel, getTableString(50));
    rate_ = child<eng::ui::Button>(panel, getTableString(5129));
    later_ = child<eng::ui::Button>(panel, getTableString(5130));
    // The tags are what onTouch uses to tell the rate button from the other two.
    bindPopupButtons({{close_, kTagClose}, {rate_, kTagRate}, {later_, kTagLater}},
                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    for (eng::ui::Button* button : {rate_, later_})
        if (button)
            LangText::setLangStringById(child<eng::ui::Text>(button, "Text"), 93);
    return true;
}

void LayerRateUs::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Every button closes; only the first release of any of them acts.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true, 80, 100, "check_show_layer");
    if (widget->tag() == kTagRate)
    {
        eng::KeyValueStore& kv = eng::KeyValueStore::shared();
        const int rated = kv.getInt(kRatedKey, 0);
        // A negative stored value counts as 0, so -3 becomes 1, and INT_MAX stays as it is instead
        // of overflowing.
        kv.setInt(kRatedKey, rated < INT_MAX ? std::max(rated, 0) + 1 : rated);
        sendJavaMessage(kMessageRateApp);
    }
}
