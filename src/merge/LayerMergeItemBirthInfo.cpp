/*
 * Draws one popup from constant tables indexed by box type and level. setType and a tap on a tab
 * both only store the selection and call updateView, which redraws the title, the tabs and the
 * cells from type_ and level_. contents and levelCount read the same tables without needing a
 * popup, so the number of tabs follows from the number of table rows.
 */
#include "src/merge/LayerMergeItemBirthInfo.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using merge_ui::at;
using Entry = LayerMergeItemBirthInfo::Entry;

namespace
{
// Row index is the box level minus one, and each entry is item type, item level, share. Shares in
// a row need not add up to 100: the first row here gives 33 * 3 = 99, and the seven entries of
// kMixedLevel2 give 14 * 7 = 98.
const std::vector<std::vector<Entry>> kPiggy = {
    {{22, 1, 33}, {22, 2, 33}, {22, 3, 33}},
    {{22, 1, 25}, {22, 2, 25}, {22, 3, 25}, {22, 4, 25}},
    {{22, 2, 25}, {22, 3, 25}, {22, 4, 25}, {22, 5, 25}},
    {{22, 3, 25}, {22, 4, 25}, {22, 5, 25}, {22, 6, 25}},
};
const std::vector<std::vector<Entry>> kWildChest = {
    {{23, 1, 40}, {23, 2, 40}, {24, 1, 20}},
    {{23, 2, 25}, {23, 3, 25}, {24, 1, 25}, {24, 2, 25}},
    {{23, 2, 20}, {23, 3, 20}, {24, 2, 20}, {24, 3, 20}, {25, 3, 20}},
};
// Has to stay above kMixedBag, which copies it twice: objects in one source file are built in
// order of definition, so a later one would be copied before it exists.
const std::vector<Entry> kMixedLevel2 = {{29, 1, 14}, {11, 1, 14}, {11, 2, 14}, {12, 1, 14},
                                         {12, 2, 14}, {22, 2, 14}, {22, 3, 14}};
const std::vector<std::vector<Entry>> kMixedBag = {
    {{29, 1, 20}, {11, 1, 20}, {12, 1, 20}, {22, 1, 20}, {22, 2, 20}},
    kMixedLevel2,
    kMixedLevel2,
};

// Any type other than 27 and 28 falls to the coins table, so levelCount answers 4 for it; contents
// checks the type itself.
const std::vector<std::vector<Entry>>& tableOf(int type)
{
    return type == 27 ? kWildChest : type == 28 ? kMixedBag : kPiggy;
}

const char* const kFolder = "configuration/undersea/InformationBirth/";
} // namespace

std::vector<Entry> LayerMergeItemBirthInfo::contents(int type, int level)
{
    if (type < 26 || type > 28)
        return {};
    const auto& table = tableOf(type);
    // Levels count from 1: level 3 of type 27 reads row 2, while level 4 is past its three rows
    // and gives an empty list.
    return level >= 1 && level <= int(table.size()) ? table[size_t(level - 1)] : std::vector<Entry>{};
}

int LayerMergeItemBirthInfo::levelCount(int type)
{
    return int(tableOf(type).size());
}

LayerMergeItemBirthInfo* LayerMergeItemBirthInfo::create()
{
    return eng::makeObject<LayerMergeItemBirthInfo>();
}

bool LayerMergeItemBirthInfo::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6244), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    panel_ = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* closeButton = at<eng::ui::Button>(panel_, 50);
    // Close is wired with 0 and the tabs with 1 to 4, the tags by which onButton tells them apart.
    farm_popup::wire(closeButton, 0, handler);
    UiTheme::updateButtonCloseTheme(closeButton);
    cells_ = at<eng::Node>(panel_, 6253);
    tabs_ = at<eng::Node>(panel_, 1827);
    for (int j = 1; j <= 4; ++j)
        farm_popup::wire(at<eng::ui::Button>(tab(j), 10), j, handler);
    return true;
}

eng::Node* LayerMergeItemBirthInfo::tab(int j) const
{
    // The layout numbers its tabs from 0, so tab 1 has the suffix 0; the cells below use their
    // index as it is.
    return eng::ui::child<eng::Node>(tabs_, getTableString(102) + std::to_string(j - 1));
}

eng::Node* LayerMergeItemBirthInfo::cell(int i) const
{
    return eng::ui::child<eng::Node>(cells_, getTableString(1229) + std::to_string(i));
}

void LayerMergeItemBirthInfo::setType(int type, int level)
{
    type_ = type;
    level_ = level;
    updateView();
}

void LayerMergeItemBirthInfo::updateView()
{
    // The title is a picture in English and a text in other languages; both are set, and just one
    // is visible.
    const bool english = LangText::getLanguageIndex() == 0;
    const int titleText = type_ == 27 ? 31 : type_ == 28 ? 32 : 30;
    const char* titlePicture = type_ == 27   ? "title_wildchest.png"
                               : type_ == 28 ? "title_mixedbag.png"
                                             : "title_piggy.png";
    eng::ui::Text* title = at<eng::ui::Text>(panel_, 89);
    LangText::setLangString(title, LangText::getString("hit_merge.csv", titleText));
    if (title != nullptr)
        title->setVisible(!english);
    if (auto* picture = at<eng::Sprite>(panel_, 90))
    {
        picture->setFrame(std::string(kFolder) + titlePicture);
        picture->setVisible(english);
    }
    const int k = levelCount(type_);
    // Set for both counts, so going from a three-level box to the coins box takes the shift back.
    if (tabs_ != nullptr)
        tabs_->setPositionX(k == 3 ? 100.0f : 0.0f);
    for (int j = 1; j <= 4; ++j)
    {
        eng::Node* t = tab(j);
        if (t == nullptr)
            continue;
        t->setVisible(j <= k);
        const bool selected = j == level_;
        if (auto* arrow = at<eng::Sprite>(t, 720))
        {
            arrow->setFrame(std::string(kFolder) + (selected ? "arrow_select.png" : "arrow.png"));
            // An arrow leads to the next tab, so the last visible one has none: with three levels,
            // tabs 1 and 2 show it.
            arrow->setVisible(j < k);
        }
        if (auto* background = at<eng::Sprite>(t, 2759))
            background->setFrame(std::string(kFolder) + (selected ? "select.png" : "unselect.png"));
        if (auto* icon = at<eng::Sprite>(t, 641))
        {
            icon->setScale(selected ? 0.75f : 0.65f);
            // A hidden tab has no level behind it, so no icon is asked for.
            if (j <= k)
                icon->setFrame(NodeMergeItem::getIconPath(type_, j));
        }
    }
    // Outside 1 to 4 no tab is selected and the cells keep what they showed before. Level 4 of a
    // three-level box does pass, and its empty list hides every cell.
    if (level_ < 1 || level_ > 4)
        return;
    const std::vector<Entry> entries = contents(type_, level_);
    // Seven cells are enough for the longest row, kMixedLevel2; an eighth entry in a table would
    // not be shown.
    for (int i = 0; i < 7; ++i)
    {
        eng::Node* c = cell(i);
        if (c == nullptr)
            continue;
        c->setVisible(i < int(entries.size()));
        if (i >= int(entries.size()))
            continue;
        const Entry& e = entries[size_t(i)];
        if (auto* icon = at<eng::Sprite>(c, 641))
            icon->setFrame(NodeMergeItem::getIconPath(e.type, e.level));
        LangText::setLangString(eng::ui::child<eng::ui::Text>(c, "Text"),
                                LayerMergeItemInfo::getChainTitle(e.type) + " lv." + std::to_string(e.level));
    }
}

void LayerMergeItemBirthInfo::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag >= 1 && tag <= 4)
    {
        playSound("twostoryOnto_htt_zoo");
        // Tapping the tab already selected just redraws the same view.
        level_ = tag;
        updateView();
        return;
    }
    if (tag != 0)
        return;
    // From here on the tabs are dead too, so the view cannot change while the popup closes.
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}
