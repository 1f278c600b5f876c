#pragma once
// The villa: the star balance of the whole game, the five houses bought piece by piece with
// stars, and the layer that the main map shows as its background while the villa is on: the
// room of the current house with its pieces, the marker of the next piece and its purchase panel,
// room panning, the star flight of a purchase with the piece's reveal, the completion of a house,
// and a pet that idles, speaks, dances on a tap and can be dragged to a saved place.

#include "src/core/VillaBase.h"

#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng
{
class Skeleton;
class Sprite;
namespace ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class VillaLayer : public eng::Node, public VillaBase
{
public:
    /// The villa is the map's background.
    static bool isShow;
    /// Tests and the host's `villa on` only: initVillaData stores 2 under "test_villa" in place
    /// of 3, so the villa is shown. Players never have it set.
    static bool switchedOnForTests;

    /// Stars one piece of the current house costs: min(house, 2) + 1.
    static int getStarCost();

    /// The start-up defaults and the variant switch, run once by the main map before it chooses
    /// between the villa and the farm: house 0 unlocked, no red dot, the current house (the one
    /// asked for by the houses popup when it is unlocked, else the newest), and `isShow`.
    static void initVillaData();
    /// The villa guide is due: the villa is shown, more than 2 stars are on hand and
    /// "firstClearHouse" is not set.
    static bool shouldShowGuide();

    // The villa's keys.
    static std::string unlockKey(int house);
    static std::string completeKey(int house);
    static std::string petXKey(int house);
    static std::string petYKey(int house);
    /// Pieces bought in a house as stored, read within 0..its piece count.
    static int boughtCount(int house);
    /// "maxPetIndex" read within 0..4.
    static int newestHouse();

    static VillaLayer* create();
    ~VillaLayer() override;
    bool init() override;
    const char* typeName() const override { return "VillaLayer"; }

    /// Shows the layer and sets the tip bubble's text.
    void show();
    /// Takes the current house's piece price from the balance and flies that many stars from the
    /// map's star counter to the marker, then reveals the piece bought last, moves the marker and
    /// the pet on and checks whether the house is complete. The bought count is stored by the
    /// caller first.
    void showStarFly();

    // Touches the main scene forwards while the villa is shown; each does nothing otherwise. A
    // touch that starts on the pet drags it; any other pans the room.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void savePetPosition(const eng::Touch& touch);

    /// The one touch handler of the pieces, extras, marker, panel buttons, background and pet.
    void onPieceTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void onPiecePressed(int tag);
    /// Releases of the widget of `tag`: the purchase path.
    void onPieceReleased(int tag);
    void onPieceCancelled(int tag);
    /// The pet's idle timer; it replays the idle animations after 16.833 s.
    void tickPetIdle(float dt);

    /// Shows the marker and places the panel at the spot of the next piece.
    void placeNextPieceMarker();
    /// Places the pet (the spot of the step on the first call, else its stored place) and pans the
    /// room to the step's position: at once in mode 1, over 0.5 s in mode 2.
    void placePetAndRoom(int mode);
    /// Pops a piece in after `delay`: the large form for decorations at scale 1, else for pieces
    /// at scale 1.428.
    void popInPiece(eng::Node* piece, float delay, bool large);
    void jumpPiece(eng::Node* piece);
    void setPieceTint(eng::Node* piece, bool pressed);
    void playPetIdle();
    /// The pet says one of its 22 lines, unless it is still speaking.
    void showPetSpeech(int type);
    /// The panel's label shows the name of the next piece.
    void showNextPieceName();
    /// Opens the houses popup on this layer's parent, once.
    void openVillaView();

    // What the villa guide and tests reach.
    void startGuide() override;
    void stopGuide() override;
    void buyGuidedPiece() override;
    /// The purchase panel's timeline.
    eng::ui::Timeline* timeline() const { return panelTimeline_.get(); }
    /// The marker's inner node: the next piece's picture, which a tap opens the panel on.
    eng::Node* animatedNode() const { return markerInner_; }
    /// The label with the next piece's name.
    eng::ui::Text* textLabel() const { return nameLabel_; }
    /// The pieces bought in the current house.
    int furnitureCount = 0;
    /// Set while the purchase panel is open.
    uint8_t guideFlag = 0;

    int house() const { return house_; }
    int pieceCount() const { return count_; }
    eng::Node* room() const { return room_; }
    eng::Node* marker() const { return marker_; }
    eng::Node* panel() const { return panel_; }
    eng::ui::Button* piece(int i) const;
    eng::ui::Button* pet() const { return pet_; }
    eng::ui::Timeline* tipTimeline() const { return tipTimeline_.get(); }
    bool isPetBusy() const { return petBusy_; }

private:
    void buildRoom(eng::ui::LayoutRoot* layout);
    void buildPanel();
    void buildPet();
    void wire(eng::ui::Widget* widget, int tag);
    /// Puts a placeholder the layout lacks at the marker's spot of `piece`, moved by `offset`;
    /// false for a node the layout has.
    bool placeLikeItsPiece(eng::Node* node, int piece, eng::Vec2 offset);
    void applyVisibility();
    void openPanel();
    void closePanel();
    void buy();
    void revealBought(int n);
    void checkCompletion(int n);
    eng::Node* extraByTag(int tag) const;
    /// The pet's drag box of the house, room coordinates.
    eng::Vec2 clampPet(eng::Vec2 p) const;
    eng::Vec2 clampRoom(eng::Vec2 p) const;
    void setBlocked(bool blocked);

    int house_ = 0;
    int count_ = 0;
    eng::ui::LayoutRoot* layout_ = nullptr;
    eng::Node* room_ = nullptr;
    eng::ui::Widget* background_ = nullptr;
    std::vector<eng::ui::Button*> pieces_;
    struct ExtraNode
    {
        eng::Node* node;
        int tag;
        bool always;
    };
    std::vector<ExtraNode> extras_;
    /// House 0's decorations inside pieces 7 and 23.
    std::vector<std::pair<int, eng::Node*>> decorations_;
    eng::Node* marker_ = nullptr;
    eng::Node* markerInner_ = nullptr;
    eng::Node* markerGuides_ = nullptr;
    eng::Ptr<eng::ui::Timeline> markerTimeline_;
    eng::Skeleton* finger_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Ptr<eng::ui::Timeline> panelTimeline_;
    eng::ui::Text* nameLabel_ = nullptr;
    eng::ui::Text* priceLabel_ = nullptr;
    eng::ui::LayoutRoot* tip_ = nullptr;
    eng::Ptr<eng::ui::Timeline> tipTimeline_;
    eng::ui::Text* tipLabel_ = nullptr;
    eng::ui::Button* pet_ = nullptr;
    eng::Skeleton* petSkeleton_ = nullptr;
    eng::ui::LayoutRoot* speech_ = nullptr;
    eng::Ptr<eng::ui::Timeline> speechTimeline_;
    eng::ui::Text* speechLabel_ = nullptr;
    std::vector<eng::Sprite*> stars_;

    bool petBusy_ = false;
    bool dragging_ = false;
    bool speechBusy_ = false;
    bool firstPlacement_ = true;
    bool firstArrival_ = true;
    float idleTimer_ = 0;
    float idleThreshold_ = 16.833f;
};
