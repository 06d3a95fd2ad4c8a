#pragma once
// A chore bubble over the furniture part that carries a chore: a bar that fills one step per tap
// (the part plays its cleaning clip), and after the last tap the finish clip; when that clip has
// run the chore is settled once through the housework model (paid through the reward popup) and
// the bubble goes back to its pool. The bubble follows the part's housework anchor, scaled by the
// zoom.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Node;
}
class PartCtl;
class ProgressBar;
struct BuildInteractiveCfg;

class HouseworkMsgCtl : public engine::Component {
public:
    static constexpr float kFinishSeconds = 0.6f;  // the finish clip's length

    engine::Node *MainNode = nullptr, *FinishSpine = nullptr;
    ProgressBar* PGBar = nullptr;

    static HouseworkMsgCtl* Build(const std::string& name, engine::Node* parent);

    bool IsWork() const;
    int PartId() const { return _partId; }
    int CurTimes() const { return _curTimes; }
    void SetData(int partId);
    void BindClickCB(std::function<void()> cb) { _clickCB = std::move(cb); }
    void OnBtnClick();
    void RefreshPGBar();
    void OnFinishClipComplete();  // settles the chore; a second call does nothing

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int _partId = 0;
    const BuildInteractiveCfg* _cfg = nullptr;
    PartCtl* _ctl = nullptr;
    int _maxTimes = 1, _curTimes = 0;
    bool _finishing = false;
    int _finishSchedule = 0;
    std::function<void()> _clickCB;
};
