/*
 * Shows the popup that trades a rewarded video for extra stock cards. init decides once between
 * the five-card and the three-card form, fills in the matching badge and texts, and then marks the
 * offer as used. The video button requests the reward that fits the form and leaves the popup
 * open, while the other button closes it and opens the quit popup on the same parent.
 */
#include "src/cardgame/LayerAddFiveByVideo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"

namespace
{
bool videoAndLevelAllow()
{
    return RewardedVideo::isReady && getRemoteValue(20) < LevelData::level();
}
} // namespace

std::string LayerAddFiveByVideo::nodeName()
{
    return getTableString(4817);
}

bool LayerAddFiveByVideo::canOfferVideo()
{
    return getUserInt(kDayKey, -1) != getDayOfYear() && videoAndLevelAllow();
}

bool LayerAddFiveByVideo::shouldOffer()
{
    return !hasShowAdd3 && videoAndLevelAllow();
}

LayerAddFiveByVideo* LayerAddFiveByVideo::create()
{
    return eng::makeObject<LayerAddFiveByVideo>();
}

bool LayerAddFiveByVideo::init()
{
    using eng::ui::child;
    if (!eng::Node::init())
        return false;
    setName(nodeName());
    open(kLayouts, 0, 20);
    wireButton(50, 0);
    eng::ui::Button* video = wireButton(136, 1);

    // Decided before the bookkeeping below stores today's day; after that canOfferVideo is false
    // and the popup would take the three-card form.
    five_ = canOfferVideo();
    eng::Node* badges = child<eng::Node>(panel(), getTableString(3222));
    if (eng::Node* fiveBadge = child<eng::Node>(badges, getTableString(3224)))
        fiveBadge->setVisible(five_);
    if (eng::Node* threeBadge = child<eng::Node>(badges, getTableString(3223)))
        threeBadge->setVisible(!five_);
    LangText::setLangStringFormat(child<eng::ui::Text>(panel(), getTableString(171)), five_ ? 114 : 115, 2);
    LangText::setLangStringFormat(child<eng::ui::Text>(panel(), getTableString(3225)), 113, 1);
    LangText::setLangStringById(child<eng::ui::Text>(video, "Text"), 116);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel(), getTableString(90)), "Text"), 112);

    // Showing the offer uses it: the day's five cards, or this level's three.
    const int today = getDayOfYear();
    // Using the five-card form leaves hasShowAdd3 alone, so shouldOffer can still let the
    // three-card form through in the same level.
    if (getUserInt(kDayKey, -1) == today)
        hasShowAdd3 = true;
    else if (videoAndLevelAllow())
        setIntDefault(kDayKey, today);
    else
        hasShowAdd3 = true;
    return true;
}

void LayerAddFiveByVideo::close()
{
    LayerLevelPopup::close(80, 100);
}

void LayerAddFiveByVideo::onButton(int tag)
{
    if (tag == 1)
    {
        playSound("twostoryOnto_htt_zoo");
        RewardedVideo::request(five_ ? kVideoAddFiveCards : kVideoAddThreeCards);
        return;
    }
    // Read before closing, because the quit popup is opened on this parent afterwards; when the
    // close is refused, nothing is opened.
    eng::Node* owner = parent();
    if (!LayerLevelPopup::close(80, 100))
        return;
    LayerConfirmQuitLevel::openQuitPopup(owner, false);
}
