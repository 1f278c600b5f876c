/*
 * Supplies the shared building blocks of the pass screens, which a derived class calls while it
 * sets itself up. openLayout must come first, because the binding helpers look up their widgets
 * under root_ and playClose needs timeline_. Buttons wired here report to the derived class's
 * onButtonTouched.
 */
#include "src/passes/LayerPassScreen.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries both screens share.
constexpr int kDoneText = 4003;
constexpr int kCloseButton = 50;
constexpr int kHint = 4019;
constexpr int kList = 4020;

constexpr int kTagClose = 0;
} // namespace

void LayerPassScreen::openLayout()
{
    playSound("twostoryOnto_pla_unknown");
    root_ = loadCentredLayout(this, getTableString(layoutEntry_));
    root_->setName(rootName_);
    addPopupDim(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);
}

eng::Node* LayerPassScreen::bindProgressOrDone(int panelEntry, bool done)
{
    using eng::ui::child;
    // The panel and the done text are switched as opposites, and either may be absent from the
    // layout. The caller gets the panel even when it is hidden, or null when there is none.
    eng::Node* panel = child<eng::Node>(root_, getTableString(panelEntry));
    doneText_ = child<eng::ui::Text>(root_, getTableString(kDoneText));
    if (panel)
        panel->setVisible(!done);
    if (doneText_)
    {
        doneText_->setVisible(done);
        LangText::setLangStringById(doneText_, 141);
    }
    return panel;
}

eng::ui::Button* LayerPassScreen::wireButton(eng::Node* parent, int entry, int tag)
{
    // A missing button gives null, so callers must test the result before using it.
    auto* button = eng::ui::child<eng::ui::Button>(parent, getTableString(entry));
    if (button)
    {
        button->setTag(tag);
        button->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    }
    return button;
}

eng::ui::Button* LayerPassScreen::wireCloseButton()
{
    eng::ui::Button* close = wireButton(root_, kCloseButton, kTagClose);
    UiTheme::updateButtonCloseTheme(close);
    return close;
}

void LayerPassScreen::showTierProgress(eng::ui::Text* text, eng::ui::ProgressBar* bar, int levels)
{
    if (text)
        text->setText(std::to_string(levels) + "/10");
    // With 7 levels done the text reads 7/10 and the bar stands at 70 percent; the value is not
    // clamped here.
    if (bar)
        bar->setPercent(float(levels) / 10.0f * 100.0f);
}

void LayerPassScreen::bindHintAndList()
{
    using eng::ui::child;
    if (eng::Node* hint = child<eng::Node>(root_, getTableString(kHint)))
    {
        hint->setVisible(false);
        setLangStringFormat(child<eng::ui::Text>(hint, "Text"), 134, 2);
    }
    list_ = child<eng::ui::ScrollPanel>(root_, getTableString(kList));
    if (list_)
    {
        list_->setDirection(eng::ui::ScrollDirection::Horizontal);
        list_->setScrollBarVisible(false);
    }
}

void LayerPassScreen::playClose()
{
    // The flag is set here but not tested here, so a caller that can run twice must check it
    // first.
    closing_ = true;
    timeline_->play(80, 100, false);
    // The delay equals the 20 closing frames at 60 frames per second, so the layer goes once they
    // have played.
    runAction(
        eng::seq(eng::delay(1.0f / 3.0f),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
    playSound("twostoryOnto_thi_tall");
}

void LayerPassScreen::payInRewardPopup(eng::Node* host, const std::vector<Item>& items, int z)
{
    LayerRewardItems* popup = host ? LayerRewardItems::create() : nullptr;
    if (!popup)
    {
        // The direct payment returns at once, so that the items are not paid a second time through
        // a popup.
        for (const Item& entry : items)
            GameItemStore::addCount(entry.item, entry.count);
        return;
    }
    // The popup needs its items before show, since show is what pays them.
    for (const Item& entry : items)
        popup->addItem(entry.item, entry.count);
    host->addChild(popup, z);
    // Paid here, inside the claim's store batch.
    popup->show();
}
