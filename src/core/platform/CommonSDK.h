#pragma once
// The wrapper behind Platform. This base class is the desktop wrapper: a rewarded video succeeds at
// once, inside the request, and counts as watched; reports go to the analytics sink. A phone wrapper
// would derive from it and talk to the publisher's SDK instead.

#include <functional>
#include <string>

class CommonSDK {
public:
    virtual ~CommonSDK() = default;

    virtual void Init(const std::function<void()>& callBack);
    virtual void CreateRewardVideo(const std::function<void(bool)>& callBack, const std::string& strParam1,
                                   const std::string& strParam2);
    virtual void OnCreateRewardVideoCb(bool bSuc);
    virtual void SetExpressAD() {}
    virtual void CreateFullScreenVideoAd() {}
    virtual void ReportMontitor(const std::string& EventName, const std::string& paramJson);
    virtual void ReportGameInit(int initId, const std::string& initName, int initResult);
    virtual void ReportGuidEvent(int guidId, const std::string& guideDesc);
    virtual void ShowVideoButton(const std::string& param);
    virtual void VideoBtnClick(const std::string& param);
    virtual void ReportMiniGame(const std::string& gameName, const std::string& result);
    virtual void ReportKuaiShou(const std::string& param);
    virtual void ReportKuaiShou();
    virtual void ReportTurnTableShow(const std::string& param);
    virtual void ReportTurnTableReward(const std::string& type, int id);
    virtual void ReportCaiDan(const std::string& name);
};
