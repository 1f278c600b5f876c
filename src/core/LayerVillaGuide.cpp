/*
 * Runs the villa guide popup: show puts it on its first page, and taps go through onVillaGuideTap
 * to buying, the next page or closing. The touch gate decides whether a tap counts, and nextPage
 * closes that gate for a moment while its panel opens. The villa is looked up at each use, not
 * stored, so the popup copes with none being there. Closing is delayed, and closing_ keeps the
 * popup from acting again in the meantime.
 */
#include "src/core/LayerVillaGuide.h"

#include "src/core/MapScene.h"
#include "src/core/VillaBase.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/StarBalance.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace
{
constexpr int kLayout = 2638;
constexpr int kNextButton = 2411;
constexpr int kBuyButton = 2641;
constexpr int kWideNodes[2] = {2642, 2643};
constexpr int kCloseButton = 2644;
constexpr int kCloseText = 2645;
constexpr int kPetHolder = 2646;
constexpr int kText = 1461;

void widen(eng::Node* node)
{
    if (!node)
        return;
    // Changes the content size, not the scale: 100 by 50 becomes 120 by 60. The next button gets a
    // scale of 1.2 as well, which makes 1.44 times its first size.
    const eng::Size size = node->contentSize();
    node->setContentSize({size.width * 1.2f, size.height * 1.2f});
}
} // namespace

LayerVillaGuide* LayerVillaGuide::create()
{
    return eng::makeObject<LayerVillaGuide>();
}

bool LayerVillaGuide::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    addChild(root_);
    timeline_ = root_->runTimeline();

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onVillaGuideTap(w, e); };
    const bool wide = UiTheme::screenSize > 1280;
    if (auto* next = child<eng::ui::Button>(root_, getTableString(kNextButton)))
    {
        // The tags set in init, 16, 17 and 3, must match the cases in onVillaGuideTap.
        next->setTag(16);
        next->setTouchCallback(handler);
        if (wide)
        {
            widen(next);
            next->setScale(1.2f);
        }
    }
    if (auto* buyButton = child<eng::ui::Button>(root_, getTableString(kBuyButton)))
    {
        buyButton->setTag(17);
        buyButton->setTouchCallback(handler);
    }
    if (wide)
        for (int entry : kWideNodes)
            widen(child<eng::Node>(root_, getTableString(entry)));

    eng::Node* guide = child<eng::Node>(root_, "guide");
    if (auto* closeButton = child<eng::ui::Button>(guide, getTableString(kCloseButton)))
    {
        closeButton->setTag(3);
        closeButton->setTouchCallback(handler);
        if (auto* label = child<eng::ui::Text>(closeButton, getTableString(kCloseText)))
        {
            LangText::setLangStringById(label, 149);
            const eng::Size size = label->contentSize();
            // Fits the text to 150 by 36 and keeps its proportions: 300 by 36 gives min(0.5, 1) =
            // 0.5, and a small text is enlarged. The test avoids dividing by zero for an empty
            // size. The size is taken before " >>" is added, so the arrows come on top of it.
            if (size.width > 0 && size.height > 0)
                label->setScale(std::min(150.0f / size.width, 36.0f / size.height));
            label->setText(label->text() + " >>");
        }
    }
    if (eng::Node* holder = child<eng::Node>(guide, getTableString(kPetHolder)))
    {
        eng::Skeleton* pet = eng::Skeleton::create("ear_rule/ear_retrieve/panda_pet.skel",
                                                   "ear_rule/ear_retrieve/panda_pet.atlas", 0.8f);
        pet->setAnimation(0, "idle1", true);
        pet->setPosition(20, 95);
        holder->addChild(pet);
        // Created only when the holder exists, which is why show and nextPage test pointer_ before
        // moving it.
        pointer_ = eng::Skeleton::create("ear_rule/ear_buy/dq_doily_floord.skel",
                                         "ear_rule/ear_buy/dq_doily_floord.atlas", 1.2f);
        pointer_->setAnimation(0, "animation", true);
        pointer_->setPosition(357, -148);
        pointer_->setRotation(-30);
        holder->addChild(pointer_);
    }
    text_ = child<eng::ui::Text>(guide, getTableString(kText));
    return true;
}

void LayerVillaGuide::setTouchGate(std::function<bool()> isBlocked, std::function<void(bool)> setBlocked)
{
    // Each function is optional on its own: an empty one falls back to the map's gate.
    isBlocked_ = std::move(isBlocked);
    setBlocked_ = std::move(setBlocked);
}

VillaBase* LayerVillaGuide::villa() const
{
    // The map's villa comes first; otherwise a node named "VillaLayer" is sought under the popup's
    // parent. Null when neither is found, so callers must test the result.
    if (MapScene::instance && MapScene::instance->mapVilla())
        return MapScene::instance->mapVilla();
    return parent() ? dynamic_cast<VillaBase*>(parent()->seekByName("VillaLayer")) : nullptr;
}

void LayerVillaGuide::show(int page)
{
    // Other pages leave everything as it is, including the stored flag.
    if (page != 1)
        return;
    setUserBool("firstClearHouse", true);
    root_->setPosition(640, 350);
    if (pointer_)
        pointer_->setPosition(402, -265);
    // Starting and ending at frame 5 holds the panel there, and nextPage plays on from that same
    // frame.
    timeline_->play(5, 5, false);
    LangText::setLangStringById(text_, 237);
}

void LayerVillaGuide::onVillaGuideTap(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (event != eng::ui::TouchEvent::Ended || !sender)
        return;
    // Taps act while the map's input passes (the next page blocks it for 0.75 s), unless the
    // popup was given another gate.
    if (isBlocked_ ? isBlocked_() : (MapScene::instance && MapScene::instance->isTouchBlocked()))
        return;
    // A popup on its way out takes no more taps: a quick second tap would buy again.
    if (closing_)
        return;
    playSound("twostoryOnto_htt_zoo");
    switch (sender->tag())
    {
    case 17:
        buy();
        break;
    case 16:
        nextPage();
        break;
    case 2:
    case 3:
        close();
        break;
    default:
        break;
    }
}

void LayerVillaGuide::buy()
{
    const int stars = StarBalance::getTopStarNum();
    VillaBase* home = villa();
    if (!home)
    {
        ENG_LOGW("villa guide: no villa to buy for");
        return;
    }
    // Comes before the star test, so the villa's guide stops even when the stars fall short and
    // the popup stays open. With m_petIndex 2 the test asks for 3 * (2 + 1) = 9 stars; a negative
    // index counts as 0 and asks for 3.
    home->stopGuide();
    // The guide asks for three times the house's number of stars; the flight takes the piece's price.
    if (stars < 3 * (std::max(0, VillaBase::m_petIndex) + 1))
        return;
    // Sets closing_ before the purchase starts, so another tap cannot buy again. The popup itself
    // stays in the scene for a few seconds more.
    close();
    home->buyGuidedPiece();
}

void LayerVillaGuide::nextPage()
{
    setUserBool("firstClearHouse", true);
    root_->setPosition(640, 345);
    if (pointer_)
        pointer_->setPosition(400, -352);
    timeline_->play(5, 40, false);
    LangText::setLangStringById(text_, 238);

    if (VillaBase* home = villa())
        home->startGuide();
    // A copy, so the delayed callback does not depend on the popup's members.
    std::function<void(bool)> gate = setBlocked_;
    if (!gate && MapScene::instance)
        gate = [](bool blocked)
        {
            // Tested again at each call, because the map may be gone by the time the delay ends.
            if (MapScene::instance)
                MapScene::instance->setTouchBlocked(blocked);
        };
    if (gate)
    {
        // The map takes no input while the panel opens.
        gate(true);
        // The wait gets a node of its own, which removes itself afterwards. close keeps the popup
        // for about 4 s, longer than these 0.75 s, so the gate is opened again before the popup
        // leaves.
        eng::Node* timer = eng::Node::create();
        addChild(timer);
        timer->runAction(eng::seq(eng::delay(0.75f), eng::callFunc([gate] { gate(false); }), eng::removeSelf()));
    }
}

void LayerVillaGuide::close()
{
    if (!root_ || closing_)
        return;
    closing_ = true;
    timeline_->play(0, 0, false);
    // Waits 1/3 + 3.7 s, about 4.03 s, then posts the notification and only after that removes the
    // popup.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::delay(3.7f),
                       eng::callFunc([] { eng::Notifications::instance().post("check_show_layer"); }),
                       eng::removeSelf()));
}
