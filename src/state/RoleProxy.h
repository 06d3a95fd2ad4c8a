#pragma once
// The one attribute sheet that the six characters share (UserData::roleAttDic, one record per
// AttType), its regeneration on the network clock (UserData::roleCDDic stamps), the favour bands,
// which characters are unlocked, and each character's worn outfit (UserData::roleDecorateList).
//
// Clamps: an automatic change (regeneration) never lifts spirit or mood above their maxima and
// leaves other types alone; a change by hand stops at 0, may lift spirit and mood above their
// maxima, and keeps every favour within its maximum; speed-up points always end within 0 and
// their maximum.
//
// Attribute bundles (AttCfg rows) that a later change removes are applied first: a new save's
// outfits apply theirs once every model has run its Init, and so do the bundles that other models
// queue with ApplyBundleAfterInits (room skins, free parts). A change and its reverse leave the
// sheet where it was, within the clamps.
//
// Events: RoleAttChange [AttType], RoleAttChange2 [AttType] for types outside 6..8, ReflashWorkView [],
// NpcUnlock [role id], RoleDresChange [role id].

#include <string>

#include "core/events/ListenerManager.h"
#include "core/save/records/StateRecords.h"
#include "state/AttType.h"

class RoleProxy {
public:
    static constexpr int AmuRoleId = 1;
    static constexpr int AduoRoleId = 6;
    static constexpr int kNoCharacterRoleId = 999;  // the role row that is no character
    static constexpr int kRecallRefillAtMost = 50;  // the day reset refills recall up to this value
    static inline bool IsGiftViewOpened = false;

    static void Init();
    static void TimeOkCB();
    static void SecondUpdate();
    static void DayReset();

    static int GetAtt(AttType aType);
    static void AddAtt(AttType aType, int value, bool isAuto = false);
    static void SetAtt(AttType aType, int value);  // the value as given, favours clamped; saves
    static void ChangeAttByAttId(int attId, int subId, bool isAdd);
    // Applies bundle (attId, subId) once every model has run its Init (a new save's free grants).
    static void ApplyBundleAfterInits(int attId, int subId);
    static void LockFavorMax();

    static void MarkAttCD(AttType aType);
    static double GetAttLastCD(AttType aType);
    static int GetCDStep(AttType aType);
    static int GetCDPeriod(AttType aType);  // seconds per regained point; 0 for other types
    static void CalcOffLineRecover();
    static void CalcOffLineRecover(AttType aType, AttType limitType);
    static void CheckCDRun(AttType aType, int addNum);

    static bool IsRewallMax();
    static std::string GetFavorName(int value);
    static bool IsNpcUnlock(int npcId);
    static int NpcTotalNum();
    static void CheckRoleAct(const EventArgs& prams = {});

    static const RoleDecorateInfo* GetDecorateInfo(int roleId);
    static void ChangeDecorate(int roleId, int newDecorateId);

    static void Reset();
};
