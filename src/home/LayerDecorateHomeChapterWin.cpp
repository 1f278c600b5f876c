#include "src/home/LayerDecorateHomeChapterWin.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/EventPopup.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateHomeRewards.h"
#include "src/home/LayerDecorateHomeRoomComplete.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;
} // namespace

bool LayerDecorateHomeChapterWin::bCongratsWin = false;

LayerDecorateHomeChapterWin* LayerDecorateHomeChapterWin::create()
{
    return eng::makeObject<LayerDecorateHomeChapterWin>();
}

bool LayerDecorateHomeChapterWin::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_sti_safety");
    bCongratsWin = false;
    const D::PendingChain chain = D::pendingChain();
    room_ = chain.stage == D::ChainStage::Chapter ? chain.room : D::m_index;
    chapter_ = chain.stage == D::ChainStage::Chapter ? chain.chapter : D::config(D::kChapterSlot) - 1;
    const int g = chapter_ + 1;
    const PopupParts parts = decorate_home::openPopup(this, 5683, kRootName, 0, 20, 220);
    timeline_ = parts.timeline;
    eng::Node* container = at(parts.root, 41);
    eng::Node* head = at(container, 1271);
    LangText::setLangStringById(at<eng::ui::Text>(head, 152), 646);
    auto* next = at<eng::ui::Text>(head, 153);
    LangText::setLangString(next, getStringById(647) + " " + std::to_string(g + 1));
    const bool lastChapter = room_ >= 0 && room_ < D::kRooms && g >= D::kChapterCount[room_];
    next->setVisible(!lastChapter);
    decorate_home::setTitle(at(head, 1272), 12);
    const std::vector<Item> items = D::chapterRewards(room_, chapter_);
    for (int i = 0; i < 4; ++i)
    {
        slots_[size_t(i)] = atN(at(container, 57), 103, i + 1);
        if (size_t(i) < items.size())
            decorate_home::fillSlot(slots_[size_t(i)], items[size_t(i)].item, items[size_t(i)].count, 18, 1.2f);
    }
    button_ = decorate_home::wireButton(container, 284, 0,
                                        [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangStringById(at<eng::ui::Text>(button_, 1285), 144);
    button_->setEnabled(false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([this] { button_->setEnabled(true); })));
    return true;
}

void LayerDecorateHomeChapterWin::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    const bool owed = D::pendingChain().stage == D::ChainStage::Chapter;
    const std::vector<Item> paid = D::payChapter();
    if (!owed)
        ENG_LOGW("decorate home: chapter reward collected with nothing owed; nothing paid");
    std::vector<eng::Vec2> from;
    for (eng::Node* slot : slots_)
        from.push_back(slot->toWorld({0, 0}));
    decorate_home::flyPaid(parent(), paid, from, 0.2f);
    const bool last = room_ >= 0 && room_ < D::kRooms && chapter_ == D::kChapterCount[room_] - 1;
    runAction(eng::seq(eng::delay(0.8f), closingFramesStep(timeline_.get()), eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this, last]
                           {
                               if (!last)
                               {
                                   bCongratsWin = true;
                                   D::addPopupOnce(parent(), LayerDecorateHomeRewards::kNameEntry,
                                                   [] { return (eng::Node*)LayerDecorateHomeRewards::create(); });
                               }
                               else
                                   D::addPopupOnce(parent(), LayerDecorateHomeRoomComplete::kNameEntry,
                                                   [] { return (eng::Node*)LayerDecorateHomeRoomComplete::create(); });
                           }),
                       eng::removeSelf()));
}
