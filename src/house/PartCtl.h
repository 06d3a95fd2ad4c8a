#pragma once
// A furniture part actor (one BuildParts row) under its room's ActorNode: the picture of its level,
// the build marker (AddObj: unbuilt, its limit passes) and upgrade marker (UpgradeObj: next level
// affordable) in build mode, the build window's selection outline and preview, the housework clip
// node, and the busy state shared by housework and character interactions.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "house/MapActorBase.h"

namespace engine {
class BoxCollider2D;
class Node;
class SpriteRenderer;
class Transform;
}  // namespace engine
class HouseLabel;
class ICSpineCtl;
struct PartInfo;
struct BuildPartsCfg;

enum class PartState { Wait = 0, Housework = 1, MapEvent = 2 };

class PartCtl : public MapActorBase {
public:
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/House/Textures/Parts/";
    static constexpr int kGuideHoldStep = 40900;  // the tutorial part stays unbuilt until this step ends
    static constexpr float kRefreshDelay = 0.5f;
    static inline int GuidePartId_403 = 0;  // the tutorial's part, from the house document

    int PartId = 0;
    engine::Transform* ICSpineNode = nullptr;
    float CameraFocusScale = 5;
    engine::Transform* HouseworkPos = nullptr;
    engine::Node* HouseworkSpine = nullptr;  // the housework clip node
    engine::SpriteRenderer* Sprite = nullptr;
    engine::Node* UpgradeObj = nullptr;
    engine::Node* AddObj = nullptr;
    engine::Node* GlowEffCtl = nullptr;  // the selection outline, shown for width 1
    HouseLabel* Label = nullptr;         // name and level drawn on the placeholder

    PartInfo* info = nullptr;
    const BuildPartsCfg* cfg = nullptr;

    const std::string& Name() const { return _name; }
    engine::Transform* CameraFocusPos() const { return _focus; }
    PartState CurState() const { return _state; }
    engine::Transform* HouseworkUIPos() const;
    bool selected() const { return _selected; }
    bool roomLocked() const { return _roomLock; }
    float outlineWidth() const;  // 1 while the selection outline shows, else 0
    const std::string& houseworkClip() const { return _houseworkClip; }

    void SetRoomLock(bool isLock);
    void Refresh();
    void InitIcSpine();
    void OnClick() override;
    void SetSortIndex(int index) override;
    void SetState(PartState newState);
    void HouseworkPlayIdle();
    void HouseworkPlayWork(const std::string& clipName);
    void HouseworkEnd();
    void PlayICSpine(const std::string& name, bool isLoop, const std::vector<int>& npcIdList);
    void HideICSpine(const std::vector<int>& npcIdList);
    engine::Vec3 GetICSpinePos() const;
    ICSpineCtl* GetICSpine(int npcId) const;  // the character's interaction skin, or null
    // The tutorial hold-back: while step 40900 is unfinished the tutorial part goes back to
    // unbuilt in the house model, its level's bundle taken off the role sheet.
    void GuideHoldBack();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool PictureShown() const;
    void SetCollider();
    void OnSelectPart(int partId);
    void OnViewSwitch(bool shown);
    void OnPartUpgrade(int partId);
    void OnMoneyChange();
    void RefreshLabel();

    std::string _name;
    bool _roomLock = false, _selected = false, _viewShown = false;
    engine::Node* _effectNode = nullptr;
    std::map<int, engine::Node*> _levelEffects;
    engine::BoxCollider2D* _collider = nullptr;
    engine::Transform* _focus = nullptr;
    PartState _state = PartState::Wait;
    std::string _houseworkClip;
    std::map<int, ICSpineCtl*> _icSpines;  // by character id
    ICSpineCtl* _firstIcSpine = nullptr;   // the first registered
};
