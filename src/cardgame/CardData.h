#pragma once
// One card of a level layout as the level file gives it: a plain value, copied freely.

#include <cstdint>
#include <vector>

struct CardData
{
    static constexpr int kNoFace = -1;    // the table deals a face when the card turns up
    static constexpr int kSuitOnly = 100; // a suit-only card without a face value
    static constexpr int kNoSuit = -1;    // "t" absent or negative in the file: drawn on load

    int id = 0;
    int num = kNoFace;
    int t = 0;
    int r = 0;
    int z = 0;
    int i = 0;
    int l = 0;
    int b = 0;
    int s = 0;
    int g = 0;
    int fl = 0;
    int st = 0;
    int tableValue1 = 0; // stone layers
    int var = 0;
    int w = 0;
    int tu = 0;
    int sn = 0;
    int sf = 0;
    int tableValue2 = 0; // ice
    int ti = 0;
    int cl = 0;
    int kind31Flag = 0; // mirror
    int h = 0;
    std::vector<int> o;
    std::vector<int> inversed;
    float x = 0.0f;
    float y = 0.0f;

    void copy(const CardData& other) { *this = other; }

    /// An ordinary card: suit 0..3 and no tumbler.
    bool isNormal() const { return tu < 1 && t >= 0 && t <= 3; }
    /// Plain: an ordinary card with a face value and no feature counter set.
    bool isPlain() const;
    /// Suits 0 and 1 are red, 2 and 3 black.
    static bool isRedSuit(int suit) { return suit == 0 || suit == 1; }
};

/// Ranks one apart match, and the king (12) and the ace (0) are neighbours; 100 never matches.
bool isNeighbourRank(int a, int b);
