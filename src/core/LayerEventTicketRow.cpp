/*
 * Banks the won level's tickets into an event and animates its progress bar from the old share to
 * the new one. All event data is reached through spec_, so the same code serves each event. The
 * order in init matters: the old progress is read and shown, then the tickets are added, then the
 * new progress is read for the animation.
 */
#include "src/core/LayerEventTicketRow.h"

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace
{
// Drops the fraction: 2.9 becomes "2".
std::string whole(float v)
{
    return std::to_string(int(v));
}
} // namespace

float LayerEventTicketRow::percentNow() const
{
    float runs = 0, progress = 0, cost = 0;
    spec_.plays(runs, progress, cost);
    // A cost of 0 or less counts as 1, which avoids dividing by zero; progress 3 of 12 gives 25.
    return progress / (cost > 0 ? cost : 1.0f) * 100.0f;
}

void LayerEventTicketRow::showTexts()
{
    float runs = 0, progress = 0, cost = 0;
    spec_.plays(runs, progress, cost);
    badge_->setVisible(spec_.canPlay());
    runs_->setText(whole(runs));
    progress_->setText(whole(progress) + "/" + whole(cost > 0 ? cost : 1.0f));
}

bool LayerEventTicketRow::init()
{
    using eng::ui::child;
    // These four pointers are used without further tests, so a spec lacking one fails here;
    // credited may be null.
    if (!Node::init() || !spec_.plays || !spec_.addTickets || !spec_.canPlay || !spec_.levelCount)
        return false;
    // The won screen places the row: the layout is not shifted.
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(spec_.layoutEntry));
    root->setName(spec_.rootName);
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 275, false);
    const bool byEntry = spec_.groupEntry != 0;
    eng::Node* group = byEntry ? child<eng::Node>(root, getTableString(spec_.groupEntry)) : root;
    const auto name = [byEntry](int entry, const char* plain)
    { return byEntry ? getTableString(entry) : std::string(plain); };
    LangText::setLangString(child<eng::ui::Text>(group, name(spec_.titleEntry, "title")),
                            spec_.textFile ? LangText::getString(spec_.textFile, spec_.titleText)
                                           : LangText::getStringById(spec_.titleText));
    progress_ = child<eng::ui::Text>(group, name(spec_.progressEntry, "progress"));
    bar_ = child<eng::ui::ProgressBar>(group, name(spec_.barEntry, "bar"));
    badge_ = child<eng::Node>(group, name(spec_.badgeEntry, "badge"));
    runs_ = child<eng::ui::Text>(badge_, "Text");
    marker_ = byEntry ? child<eng::Node>(child<eng::Node>(group, name(spec_.markerHolderEntry, "")),
                                         name(spec_.markerEntry, ""))
                      : child<eng::Node>(root, "marker");

    // Shows the state before banking; the texts change only when the animation calls done.
    showTexts();
    before_ = spec_.startsEmpty ? 0.0f : percentNow();
    bar_->setPercent(before_);
    // At 50 percent the marker stands at 111, half its travel.
    marker_->setPositionX(before_ / 100.0f * kMarkerTravel);

    // The level's tickets join the event's with the won screen's other gains.
    banked_ = spec_.credited && *spec_.credited ? 0 : std::max(*spec_.levelCount, 0);
    // Adds 0 when the tickets were already credited, or when the count is negative.
    spec_.addTickets(banked_);
    if (spec_.credited)
        *spec_.credited = true;
    after_ = percentNow();

    RowProgress run;
    run.bar = bar_;
    run.marker = marker_;
    run.width = kMarkerTravel;
    run.from = before_;
    run.to = after_;
    run.delay = 0.5f;
    run.done = [this] { showTexts(); };
    // A lower share afterwards means a run was completed. From 75 to 50 the bar fills in 0.25 s,
    // then runs from empty to 50 in 0.5 s: one second per full bar.
    if (after_ < before_)
    {
        run.wrap = true;
        run.firstSeconds = (100.0f - before_) / 100.0f;
        run.secondSeconds = after_ / 100.0f;
    }
    playRowProgress(this, std::move(run));
    return true;
}
