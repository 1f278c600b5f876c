/*
 * Holds the fixed data of the villa's houses and answers questions about it by house and piece
 * number. Each house has its own tables, of differing lengths, and arrays of spans pick the right
 * one by house index. The position lookups pass the house through clampHouse() and clamp the piece
 * count, so they give a spot for any count. The piece queries answer an unknown house with a
 * neutral value instead: 0, -1, false or an empty span.
 */
#include "src/home/VillaHouses.h"

#include <algorithm>
#include <iterator>

namespace villa
{
namespace
{

// A room position whose x is measured from the left, or from the right edge when fromRight is set.
// roomSpot() resolves it, since the width is known only at the call.
struct RoomSpot
{
    bool fromRight;
    float x, y;
};

// Marker spots by house, for n = 0 .. count - 1 pieces bought (room coordinates).
constexpr eng::Vec2 kMarker0[] = {{800.0f, 320.0f}, {880.0f, 780.0f}, {1105.0f, 750.0f}, {350.0f, 950.0f}, {500.0f, 950.0f}, {1030.0f, 480.0f}, {710.0f, 770.0f}, {420.0f, 780.07f}, {665.0f, 955.0f}, {120.0f, 630.0f}, {85.0f, 675.0f}, {92.0f, 700.0f}, {630.0f, 620.0f}, {665.0f, 520.0f}, {760.0f, 630.0f}, {720.0f, 680.0f}, {1382.0f, 670.0f}, {1285.0f, 935.0f}, {450.0f, 640.0f}, {1110.0f, 535.0f}, {200.0f, 470.0f}, {340.0f, 380.0f}, {1295.0f, 475.0f}, {1032.0f, 390.0f}};
constexpr eng::Vec2 kMarker1[] = {{795.0f, 400.0f}, {790.0f, 960.0f}, {366.0f, 1000.0f}, {806.0f, 858.0f}, {462.0f, 852.0f}, {188.0f, 790.0f}, {1105.0f, 785.0f}, {1186.0f, 865.0f}, {1632.0f, 580.0f}, {450.0f, 1000.0f}, {810.0f, 400.0f}, {625.0f, 680.0f}, {330.0f, 428.0f}, {880.0f, 1080.0f}, {1150.0f, 1025.0f}, {1250.0f, 1060.0f}, {600.0f, 750.0f}, {740.0f, 657.0f}, {222.0f, 938.0f}, {102.0f, 909.0f}, {52.0f, 905.0f}, {726.0f, 945.0f}, {561.0f, 937.0f}, {864.0f, 919.0f}, {1008.0f, 883.0f}, {1100.0f, 883.0f}, {930.0f, 1022.0f}, {458.0f, 672.0f}, {1330.0f, 460.0f}};
constexpr eng::Vec2 kMarker2[] = {{780.0f, 370.0f}, {853.0f, 860.0f}, {1185.0f, 942.0f}, {1000.0f, 940.0f}, {780.0f, 810.0f}, {917.0f, 730.0f}, {900.0f, 430.0f}, {580.0f, 640.0f}, {220.0f, 608.0f}, {855.0f, 520.0f}, {1355.0f, 435.0f}, {700.0f, 630.0f}, {845.0f, 555.0f}, {210.0f, 735.0f}, {830.0f, 1065.0f}, {315.0f, 895.0f}, {440.0f, 945.0f}, {1068.0f, 683.0f}, {1142.0f, 660.0f}, {1208.0f, 385.0f}, {1370.0f, 315.0f}, {832.0f, 865.0f}, {733.0f, 842.0f}, {505.0f, 430.0f}, {166.0f, 686.0f}, {342.0f, 448.0f}, {1121.0f, 556.0f}};
constexpr eng::Vec2 kMarker3[] = {{565.0f, 450.0f}, {853.0f, 860.0f}, {510.0f, 1010.0f}, {575.0f, 430.0f}, {583.0f, 677.0f}, {300.0f, 585.0f}, {890.0f, 590.0f}, {380.0f, 1010.0f}, {1135.0f, 755.0f}, {1190.0f, 620.0f}, {1162.0f, 990.0f}, {1306.0f, 990.0f}, {1025.0f, 1000.0f}, {573.0f, 1100.0f}, {544.0f, 740.0f}, {660.0f, 705.0f}, {500.0f, 685.0f}, {975.0f, 350.0f}, {352.0f, 425.0f}, {1350.0f, 480.0f}, {1200.0f, 330.0f}, {1322.0f, 630.0f}, {165.0f, 420.0f}, {55.0f, 785.0f}, {800.0f, 810.0f}, {862.0f, 1080.0f}};
constexpr eng::Vec2 kMarker4[] = {{780.0f, 460.0f}, {853.0f, 860.0f}, {409.0f, 590.0f}, {375.0f, 948.0f}, {504.0f, 990.0f}, {408.0f, 753.0f}, {1182.0f, 700.0f}, {1206.0f, 848.0f}, {1228.0f, 1001.0f}, {1337.0f, 885.0f}, {926.0f, 775.0f}, {1005.0f, 680.0f}, {430.0f, 548.0f}, {644.0f, 413.0f}, {713.0f, 464.0f}, {570.0f, 658.0f}, {197.0f, 411.0f}, {100.0f, 782.0f}, {132.0f, 683.0f}, {700.0f, 1120.0f}, {1123.0f, 580.0f}, {1355.0f, 615.0f}, {1302.0f, 446.0f}, {789.0f, 999.0f}, {642.0f, 998.0f}, {732.0f, 792.0f}};
// Room positions by house, for n = 0 .. count; fromRight x counts from the design width.
constexpr RoomSpot kRoom0[] = {{false, 710.0f, 525.0f}, {true, 750.0f, 310.0f}, {true, 750.0f, 310.0f}, {false, 750.0f, 195.0f}, {false, 750.0f, 195.0f}, {true, 750.0f, 525.0f}, {true, 750.0f, 310.0f}, {false, 875.0f, 360.0f}, {false, 750.0f, 195.0f}, {false, 875.0f, 360.0f}, {false, 875.0f, 360.0f}, {false, 875.0f, 360.0f}, {false, 770.0f, 400.0f}, {false, 770.0f, 400.0f}, {false, 770.0f, 400.0f}, {false, 770.0f, 400.0f}, {true, 960.0f, 320.0f}, {true, 875.0f, 195.0f}, {false, 875.0f, 360.0f}, {true, 750.0f, 525.0f}, {false, 840.0f, 525.0f}, {false, 840.0f, 525.0f}, {true, 875.0f, 525.0f}, {true, 875.0f, 525.0f}, {false, 750.0f, 460.0f}};
constexpr RoomSpot kRoom1[] = {{false, 760.0f, 500.0f}, {true, 670.0f, 170.0f}, {false, 750.0f, 170.0f}, {true, 690.0f, 220.0f}, {false, 890.0f, 220.0f}, {false, 890.0f, 220.0f}, {true, 750.0f, 250.0f}, {true, 750.0f, 250.0f}, {true, 1200.0f, 450.0f}, {false, 750.0f, 170.0f}, {false, 760.0f, 500.0f}, {false, 750.0f, 480.0f}, {false, 750.0f, 550.0f}, {true, 850.0f, 70.0f}, {true, 850.0f, 70.0f}, {true, 850.0f, 70.0f}, {false, 750.0f, 480.0f}, {false, 750.0f, 480.0f}, {false, 980.0f, 120.0f}, {false, 980.0f, 120.0f}, {false, 980.0f, 120.0f}, {true, 670.0f, 170.0f}, {true, 670.0f, 170.0f}, {true, 670.0f, 170.0f}, {true, 670.0f, 170.0f}, {true, 670.0f, 170.0f}, {true, 670.0f, 170.0f}, {false, 750.0f, 480.0f}, {true, 960.0f, 600.0f}, {false, 760.0f, 500.0f}};
constexpr RoomSpot kRoom2[] = {{false, 750.0f, 550.0f}, {true, 750.0f, 230.0f}, {true, 850.0f, 70.0f}, {true, 850.0f, 70.0f}, {true, 750.0f, 230.0f}, {true, 750.0f, 230.0f}, {true, 750.0f, 550.0f}, {false, 750.0f, 450.0f}, {false, 900.0f, 400.0f}, {false, 750.0f, 550.0f}, {true, 1000.0f, 600.0f}, {false, 750.0f, 450.0f}, {false, 750.0f, 450.0f}, {false, 900.0f, 400.0f}, {true, 750.0f, 70.0f}, {false, 770.0f, 140.0f}, {false, 770.0f, 140.0f}, {true, 750.0f, 360.0f}, {true, 750.0f, 360.0f}, {true, 1000.0f, 600.0f}, {true, 1000.0f, 600.0f}, {true, 750.0f, 230.0f}, {true, 750.0f, 230.0f}, {false, 750.0f, 550.0f}, {false, 900.0f, 400.0f}, {false, 750.0f, 550.0f}, {true, 750.0f, 550.0f}, {false, 750.0f, 450.0f}};
constexpr RoomSpot kRoom3[] = {{false, 750.0f, 550.0f}, {true, 750.0f, 220.0f}, {false, 750.0f, 70.0f}, {false, 750.0f, 550.0f}, {false, 770.0f, 450.0f}, {false, 770.0f, 450.0f}, {false, 770.0f, 450.0f}, {false, 750.0f, 70.0f}, {true, 750.0f, 320.0f}, {true, 750.0f, 320.0f}, {true, 1000.0f, 70.0f}, {true, 1000.0f, 70.0f}, {true, 1000.0f, 70.0f}, {false, 750.0f, 70.0f}, {false, 770.0f, 450.0f}, {false, 770.0f, 450.0f}, {false, 770.0f, 450.0f}, {true, 750.0f, 550.0f}, {false, 750.0f, 550.0f}, {true, 1000.0f, 520.0f}, {true, 1000.0f, 600.0f}, {true, 1000.0f, 520.0f}, {false, 930.0f, 560.0f}, {false, 1000.0f, 300.0f}, {true, 750.0f, 220.0f}, {false, 530.0f, 70.0f}, {false, 770.0f, 450.0f}};
constexpr RoomSpot kRoom4[] = {{false, 750.0f, 550.0f}, {true, 750.0f, 220.0f}, {false, 750.0f, 500.0f}, {false, 750.0f, 100.0f}, {false, 750.0f, 100.0f}, {false, 750.0f, 320.0f}, {true, 910.0f, 350.0f}, {true, 930.0f, 100.0f}, {true, 930.0f, 100.0f}, {true, 930.0f, 100.0f}, {true, 910.0f, 350.0f}, {true, 910.0f, 350.0f}, {false, 750.0f, 550.0f}, {false, 750.0f, 550.0f}, {false, 750.0f, 550.0f}, {false, 750.0f, 550.0f}, {false, 1000.0f, 550.0f}, {false, 1000.0f, 290.0f}, {false, 1000.0f, 290.0f}, {false, 750.0f, 100.0f}, {true, 1000.0f, 510.0f}, {true, 1000.0f, 510.0f}, {true, 1000.0f, 510.0f}, {false, 750.0f, 100.0f}, {false, 750.0f, 100.0f}, {false, 750.0f, 320.0f}, {false, 800.0f, 380.0f}};
// Pet spots by house, for n = 0 .. count (room coordinates).
constexpr eng::Vec2 kPet0[] = {{550.0f, 380.0f}, {1086.0f, 573.0f}, {1086.0f, 573.0f}, {613.0f, 680.0f}, {613.0f, 680.0f}, {775.0f, 405.0f}, {1086.0f, 573.0f}, {222.0f, 518.0f}, {613.0f, 680.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {222.0f, 518.0f}, {1086.0f, 573.0f}, {1086.0f, 573.0f}, {222.0f, 518.0f}, {775.0f, 405.0f}, {550.0f, 380.0f}, {550.0f, 380.0f}, {775.0f, 405.0f}, {775.0f, 405.0f}, {550.0f, 380.0f}};
constexpr eng::Vec2 kPet1[] = {{575.0f, 420.0f}, {1000.0f, 725.0f}, {625.0f, 750.0f}, {1000.0f, 725.0f}, {230.0f, 675.0f}, {625.0f, 750.0f}, {625.0f, 750.0f}, {625.0f, 750.0f}, {1272.0f, 515.0f}, {625.0f, 750.0f}, {575.0f, 420.0f}, {575.0f, 420.0f}, {575.0f, 420.0f}, {1320.0f, 890.0f}, {1320.0f, 890.0f}, {1320.0f, 890.0f}, {575.0f, 420.0f}, {575.0f, 420.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {455.0f, 945.0f}, {575.0f, 420.0f}, {1070.0f, 385.0f}, {575.0f, 420.0f}};
constexpr eng::Vec2 kPet2[] = {{530.0f, 360.0f}, {1085.0f, 600.0f}, {1085.0f, 600.0f}, {1085.0f, 600.0f}, {1085.0f, 600.0f}, {1085.0f, 600.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}, {980.0f, 380.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}, {720.0f, 750.0f}, {720.0f, 750.0f}, {720.0f, 750.0f}, {720.0f, 750.0f}, {720.0f, 750.0f}, {980.0f, 380.0f}, {980.0f, 380.0f}, {1085.0f, 600.0f}, {1085.0f, 600.0f}, {760.0f, 330.0f}, {530.0f, 360.0f}, {760.0f, 330.0f}, {530.0f, 360.0f}, {530.0f, 360.0f}};
constexpr eng::Vec2 kPet3[] = {{760.0f, 380.0f}, {1100.0f, 640.0f}, {760.0f, 820.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 820.0f}, {750.0f, 790.0f}, {750.0f, 790.0f}, {750.0f, 790.0f}, {750.0f, 790.0f}, {750.0f, 790.0f}, {750.0f, 790.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {760.0f, 380.0f}, {-35.0f, 585.0f}, {1050.0f, 620.0f}, {1050.0f, 620.0f}, {760.0f, 380.0f}};
constexpr eng::Vec2 kPet4[] = {{500.0f, 455.0f}, {610.0f, 680.0f}, {740.0f, 500.0f}, {605.0f, 790.0f}, {605.0f, 790.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {817.0f, 770.0f}, {817.0f, 770.0f}, {817.0f, 770.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {500.0f, 455.0f}, {450.0f, 745.0f}, {450.0f, 745.0f}, {450.0f, 745.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {840.0f, 650.0f}, {450.0f, 745.0f}, {450.0f, 745.0f}, {450.0f, 745.0f}, {450.0f, 745.0f}};

// Each of these arrays needs one entry per house, in house order. If kHouses grew without a new
// entry here, the code would still compile, but the missing entry would be an empty span, which
// at() can't clamp into.
constexpr std::span<const eng::Vec2> kMarkers[kHouses] = {kMarker0, kMarker1, kMarker2, kMarker3, kMarker4};
// Room and pet tables have one entry more than the marker table, because they also cover the
// finished house. House 0 has 24 markers for n = 0 to 23, and 25 rooms and pet spots for n = 0 to
// 24.
constexpr std::span<const RoomSpot> kRooms[kHouses] = {kRoom0, kRoom1, kRoom2, kRoom3, kRoom4};
constexpr std::span<const eng::Vec2> kPets[kHouses] = {kPet0, kPet1, kPet2, kPet3, kPet4};

// The position in the list is the piece number, so inserting an entry renumbers the pieces after
// it, and the other tables of that house would have to follow. Ids repeat, so an id does not
// identify a piece: in house 0, pieces 21, 22 and 23 all have 171.
constexpr int kNames0[] = {151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162,
                           163, 161, 164, 165, 166, 167, 168, 169, 170, 171, 171, 171};
constexpr int kNames1[] = {151, 152, 154, 172, 173, 160, 160, 174, 175, 155, 156, 163, 176, 177, 178,
                           160, 167, 178, 167, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188};
constexpr int kNames2[] = {151, 152, 154, 155, 189, 176, 156, 190, 163, 170, 158, 191, 192, 193,
                           162, 194, 162, 171, 167, 170, 171, 167, 195, 196, 197, 169, 198};
constexpr int kNames3[] = {151, 152, 154, 156, 163, 176, 199, 155, 200, 201, 194, 202, 203,
                           162, 167, 178, 187, 204, 171, 205, 170, 165, 206, 166, 167, 197};
constexpr int kNames4[] = {151, 152, 207, 154, 155, 207, 160, 173, 208, 199, 209, 209, 203,
                           156, 169, 199, 167, 210, 210, 162, 156, 211, 210, 171, 212, 167};
constexpr std::span<const int> kNames[kHouses] = {kNames0, kNames1, kNames2, kNames3, kNames4};

// Pieces that replace an old piece of the same number.
constexpr int kOld0[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 14, 16};
// These lists hold piece numbers, not positions, and gaps are normal: house 1 goes from 2 to 11.
constexpr int kOld1[] = {0, 1, 2, 11, 12};
constexpr int kOld2[] = {0, 1, 2, 7, 8, 10, 15, 18};
constexpr int kOld3[] = {0, 1, 2, 4};
constexpr int kOld4[] = {0, 1, 2};
constexpr std::span<const int> kOld[kHouses] = {kOld0, kOld1, kOld2, kOld3, kOld4};

// House 0 sets the third value in its entries; the other houses leave it to the default of Extra.
// The second values here, 3, 6, 16, 19 and 22, are the same numbers as in kDark0.
constexpr Extra kExtras0[] = {{2576, 3, true}, {2577, 6, true}, {2580, 16, true}, {2581, 19, true}, {2582, 22, true}};
constexpr Extra kExtras1[] = {{2585, 2}, {2576, 3}, {2587, 4}, {2588, 12}};
// Several entries can share a second value: four entries of house 2 have 7. A search by that value
// has to go through the whole list rather than stop at the first match.
constexpr Extra kExtras2[] = {{2585, 2}, {2587, 4}, {2591, 5}, {2592, 6}, {2593, 6}, {2594, 7}, {2595, 7},
                              {2596, 7}, {2597, 7}, {2598, 9}, {2599, 9}, {2600, 15}, {2601, 17}};
constexpr Extra kExtras3[] = {{2602, 2}, {2603, 5},  {2604, 7},  {2605, 2},  {2606, 2},
                              {2607, 5}, {2608, 5},  {2609, 5},  {2594, 7},  {2595, 7},
                              {2596, 7}, {2613, 9},  {2614, 14}, {2615, 14}};
constexpr Extra kExtras4[] = {{2616, 19}, {2576, 3}, {2618, 4}, {2619, 4}, {2620, 25}, {2621, 25}};
constexpr std::span<const Extra> kExtras[kHouses] = {kExtras0, kExtras1, kExtras2, kExtras3, kExtras4};

// Used twice: darkensWhilePressed() reads it through kDark, and linkedExtraOf() reads it directly
// for house 0. A piece added here changes both answers.
constexpr int kDark0[] = {3, 6, 16, 19, 22};
constexpr int kDark1[] = {2, 3, 4};
constexpr int kDark2[] = {2, 4, 5, 6, 7, 9, 15, 17};
constexpr int kDark3[] = {2, 4, 5, 6, 7, 9, 15, 17};
constexpr int kDark4[] = {3, 4, 19, 25};
constexpr std::span<const int> kDark[kHouses] = {kDark0, kDark1, kDark2, kDark3, kDark4};

// A plain linear search, so the lists need not be sorted.
bool contains(std::span<const int> values, int v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

bool valid(int house)
{
    return house >= 0 && house < kHouses;
}

// Limits n to the table, so a negative count gives the first entry and a count past the end gives
// the last. The table must not be empty, because the upper bound would then be -1, below the lower
// one. Callers pass spans, as T can't be deduced from a plain array.
template <class T> T at(std::span<const T> table, int n)
{
    return table[size_t(std::clamp(n, 0, int(table.size()) - 1))];
}

} // namespace

const char* layoutOf(int house)
{
    static constexpr const char* kLayouts[kHouses] = {"ui_villa_1_1.csb", "ui_villa_1_2.csb", "ui_villa_1_3.csb",
                                                      "ui_villa_1_4.csb", "ui_villa_1_5.csb"};
    // The array has no end marker and no bounds check, so the index has to go through clampHouse()
    // first.
    return kLayouts[clampHouse(house)];
}

// The limit comes from the house's own list, so it follows the data. House 0 has 24 pieces: piece
// 23 gives 171 and piece 24 gives 0, which callers have to read as no name.
int pieceName(int house, int piece)
{
    if (!valid(house) || piece < 0 || piece >= int(kNames[house].size()))
        return 0;
    return kNames[house][size_t(piece)];
}

// The old piece has the same number as the new one, so the result is either the piece itself or
// -1. In house 0, piece 5 gives 5, while piece 4 is not in the list and gives -1.
int oldPieceOf(int house, int piece)
{
    return valid(house) && contains(kOld[house], piece) ? piece : -1;
}

// The span points into a constant table, so it stays valid for the whole run and owns nothing. An
// unknown house gives an empty span, which a loop simply skips.
std::span<const Extra> extrasOf(int house)
{
    return valid(house) ? kExtras[house] : std::span<const Extra>{};
}

// n counts the pieces already bought, so it is also the index of the next piece. When all 24
// pieces of house 0 are bought, n = 24 is past the table and the marker spot stays that of piece
// 23.
eng::Vec2 markerSpot(int house, int n)
{
    return at(kMarkers[clampHouse(house)], n);
}

eng::Vec2 roomSpot(int house, int n, float width)
{
    const RoomSpot s = at(kRooms[clampHouse(house)], n);
    // Only x depends on the width. House 0 with one piece bought has the entry {true, 750, 310}: a
    // width of 1280 gives x = 530, and a width of 1600 gives 850, so the spot keeps its distance
    // to the right edge.
    return {s.fromRight ? width - s.x : s.x, s.y};
}

// Spots are returned as stored and can lie outside the room's left edge: house 3 has an entry with
// x = -35.
eng::Vec2 petSpot(int house, int n)
{
    return at(kPets[clampHouse(house)], n);
}

// The rule is set by hand for each house and follows no table, so new pieces need a look here too.
// No house answers true below n = 5. The last condition of each case has no upper limit, so counts
// past the end of the house also give true.
bool popsIn(int house, int n)
{
    switch (house)
    {
    case 0:
        // Leaves out 13, 14, 17 and 18 among the counts from 11 up.
        return n == 11 || n == 12 || n == 15 || n == 16 || n > 18;
    case 1:
        return n == 8 || n == 13 || n == 14 || n == 16 || n > 16;
    case 2:
        return n == 5 || n == 6 || n == 9 || n == 10 || n == 11 || n == 13 || n == 14 || n > 15;
    case 3:
        // From 10 up, only 14 and 20 are left out. House 4 has the same two gaps but starts
        // differently, with 6, 8 and 9 instead of 5 and 6.
        return n == 5 || n == 6 || (n >= 10 && n <= 13) || n == 15 || (n > 15 && n != 20);
    case 4:
        return n == 6 || (n >= 8 && n <= 13) || n == 15 || (n > 15 && n != 20);
    default:
        return false;
    }
}

bool darkensWhilePressed(int house, int piece)
{
    return valid(house) && contains(kDark[house], piece);
}

// Returns the piece's own number when it has a linked extra, and -1 otherwise. The choice is
// narrower than the extras table: house 4 has entries with 3, 4, 19 and 25, but only 19 is linked.
// House 2 has no case, so it gives -1 for every piece, as an unknown house does.
int linkedExtraOf(int house, int piece)
{
    switch (house)
    {
    case 0:
        return contains(kDark0, piece) ? piece : -1;
    case 1:
        // Piece 12 is not in kDark1, so in this house the linked piece is not one that darkens
        // while pressed.
        return piece == 12 ? 12 : -1;
    case 3:
        return piece == 2 || piece == 5 || piece == 7 ? piece : -1;
    case 4:
        return piece == 19 ? 19 : -1;
    default:
        return -1;
    }
}

} // namespace villa
