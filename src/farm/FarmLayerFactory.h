#pragma once
// The production screen of one factory: the player drags one of its three products into the
// production queue (paying its cost in farm cash), watches the head of the queue count down,
// finishes it at once for farm cash, opens further queue positions and collects the finished
// products of the six-position tray into the barn. The head is timed from the moment it starts on
// this screen. Finishing takes the head into the tray after its short animation; a screen that
// leaves before that moves it as it leaves, so a paid finish is never lost.

#include "src/farm/FarmData.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>
#include <string_view>

namespace eng
{
class TouchListener;
struct Touch;
namespace ui
{
class Button;
class Image;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class FarmLayerFactory : public eng::Node
{
public:
    /// The factory the next factory screen shows; the opener sets it before create().
    static inline FarmFactoryType factoryType = FarmFactoryType(0);
    /// 1 while a factory screen is open: the factories list then leaves production to it.
    static inline int isShow = 0;
    /// The band of the screen (design y) a dragged product is dropped into the queue over.
    static constexpr float kBandLow = 250.0f, kBandHigh = 580.0f;
    /// Points a touch moves before it drags.
    static constexpr float kDragDistance = 100.0f;

    /// The node name the screen is opened and found under.
    static std::string nodeName();

    static FarmLayerFactory* create();
    bool init() override;
    ~FarmLayerFactory() override;
    const char* typeName() const override { return "FarmLayerFactory"; }

    void updateView();
    /// The one-second tick: the head's progress, and its finish once its time is up.
    void updateProgress();
    /// Farm guide steps 6 and 7 on the guide finger.
    void showFactoryGuide();
    /// The farm guide's step this screen is at, when its state is there: 5 the products, 7 the
    /// finish-now button while the head is timed, 8 a finished product in the tray, 9 the orders
    /// button once a product is in the barn.
    void showNextGuide();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    // The actions the buttons and the drag lead to, by position.
    /// Drops product slot j (0..2) of this factory into the first free queue position.
    void dropProduct(int j);
    void finishNow();
    void openQueueSlot(int k);
    void collect(int k);
    void close();

    /// The finish-now price at a moment: max(1, (1 - elapsed / time) x cost), truncated.
    static int finishPrice(FarmProductType head, int elapsed);

    bool isProducing() const { return producing_; }
    bool isFinishing() const { return finish_ != Finish::None; }
    eng::ui::Image* productIcon(int j) const { return products_[size_t(j)]; }
    eng::ui::Button* buyButton(int k) const { return queue_[size_t(k)].buy; }
    eng::ui::ProgressBar* progressBar() const { return bar_; }
    eng::ui::Text* timeLabel() const { return time_; }
    eng::ui::Text* priceLabel() const { return price_; }
    eng::ui::Text* idleLabel() const { return idleText_; }
    eng::Node* guideFinger() const { return finger_; }
    eng::ui::Button* ordersButton() const { return ordersButton_; }

private:
    enum class Finish
    {
        None,
        AwaitMove,    // the head waits to go into the tray
        AwaitRestart, // the queue waits to move up and start its next head
    };
    struct QueueSlot
    {
        eng::Node* node = nullptr;
        eng::ui::Image* icon = nullptr;
        eng::Node* lock = nullptr;
        eng::ui::Button* buy = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
    };
    struct TraySlot
    {
        eng::ui::Button* button = nullptr;
        eng::ui::Image* icon = nullptr;
    };

    /// The product slot whose icon holds the world point, or -1 (none, or closing).
    int productAt(eng::Vec2 world) const;
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void hideDrag();
    void updateTray();
    /// Starts the head when the tray has room and the screen is not producing; true when it did.
    bool startProduction();
    void runFinish();
    /// The finish's model steps that are due, at their moments or all at once as the screen leaves.
    void finishMove();
    void finishRestart();
    void restartTick();

    FarmFactoryType f_ = FarmFactoryType(0);
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Image*, FarmData::kProductsPerFactory> products_{};
    std::array<QueueSlot, FarmData::kQueueSize> queue_{};
    std::array<TraySlot, FarmData::kOutputSize> tray_{};
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* bubbleName_ = nullptr;
    eng::ui::Text* bubbleInfo_ = nullptr;
    eng::ui::Image* dragIcon_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* time_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    eng::Node* idle_ = nullptr;
    eng::ui::Text* idleText_ = nullptr;
    eng::Node* finger_ = nullptr;
    eng::Node* barnButton_ = nullptr;
    eng::Node* ordersMark_ = nullptr;
    eng::ui::Button* finishButton_ = nullptr;
    eng::ui::Button* ordersButton_ = nullptr;
    eng::Ptr<eng::TouchListener> listener_;
    int dragSlot_ = -1;
    float moved_ = 0;
    bool dragging_ = false;
    bool producing_ = false;
    bool closing_ = false;
    Finish finish_ = Finish::None;
};
