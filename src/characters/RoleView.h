#pragma once
// The role window: the list of characters (in RoleSort order), one character at a time with its
// model, name plate, name and description, the lead's attribute sheet or another character's
// favour, its achievements' completion and its partner reward line; from it the gift, partner
// reward, achievements, settings and travel windows open. Payload: empty (the lead) or [role id].

#include <vector>

#include "ui/frame/BaseView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RoleView : public BaseView {
public:
    static constexpr float kRedPointSeconds = 0.25f;
    static constexpr int kRoleCount = 6;
    static constexpr float kTipShowSeconds = 0.25f;
    static constexpr float kTipHideSeconds = 0.2f;

    void OnOpen(const ViewData& data) override;

    void OnRoleItemClick(int roleId);
    void OnSettingBtnClick();
    void OnClothesBtnClick();
    void OnAchievementBtnClick();
    void OnGiftBtnClick();
    void OnAddFavorability();
    void JumpToTravel();
    void OnBtnPlacedRewardClick();
    void SetAchievementTip(int type);
    void RefreshRedPoints();

    int CurRoleId() const { return _curRoleId; }

    static void BuildLayout(engine::Node& root);

protected:
    void Bind() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        engine::Node* node = nullptr;
        engine::Node* SelImg = nullptr;
        engine::Node* RedPoint = nullptr;
        int roleId = 0;
        int sortIndex = 0;
    };
    void ChangeRole(int roleId);
    void RefreshMsg();
    void RefreshFavour();
    void RefreshAchievement();
    void RefreshPartnerRed();
    void OnEntryClick(const Entry& e);

    std::vector<Entry> _itemList;
    engine::Node* RoleSpineNode = nullptr;
    engine::Image* NameImg = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* DesText = nullptr;
    engine::Node* AmuAttNode = nullptr;
    engine::Node* OtherAttNode = nullptr;
    engine::Text* FriendText = nullptr;
    engine::Text* FriendlinessText = nullptr;
    engine::Node* GiftBtnObj = nullptr;
    engine::Node* GiftRedPoint = nullptr;
    std::vector<engine::Node*> AttItemList;
    engine::Text* achievemenText = nullptr;
    engine::Node* achievementTip = nullptr;
    engine::Text* infoText = nullptr;
    engine::Node* getBtn = nullptr;
    engine::Node* giftBtn = nullptr;
    engine::Node* achievementBtn = nullptr;
    engine::Node* achievementRedPoint = nullptr;
    engine::Node* partnerRedPoint = nullptr;
    engine::Text* textPartnerReward = nullptr;
    engine::Text* partnerDesc = nullptr;

    int _curRoleId = 0;
    int _schedule = 0;
    int nowPartnerReward = 0;
    int totalReward = 0;
};
