/*
 * Builds the bubble from a layout, parks its timeline on frame 0 and plays frames 1 to 300 for
 * each text shown.
 */
#include "src/merge/ItemMergeTipsBubble.h"

#include "src/core/LangText.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

ItemMergeTipsBubble* ItemMergeTipsBubble::create()
{
    return eng::makeObject<ItemMergeTipsBubble>();
}

bool ItemMergeTipsBubble::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(7011));
    addChild(layout);
    timeline_ = layout->runTimeline();
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    text_ = eng::ui::child<eng::ui::Text>(merge_ui::at<eng::Node>(layout, 710), "Text");
    return true;
}

void ItemMergeTipsBubble::showCall(const std::string& text)
{
    // Text and timeline are tested separately, so a layout that lacks one still uses the other.
    if (text_ != nullptr)
    {
        std::string wrapped = text;
        LangText::setLangStringWrapped(text_, wrapped, 2);
    }
    if (timeline_)
        timeline_->play(1, 300, false);
}
