/*
 * Turns a level into JSON text by mixing two methods: cJSON prints the number lists and card
 * objects, while the outer layout is joined by hand to control the line breaks. Each cJSON tree is
 * built, handed to printed and freed there, so only strings travel further up.
 */
#include "tools/levels/LevelWriter.h"

#include <cjson/cJSON.h>

#include <string>

namespace level_tools
{
namespace
{

// The caller owns the returned list and must attach it to a parent or pass it to printed.
cJSON* intList(const std::vector<int>& values)
{
    cJSON* list = cJSON_CreateArray();
    for (int v : values)
        cJSON_AddItemToArray(list, cJSON_CreateNumber(v));
    return list;
}

cJSON* cardObject(const CardData& c)
{
    cJSON* obj = cJSON_CreateObject();
    cJSON_AddNumberToObject(obj, "id", c.id);
    // The cast drops any fraction, so positions are written as whole numbers.
    cJSON_AddNumberToObject(obj, "x", static_cast<int>(c.x));
    cJSON_AddNumberToObject(obj, "y", static_cast<int>(c.y));
    // Suit is tested against its own marker rather than zero, unlike the features below.
    if (c.t != CardData::kNoSuit)
        cJSON_AddNumberToObject(obj, "t", c.t);
    cJSON_AddNumberToObject(obj, "r", c.r);
    cJSON_AddNumberToObject(obj, "z", c.z);
    cJSON_AddNumberToObject(obj, "i", c.i);
    struct Field
    {
        const char* key;
        int CardData::*member;
    };
    static constexpr Field kFeatures[] = {
        {"l", &CardData::l},   {"b", &CardData::b},     {"s", &CardData::s},   {"g", &CardData::g},
        {"fl", &CardData::fl}, {"st", &CardData::st},   {"sf", &CardData::sf}, {"ti", &CardData::ti},
        {"cl", &CardData::cl}, {"var", &CardData::var}, {"tu", &CardData::tu}, {"sn", &CardData::sn},
        {"h", &CardData::h},   {"w", &CardData::w},
    };
    // Zero means absent here, so a feature explicitly set to 0 and one never set give the same
    // text.
    for (const Field& f : kFeatures)
        if (c.*f.member != 0)
            cJSON_AddNumberToObject(obj, f.key, c.*f.member);
    // Either a face or an inversed list is enough to create "special". With num at kNoFace and
    // inversed {3, 0} it becomes {"inversedUp":3,"inversedDown":0}; entries after the second are
    // not written.
    if (c.num != CardData::kNoFace || !c.inversed.empty())
    {
        cJSON* special = cJSON_AddObjectToObject(obj, "special");
        if (c.num != CardData::kNoFace)
            cJSON_AddNumberToObject(special, "num", c.num == CardData::kSuitOnly ? -1 : c.num);
        if (!c.inversed.empty())
            cJSON_AddNumberToObject(special, "inversedUp", c.inversed[0]);
        if (c.inversed.size() > 1)
            cJSON_AddNumberToObject(special, "inversedDown", c.inversed[1]);
    }
    // Written even when empty, as []. The object takes ownership of the list, so deleting the card
    // frees both.
    cJSON_AddItemToObject(obj, "o", intList(c.o));
    return obj;
}

// Consumes the tree: the text is copied before its buffer is freed, and the caller must not use
// `json` afterwards. A failed print yields an empty string.
std::string printed(cJSON* json)
{
    char* text = cJSON_PrintUnformatted(json);
    std::string out = text != nullptr ? text : "";
    cJSON_free(text);
    cJSON_Delete(json);
    return out;
}

/// One card object per line, so a diff of a level shows the cards that changed.
std::string desk(const std::vector<CardData>& cards, const std::string& indent)
{
    // `indent` is that of the line holding the opening bracket: cards go two spaces deeper and the
    // closing bracket returns to it. No cards gives "[]" on one line.
    std::string out = "[";
    for (size_t i = 0; i < cards.size(); ++i)
        out += (i == 0 ? "\n" : ",\n") + indent + "  " + printed(cardObject(cards[i]));
    out += cards.empty() ? "]" : "\n" + indent + "]";
    return out;
}

} // namespace

std::string writeLevelJson(const LevelFile& level)
{
    std::string out = "{\n";
    // Every line ends in a comma, so these entries can't come last; the main desk closes the
    // object without one.
    const auto line = [&out](const char* key, const std::string& value)
    { out += std::string("  \"") + key + "\": " + value + ",\n"; };
    const auto list = [](const std::vector<int>& values) { return printed(intList(values)); };
    line("bottomNum", std::to_string(level.bottomNum));
    line("bottomCardRewardCoins", list({level.bottomCardRewardCoins}));
    line("bottomCardRewardScores", list(level.bottomCardRewardScores));
    line("continuousRewardCoins", list(level.continuousRewardCoins));
    line("continuousRewardScores", list(level.continuousRewardScores));
    line("bottomCardCost", list(level.bottomCardCost));
    line("cancelCost", list(level.cancelCost));
    line("boosterCost", list(level.boosterCost));
    line("wildCost", list({level.wildCost}));
    line("starScores", list(level.starScores));
    line("boosterType", list(level.boosterType));
    line("cardSendInterval", std::to_string(level.cardSendInterval));
    line("cardFlyInterval", std::to_string(level.cardFlyInterval));
    line("passRate", std::to_string(level.passRate));
    line("sendCardPosY", std::to_string(level.sendCardPosY));
    // With no extra tables the "spare" key is left out entirely.
    if (!level.extraTablesCards.empty())
    {
        std::string desks = "{\"desks\": [";
        for (size_t t = 0; t < level.extraTablesCards.size(); ++t)
            desks +=
                std::string(t == 0 ? "\n" : ",\n") + "    {\"desk\": " + desk(level.extraTablesCards[t], "    ") + "}";
        desks += "\n  ]}";
        line("spare", desks);
    }
    out += "  \"desk\": " + desk(level.cards, "  ") + "\n}\n";
    return out;
}

} // namespace level_tools
