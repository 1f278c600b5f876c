#pragma once
// A card table layer in the running scene with a small level laid out in its model, and card
// nodes built for its records through the node factory as the table builds them.

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardNodeFactory.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace card_test
{

class CardNodeTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::card_theme = 1;
        GameTest::TearDown();
    }

    /// Lays out one table of these records in a card table layer added to the scene.
    void layOut(std::vector<CardData> cards)
    {
        level_test::install(level_test::level(std::move(cards)));
        // Not initialised: init would load the current level's file in place of this one.
        table_ = new LayerCardTable();
        table_->autorelease();
        scene()->addChild(table_);
        ASSERT_TRUE(table_->model().restart());
    }
    CardRef refOf(int id) const
    {
        for (CardRef ref : table_->model().tableCards())
            if (table_->model().card(ref).data.id == id)
                return ref;
        ADD_FAILURE() << "no table card " << id;
        return kNoCard;
    }
    const CardData& record(int id) const { return table_->model().card(refOf(id)).data; }
    CardData& mutableRecord(int id) { return table_->model().card(refOf(id)).data; }

    /// The node of a table card, created by the factory, bound, built and refreshed.
    template <class T = CardNode> T* build(int id)
    {
        const CardRef ref = refOf(id);
        CardNode* node = CardNodeFactory::create(table_->model().card(ref).data);
        if (node == nullptr)
            return nullptr;
        node->bind(table_, ref);
        node->buildView();
        node->updateView();
        table_->addChild(node);
        T* typed = dynamic_cast<T*>(node);
        EXPECT_NE(typed, nullptr) << node->typeName();
        return typed;
    }

    /// A node of the look by a path of string-table entries from the layout root.
    static eng::Node* part(eng::Node* card, std::initializer_list<int> entries)
    {
        eng::Node* node = nullptr;
        for (const auto& child : card->children())
            if (dynamic_cast<eng::ui::LayoutRoot*>(child.get()) != nullptr)
            {
                node = child.get();
                break;
            }
        for (int entry : entries)
            node = node != nullptr ? eng::ui::findChild(node, getTableString(entry)) : nullptr;
        return node;
    }

    static size_t plays(const std::string& sound)
    {
        return eng::Audio::instance().playCount("rainfall/" + sound + ".ogg");
    }

    /// A record of a kind; the face value given or none.
    static CardData kindCard(int id, int kind, int num = CardData::kNoFace)
    {
        CardData c = level_test::card(id, {}, num, kind);
        return c;
    }

    LayerCardTable* table_ = nullptr;
};

} // namespace card_test
