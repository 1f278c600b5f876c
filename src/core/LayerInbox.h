#pragma once
// The inbox: the popup listing the reward mails (one row each), the selected mail's details and
// its collect and delete buttons. The mail list itself is InboxMails; the statics here are the
// names the rest of the game calls it by.

#include "src/core/InboxMails.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng::ui
{
class BitmapText;
class Button;
class LayoutRoot;
class ScrollPanel;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeInboxItem;

class LayerInbox : public eng::Node
{
public:
    /// The name the settings popup adds the inbox under.
    static constexpr const char* kName = "LayerInbox";
    static constexpr int kTagClose = 0;
    static constexpr int kTagCollect = 1;
    static constexpr int kTagDelete = 2;
    static constexpr float kRowHeight = 110;

    // --- the mail list ---------------------------------------------------------------------
    static std::vector<InboxMail>& mails() { return InboxMails::mails(); }
    static void loadMails() { InboxMails::load(); }
    static void saveMails() { InboxMails::save(); }
    static void addMail(int place, int coins, int time) { InboxMails::add(place, coins, time); }
    /// An index outside the list is logged and changes nothing.
    static void removeMail(int index) { InboxMails::remove(index); }
    static int getUnreadCount() { return InboxMails::unreadCount(); }
    static InboxMail getMail(int index) { return InboxMails::get(index); }

    // --- the popup -------------------------------------------------------------------------
    static LayerInbox* create();
    bool init() override;
    ~LayerInbox() override;
    const char* typeName() const override { return "LayerInbox"; }
    static const char* layoutForTheme(int theme);

    void refresh();
    void selectMail(int index);
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int selectedIndex() const { return selected_; }
    const std::vector<eng::Ptr<NodeInboxItem>>& rows() const { return rows_; }
    eng::Node* emptyPanel() const { return emptyPanel_; }
    eng::Node* mailPanel() const { return mailPanel_; }
    eng::ui::ScrollPanel* list() const { return list_; }
    eng::ui::Text* titleLabel() const { return title_; }
    eng::ui::BitmapText* coinLabel() const { return coinLabel_; }
    eng::Node* claimedNote() const { return claimedNote_; }
    eng::ui::Button* collectButton() const { return collect_; }
    eng::ui::Button* deleteButton() const { return delete_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    void rebuildRows();
    void showDetails();
    void collect();
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* emptyPanel_ = nullptr;
    eng::Node* mailPanel_ = nullptr;
    eng::ui::ScrollPanel* list_ = nullptr;
    eng::ui::Text* title_ = nullptr;
    eng::Node* claimedMark_ = nullptr;
    eng::ui::BitmapText* coinLabel_ = nullptr;
    eng::Node* claimedNote_ = nullptr;
    eng::ui::Button* collect_ = nullptr;
    eng::ui::Button* delete_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    std::vector<eng::Ptr<NodeInboxItem>> rows_;
    int selected_ = 0;
    bool closing_ = false;
};
