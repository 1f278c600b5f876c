#pragma once
// The offer shown when the player taps the give-up button: a rewarded video for extra stock
// cards, five once a day, else three once per level. Closing it goes on to the quit popups; the
// level scene adds the cards when the video was watched and closes the offer.

#include "src/cardgame/LayerLevelPopup.h"

class LayerAddFiveByVideo : public LayerLevelPopup
{
public:
    /// The day of the year the five-card offer was last shown (-1 never). Only the day is kept, so
    /// the same calendar day of a later year counts as that day.
    static constexpr const char* kDayKey = "add_five_v_d";
    static constexpr ThemedLayouts kLayouts = {
        "twostoryOnto_comp_console.csb", "macro/plus_variable.csb", "festival/moth_cotton.csb",   "spirit/moth_tb.csb",
        "break/spli_steiner.csb",        "rough/each_stick.csb",    "careless/each_represent.csb"};

    /// The offer was used up in the current level; the HUD clears it when a level starts.
    static inline bool hasShowAdd3 = false;

    /// The node name of the offer (string-table entry 4817).
    static std::string nodeName();
    /// The five-card offer of the day applies: not shown today, a video is ready and the level is
    /// above remote value 20.
    static bool canOfferVideo();
    /// The three-card offer of this level applies.
    static bool shouldOffer();

    static LayerAddFiveByVideo* create();
    bool init() override;
    const char* typeName() const override { return "LayerAddFiveByVideo"; }

    /// Closing frames 80..100 and the removal after 1/3 s; the level scene calls it once the
    /// video was watched.
    void close();
    bool offersFive() const { return five_; }

private:
    void onButton(int tag) override;

    bool five_ = false;
};
