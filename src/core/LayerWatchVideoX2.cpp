/*
 * Offers a doubled reward for watching a video. shouldShowPopup decides when the offer is due, the
 * popup's watch button requests the video, and onVideoWatched swaps the offer for the result
 * popup. The tap and the report are separate steps, so the offer stays open until a report arrives
 * or the player closes it.
 */
#include "src/core/LayerWatchVideoX2.h"

#include "src/core/PlayerLevel.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/LayerWatchVideoX2Result.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <climits>

bool LayerWatchVideoX2::shouldShowPopup()
{
    // Checks below level 20 return before the counter, so they do not bring the offer nearer.
    if (PlayerLevel::level() < 20)
        return false;
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    int count = kv.getInt(kCountKey, 0);
    if (count < 0)
    {
        // A negative count would never reach a 13th check.
        ENG_LOGW("LayerWatchVideoX2: stored %s %d is negative; counted from 0", kCountKey, count);
        count = 0;
    }
    kv.setInt(kCountKey, count < INT_MAX ? count + 1 : 0);
    // Tests the count from before the increase: 0 to 11 give false and 12 gives true, so the 13th
    // check shows the offer, then the 26th. Each call counts, so ask once per chance.
    return count % 13 == 12;
}

void LayerWatchVideoX2::onVideoWatched(eng::Node* scene)
{
    if (!scene)
        return;
    // The offer goes first, even if a result is already open. The name test after it keeps a
    // repeated report from stacking a second result.
    if (eng::Node* offer = scene->childByName(getTableString(kNameEntry)))
        offer->removeFromParent();
    if (scene->childByName(LayerWatchVideoX2Result::kName))
        return;
    if (LayerWatchVideoX2Result* result = LayerWatchVideoX2Result::create())
        scene->addChild(result, 0, LayerWatchVideoX2Result::kName);
}

LayerWatchVideoX2* LayerWatchVideoX2::create()
{
    return eng::makeObject<LayerWatchVideoX2>();
}

bool LayerWatchVideoX2::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, getTableString(4368), timeline_, 0, 305);
    eng::Ptr<eng::ui::Timeline> timeline = timeline_;
    // The opening runs 305 frames, about 5.08 s at 60 per second, and then frames 65 to 305 loop.
    // The callback holds its own reference to the timeline.
    runAction(eng::seq(eng::delay(305.0f / 60.0f), eng::callFunc([timeline] { timeline->play(65, 305, true); })));

    using eng::ui::child;
    eng::Node* panel = popupPanel(root_);
    close_ = child<eng::ui::Button>(panel, getTableString(50));
    UiTheme::updateButtonCloseTheme(close_);
    eng::Node* titleImage = child<eng::Node>(panel, getTableString(90));
    eng::ui::Text* title = child<eng::ui::Text>(panel, getTableString(89));
    const bool english = LangText::getLanguageIndex() == 0;
    // English shows the title as an image, other languages as text, never both.
    if (titleImage)
        titleImage->setVisible(english);
    if (title)
    {
        title->setVisible(!english);
        LangText::setLangString(title, LangText::getText(kTextFile, 19));
    }
    LangText::setLangString(child<eng::ui::Text>(panel, getTableString(225)), LangText::getText(kTextFile, 17));
    watch_ = child<eng::ui::Button>(panel, getTableString(3352));
    UiTheme::updateButton85Theme(watch_);
    if (watch_)
        LangText::setLangString(child<eng::ui::Text>(watch_, getTableString(4379)), LangText::getText(kTextFile, 18));

    bindPopupButtons({{close_, kTagClose}, {watch_, kTagWatch}},
                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    return true;
}

void LayerWatchVideoX2::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == kTagWatch)
    {
        // Every tap asks again: a video closed before its end reports nothing, and the offer
        // stays open for another try. A report pays once, as the request is used up on delivery.
        playSound("twostoryOnto_htt_zoo");
        RewardedVideo::request(kVideoDoubleReward);
        return;
    }
    closing_ = true;
    // Cancels the pending start of the loop. If the popup is closed within its first 5 seconds,
    // that step would otherwise play over the closing animation.
    stopAllActions();
    closePopupLayout(this, timeline_.get(), true, 400, 420, "check_show_layer");
}
