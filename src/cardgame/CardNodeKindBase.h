#pragma once
// The shared part of the special card kinds: building a kind's look from its layout with the
// theme's image set, writing the kind's fixed code into its record, and the shaking and fading
// removal that the obstacle kinds share.

#include "src/cardgame/CardNode.h"

#include <string>

/// The image sets of the special kinds' backs (and some faces), by card theme.
enum class CardImageSet
{
    None,
    StandardBack,
    Add,
    Wild,
};

class CardNodeKindBase : public CardNode
{
public:
    /// The kind code the member writes into its record; kNoFixedKind keeps the record's.
    static constexpr int kNoFixedKind = -1;
    virtual int fixedKind() const { return kNoFixedKind; }
    /// Takes the record at creation: writes the fixed kind (the dice card also draws its number).
    virtual void takeRecord(CardData& record);

    /// The image of a set for a card theme; empty for CardImageSet::None.
    static std::string setImage(CardImageSet set, int theme);
    /// The card timeline of the look; null before buildView.
    eng::ui::Timeline* cardTimeline() const { return timeline_; }

protected:
    /// Loads the layout of a string-table entry, shows startFrame and sets the back (and the face
    /// when faceToo) to the theme's image of the set.
    void buildMember(int layoutEntry, CardImageSet set, bool faceToo, int startFrame = 0);
    /// The card's record in the table's model to change; null when the node is not bound.
    TableCard* card();
    /// Plays frames of the card timeline.
    void playFrames(int from, int to, bool loop);

    /// Shaking removal, first step: in 0.5 s the card scales to 1.3, moves to its parent's origin
    /// and turns upright; then the blinking and shaking parts (either may be null) and the face
    /// start their endless motions.
    void shakeAway(eng::Node* blink, eng::Node* shake);
    /// Fading removal: the face stops shaking, fades out in 0.5 s and goes; with removeCard the
    /// card node leaves its parent at the end of the fade too.
    void fadeFace(bool removeCard);
    bool isShaking() const { return jitter_ != nullptr; }

private:
    void startShaking(eng::Node* blink, eng::Node* shake);

    eng::Node* jitter_ = nullptr;
    eng::Vec2 faceHome_;
    bool fading_ = false;
};
