#pragma once
// A character living in the house: it keeps choosing, by weight, one of its role's interactions,
// walks to the interaction's spot through room doors and floor doors, gathers the characters the
// interaction calls, plays the interaction for its time on itself or on the spot's part, puts it
// into a cooldown and chooses again. A random event of the home scene may ride on an interaction
// as a tappable bubble. Locked characters stay hidden until unlocked; the tutorial walks the lead
// through its first steps; a party parks the characters it takes and releases them afterwards.
//
// The behaviour is split by concern: NpcBase.cpp (lifecycle, states, clips, cooldowns),
// NpcSetup.cpp (start, placement, unlock, outfit), NpcChoice.cpp (the next interaction and calls),
// NpcRouting.cpp (walking, doors, floors, facing), NpcInteraction.cpp (interaction start and end,
// the event tap, the restore), NpcParty.cpp, NpcGuide.cpp (the tutorial walk), NpcBaseBubble.cpp.

#include <optional>
#include <string>
#include <vector>

#include "characters/NpcState.h"
#include "core/events/ListenerManager.h"
#include "core/save/records/ProgressRecords.h"
#include "engine/core/Math.h"
#include "house/MapNpc.h"

namespace engine {
class Node;
}
class AIDSetter;
class AIPathCtl;
class HouseLabel;
class MapTargetBase;
class MapTargetEvent;
class MapTargetRoomDoor;
class NpcBubble;
class PartCtl;
class SpriteSpineHelper;
struct SenceInteractionCfg;

class NpcBase : public MapNpc {
public:
    static constexpr float kArriveDistance = 0.2f;
    static constexpr int kGuideWalkStep = 20100;
    static constexpr int kGuideAduoStep = 20500;
    static constexpr int kGuideLeadStep = 40900;
    static constexpr const char* kPartyExitSpot = "10001";
    static constexpr const char* kNpcSpineFolder = "Assets/AddressableAsset/Views/House/Spine/Npc/";
    // The longest a caller waits on its spot for its callees, and the longest one walk towards a
    // door or a spot may take, before the character gives up and goes on (nobody waits for good).
    static constexpr float kCallWaitLimit = 60;
    static constexpr float kWalkLimit = 90;

    // A placeholder character under `parent` (the scene's NpcNode): figure, label, path follower
    // and destination setter. Waking happens when the parent joins the scene.
    static NpcBase* Build(engine::Node* parent, int roleId);

    int npcId = 0;
    AIPathCtl* aiPathCtl = nullptr;
    AIDSetter* aiDSetter = nullptr;
    SpriteSpineHelper* Spine = nullptr;       // the skeleton; null for the placeholder figure
    NpcBubble* Bubble = nullptr;              // the random-event bubble; may be null
    SpriteSpineHelper* EmojiSpine = nullptr;  // optional
    engine::Node* Figure = nullptr;           // what SetAcitve shows and hides; the facing scale
    HouseLabel* Label = nullptr;              // the placeholder's name and clip
    engine::Vec3 RightScale{-1, 1, 1}, LeftScale{1, 1, 1};

    // MapActorBase / MapNpc
    int NpcId() const override { return npcId; }
    void SetSortIndex(int index) override;
    bool IsEventInCD(int id) const override;
    bool CanAnswerCall() const override;

    // Operations other features use.
    void PartyStart();
    void PartyEnd(MapTargetEvent* spot);
    PartCtl* GetRandomEventBindPartCtl() const override;
    bool IsArriveCallTarget() const { return _curState == NpcState::EventCallWait; }
    void MoveToCallTarget(MapTargetEvent* spot, bool isGameInit);
    void EventCallEnd(bool goNext);
    void NextEvent();
    void AddEventCD(int id, float cd);
    void SpinePlay(const std::string& name, bool isLoop);
    void SetAcitve(bool active);
    void SetState(NpcState state);
    void OnBubbleClick();  // the bubble's tap (after the bubble's own checks)

    // Read-only state (tests, the soak check, the house's camera).
    NpcState state() const { return _curState; }
    const std::string& clip() const { return _clip; }
    MapTargetEvent* eventTarget() const { return _mTgEvent; }
    const SenceInteractionCfg* interaction() const { return _interactCfg; }
    MapTargetBase* curTarget() const { return _curTarget; }
    int floorId() const { return _curFloorId; }
    int roomId() const { return _curRoomId; }
    const std::vector<NpcEventCDMsg>& cooldowns() const { return _eventCDList; }
    const std::vector<NpcBase*>& calledNpcs() const { return _eventCallNpc; }
    bool isEventCall() const { return _isEventCall; }
    bool isGotoOutPos() const { return _isGotoOutPos; }
    MapTargetRoomDoor* heldDoor() const { return _doorHeld; }
    float interactionTimeLeft() const { return _icAniCD; }
    float stateTime() const { return _stateTime; }  // seconds since the state was last set
    const std::optional<RandomEventData>& randomEvent() const { return _rEventdata; }
    bool bubbleShown() const { return _bubbleShown; }
    bool isTalking() const { return _isICTalking; }
    int guideIndex() const { return _guideIndex; }
    bool isInitOk() const { return _isInitOk; }
    bool shown() const;
    const std::string& outfitResource() const { return _outfitRes; }
    engine::Vec2 position() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class NpcBaseTestAccess;

    // NpcBase.cpp
    void UpdateState(float dt);
    void UpdateMove();
    void UpdateCooldowns(float dt);
    bool SpotTaken() const;  // the spot of its own interaction is busy
    void JumpTo(MapTargetBase* spot);
    void RefreshLabel();
    void Listen(GEventType type, const char* op, EventCallback fn);

    // NpcSetup.cpp
    void StartSetup();
    void OnGameInitLoadingOk();
    void InitPos();
    void OnNpcUnlock(const EventArgs& args);
    void OnRoleDresChange(const EventArgs& args);
    void LoadOutfit();

    // NpcChoice.cpp
    void ChooseEvent();
    bool GatherCalled();
    void ReleaseCalled(bool chooseAgain);
    bool KeepCall();             // false when a callee was taken by something else and the call ended
    void GiveUpCall();           // the call cannot happen: callees go, the interaction cools down
    bool HeldByCaller() const;   // some caller still lists this callee
    void WalkOverTime();
    void ForgetEvent();
    std::vector<int> InteractionIds() const;  // own id, then the called ids in call order

    // NpcRouting.cpp
    void MoveToEventTarget();
    void MoveToTarget(MapTargetBase* target, bool isDoorOut);
    void ArriveTarget();
    void ArriveEvent();
    void ArriveRoomDoor(MapTargetRoomDoor* door);
    void ArriveFloorDoor();
    void ReleaseDoor();
    void UpdateFacing(engine::Vec2 v);

    // NpcInteraction.cpp
    void PlayInteractAni();
    void DropInteraction();
    void InteractAniEndCB(bool goNext);
    void ShowEventBubble();
    void DetachRandomEvent();
    void OnTalkClose(bool isEnd);
    void InitByRandomEventData(const RandomEventData& data);
    void SetToTgEventPos(MapTargetEvent* spot);

    // NpcParty.cpp
    void OnPartyStartEvent();

    // NpcGuide.cpp
    void OnDoGuide(const EventArgs& args);
    void OnGuideEnd(const EventArgs& args);
    void Guide20100Next();
    void PlayGuideEmoji(bool show);

    // NpcBaseBubble.cpp: every call on the bubble component.
    void BubbleShow(int headRoleId, bool atPart);
    void BubbleHide();
    void BubbleBind();

    NpcState _curState = NpcState::None;
    float _stateTime = 0;
    std::string _clip;
    MapTargetEvent* _mTgEvent = nullptr;
    const SenceInteractionCfg* _interactCfg = nullptr;
    int _curFloorId = 0, _curRoomId = 0;
    MapTargetBase* _curTarget = nullptr;
    std::vector<NpcEventCDMsg> _eventCDList;
    std::vector<NpcBase*> _eventCallNpc;
    bool _isEventCall = false;
    bool _isGotoOutPos = false;
    float _icAniCD = 0;
    bool _isICTalking = false;
    std::optional<RandomEventData> _rEventdata;
    bool _bubbleShown = false;
    int _guideIndex = 0;
    int _scheduleWaitDoor = 0;
    MapTargetRoomDoor* _doorHeld = nullptr;  // the door it opened and has not passed yet
    bool _isInitOk = false;
    bool _isPartyEndOut = false;
    std::string _outfitRes;
    int _outfitId = 0;  // the worn outfit the figure shows (0 until read)
};
