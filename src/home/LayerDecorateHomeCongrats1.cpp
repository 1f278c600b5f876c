#include "src/home/LayerDecorateHomeCongrats1.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeCongrats2.h"
#include "src/home/LayerDecorateHomeEvent.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
} // namespace

LayerDecorateHomeCongrats1* LayerDecorateHomeCongrats1::create()
{
    return eng::makeObject<LayerDecorateHomeCongrats1>();
}

bool LayerDecorateHomeCongrats1::init()
{
    if (!Node::init())
        return false;
    D::PendingChain chain = D::pendingChain();
    if (chain.stage != D::ChainStage::Found)
    {
        ENG_LOGW("decorate home: found popup with no find owed; it shows a roll and pays nothing");
        chain = D::rollFind();
    }
    amount_ = chain.amount;
    double_ = doubledAtOpen_ = chain.doubled;
    paid_ = double_ ? 2 * amount_ : amount_;

    playSound("twostoryOnto_der_hamiltonian");
    const PopupParts parts = decorate_home::openPopup(this, 5605, kRootName, 0, 50, 220);
    timeline_ = parts.timeline;
    eng::Node* container = at(parts.root, 41);
    eng::Node* head = at(container, 1271);
    decorate_home::setTitle(at(head, 90), 12);
    LangText::setLangStringById(at<eng::ui::Text>(head, 111), 645);
    eng::Node* item = at(container, 1279);
    itemTimeline_ = eng::Ptr<eng::ui::Timeline>(eng::ui::LayoutLoader::loadTimeline(getTableString(5616)));
    if (itemTimeline_)
    {
        item->runAction(itemTimeline_.get());
        itemTimeline_->gotoFrameAndPause(0);
    }
    decorate_home::showCollectPicture(at<eng::Sprite>(item, 1280), D::m_index, D::getItemsFound());
    label_ = at<eng::ui::Text>(at(container, 1281), 1282);
    label_->setText("0");
    badge_ = at(container, 1283);
    badge_->setVisible(false);
    button_ = decorate_home::wireButton(container, 284, 1,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    button_->setEnabled(false);
    button_->setScale(0);
    LangText::setLangStringById(at<eng::ui::Text>(button_, 1285), 144);
    runAction(eng::seq(eng::delay(0.25f), eng::callFunc(
                                              [this]
                                              {
                                                  if (itemTimeline_)
                                                      itemTimeline_->play(5, 165, true);
                                                  playSound("twostoryOnto_glo_ski");
                                                  countUp(0);
                                              })));
    return true;
}

void LayerDecorateHomeCongrats1::countUp(int start)
{
    label_->setText(LangText::formatThousands(start));
    label_->setTag(0);
    std::vector<eng::Ptr<eng::Action>> steps;
    for (int b = 1; b <= 12; ++b)
    {
        steps.push_back(eng::delay(1.0f / 15.0f));
        steps.push_back(eng::callFunc([this, start] { step(start); }));
    }
    label_->runAction(eng::sequence(std::move(steps)));
}

void LayerDecorateHomeCongrats1::step(int start)
{
    const int b = label_->tag() + 1;
    label_->setTag(b);
    const int c = int(std::trunc(float(amount_) / 12.0f * float(b)));
    if (b < 12)
    {
        int d = c - (c % 100) + 10 * (b % 10) + 20;
        d = d - (d % 10) + (b % 10) + start;
        label_->setText(LangText::formatThousands(d));
        if (b == 6)
            addParticle(label_, "shape/someone/splitter/song_buy.plist", {0.5f, 0.5f},
                        {label_->contentSize().width / 2, 38}, 1.8f);
        return;
    }
    label_->setText(LangText::formatThousands(start + amount_));
    if (!double_)
    {
        button_->setEnabled(true);
        button_->runAction(eng::scaleTo(0.3f, 1.0f));
        return;
    }
    double_ = false;
    playDoubleBadge();
}

void LayerDecorateHomeCongrats1::playDoubleBadge()
{
    badge_->setScale(0.1f);
    badge_->setVisible(false);
    badge_->runAction(eng::seq(
        eng::delay(0.5f), eng::callFunc([] { playSound("twostoryOnto_par_table_level"); }), eng::show(),
        eng::scaleTo(0.233f, 1.1f), eng::delay(0.1f), eng::scaleTo(0.167f, 1.0f), eng::delay(0.833f),
        eng::jumpTo(0.75f, {23, -120}, 120, 1),
        eng::callFunc([this] { playCsbEffect(badge_->parent(), getTableString(5623), badge_->position(), 60, 0.0f); }),
        eng::delay(0.117f), eng::hide(), eng::delay(0.25f),
        eng::callFunc(
            [this]
            {
                playSound("twostoryOnto_glo_ski");
                countUp(amount_);
            })));
}

void LayerDecorateHomeCongrats1::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    button_->setEnabled(false);
    const int paid = D::payFind();
    if (eng::Node* host = parent(); host && paid > 0)
        NodeCoins::showPaidEffect(host, {float(UiTheme::layoutOffsetX()) + 640, 252}, D::kCoinTarget, paid);
    runAction(eng::seq(
        eng::delay(0.5f), closingFramesStep(timeline_.get(), 180, 204), eng::delay(0.4f), eng::hide(), eng::delay(0.1f),
        eng::callFunc(
            [this]
            { D::addPopupOnce(parent(), 5625, [] { return (eng::Node*)LayerDecorateHomeCongrats2::create(); }); }),
        eng::removeSelf()));
}
