#include "src/farm/FarmLayerView.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmBar.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kTextFile = "hit_farm.csv";
// String-table entries of the select.
constexpr int kLayout = 4152;
constexpr int kSide = 4153;
constexpr int kScroll = 4154;
constexpr int kChapterPrefix = 4155;
constexpr int kOpenMark = 4156;
constexpr int kNameLabel = 4157;
constexpr int kTip = 4158;
constexpr int kMarker = 4159;
constexpr int kCloseButton = 4160;
constexpr int kBackground = 4197;
} // namespace

FarmLayerView* FarmLayerView::create()
{
    return eng::makeObject<FarmLayerView>();
}

bool FarmLayerView::isLocked(int n) const
{
    return n >= 1 && n <= kButtons && locks_[n - 1] != nullptr && locks_[n - 1]->isVisible();
}

bool FarmLayerView::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root->setName("FarmLayerViewRoot");
    addChild(root);
    // No dimmed background behind the select: the farm map shows through.
    if (eng::Node* background = eng::ui::findChild(root, getTableString(kBackground)))
        background->removeFromParent();
    root->setBackgroundRemoved(true);
    timeline_ = root->runTimeline();
    timeline_->play(0, 30, false);

    side_ = child<eng::Node>(root, getTableString(kSide));
    side_->setPositionX(float(UiTheme::layoutOffsetX()) - 80.0f);
    sideTimeline_ = eng::ui::Timeline::create();
    side_->runAction(sideTimeline_.get());
    sideTimeline_->play(0, 65, false);

    auto wire = [this](eng::ui::Button* button, int tag)
    {
        if (button == nullptr)
            return;
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    };
    close_ = child<eng::ui::Button>(side_, getTableString(kCloseButton));
    wire(close_, 0);

    // Only chapters that exist and are open count as viewed or current.
    const int current = std::clamp(FarmMapLayer::getCurrentChapter(), 0, FarmMapLayer::kChapterCount - 1);
    const int viewed = std::clamp(FarmMapLayer::m_index, 0, current);
    auto* scroll = child<eng::ui::ScrollPanel>(side_, getTableString(kScroll));
    if (scroll != nullptr)
    {
        scroll->setScrollBarWidth(0);
        scroll->setInnerPosition({viewed < 3 ? 0.0f : viewed == 3 ? -240.0f : -340.0f, 0.0f});
        scrollContent_ = eng::ui::lookupParent(scroll);
    }
    eng::Node* holder = scroll != nullptr ? static_cast<eng::Node*>(scroll) : side_;
    for (int n = 1; n <= kButtons; ++n)
    {
        eng::ui::Button* button = child<eng::ui::Button>(holder, getTableString(kChapterPrefix) + std::to_string(n));
        buttons_[n - 1] = button;
        wire(button, n);
        LangText::setLangString(child<eng::ui::Text>(button, getTableString(kNameLabel)),
                                LangText::getString(kTextFile, n - 1 + 82));
        const int i = n - 1;
        const bool locked = i != viewed && i > current;
        openMarks_[i] = child<eng::Node>(button, getTableString(kOpenMark));
        locks_[i] = child<eng::Node>(button, "Lock");
        openMarks_[i]->setVisible(!locked);
        locks_[i]->setVisible(locked);
    }
    tip_ = child<eng::Node>(holder, getTableString(kTip));
    tipText_ = child<eng::ui::Text>(tip_, "Text");
    tipTimeline_ = eng::ui::Timeline::create();
    tip_->runAction(tipTimeline_.get());
    tipTimeline_->gotoFrameAndPause(0);
    marker_ = child<eng::Node>(holder, getTableString(kMarker));
    markerTimeline_ = eng::ui::Timeline::create();
    marker_->runAction(markerTimeline_.get());
    markerTimeline_->play(0, 80, true);
    // Placed by the code from here on, so the marker stays out of the buttons' flow; onEnter puts
    // it where the player sees the button.
    viewed_ = viewed;
    if (buttons_[viewed] != nullptr)
        marker_->setPosition(buttons_[viewed]->position());

    eng::ui::Button* target = buttons_[current];
    runAction(eng::seq(eng::delay(1.0833f), eng::callFunc(
                                                [this, viewed, target]
                                                {
                                                    if (bOpenNewMap && viewed <= 3 && target != nullptr)
                                                        marker_->runAction(
                                                            eng::jumpTo(0.8f, target->position(), 120, 1));
                                                    bOpenNewMap = false;
                                                })));
    return true;
}

void FarmLayerView::onEnter()
{
    Node::onEnter();
    if (buttons_[viewed_] != nullptr)
        marker_->setPosition(buttons_[viewed_]->position());
}

void FarmLayerView::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (sender == nullptr || closing_)
        return;
    pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    eng::Node* scene = parent();
    if (scene != nullptr)
        if (auto* bar = dynamic_cast<NodeFarmBar*>(scene->seekByName("NodeFarmBar")))
            bar->updateView();
    const int n = sender->tag();
    if (n == 0)
    {
        playSound("twostoryOnto_thi_tall");
        if (close_ != nullptr)
            close_->setEnabled(false);
        close();
        return;
    }
    if (n < 1 || n > kButtons)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (isLocked(n))
    {
        tip_->setPosition(sender->position() + eng::Vec2{0, 30});
        tipTimeline_->play(0, 120, false);
        if (tipText_ != nullptr)
            LangText::setLangString(tipText_, LangText::getString(kTextFile, n == kButtons ? 81 : 80));
        return;
    }
    if (openMarks_[n - 1] != nullptr && openMarks_[n - 1]->isVisible())
    {
        const int old = FarmMapLayer::m_index;
        const int current = std::clamp(FarmMapLayer::getCurrentChapter(), 0, FarmMapLayer::kChapterCount - 1);
        FarmMapLayer::m_index = std::clamp(n - 1, 0, current);
        if (auto* map = scene != nullptr ? dynamic_cast<FarmMapLayer*>(scene->childByName("FarmMapLayer")) : nullptr)
        {
            map->initChapter(true, old);
            map->updateBuildPanel(false);
            map->setFocusToChapterEnd(-1);
        }
    }
    close();
}

void FarmLayerView::close()
{
    closing_ = true;
    sideTimeline_->play(0, 65, false);
    timeline_->play(80, 110, false);
    runAction(eng::seq(eng::delay(1.0833f), eng::removeSelf()));
}
