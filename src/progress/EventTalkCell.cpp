#include "progress/EventTalkCell.h"

#include <set>

#include "core/audio/AudioManager.h"
#include "core/platform/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace {
std::set<int>& ReportedRoles() {
    static std::set<int> roles;
    return roles;
}
}  // namespace

void EventTalkCell::EnsureBound() {
    if (bound_) return;
    bound_ = true;
    engine::Node* r = node()->FindChild("Root");
    root = r ? r->rectTransform() : nullptr;
    if (!r) return;
    for (int i = 1; i <= roleCount; ++i) {
        nameArr.push_back(r->FindChild("Name" + std::to_string(i)));
        engine::Node* img = r->FindChild("Role" + std::to_string(i));
        roleImageArr.push_back(img ? img->GetComponent<engine::Image>() : nullptr);
    }
    engine::Node* t = r->FindChild("TalkText");
    talkText = t ? t->GetComponent<engine::Text>() : nullptr;
}

void EventTalkCell::Init(int roleId, const std::string& text) {
    EnsureBound();
    talkString = text;
    if (nameArr.size() != roleImageArr.size()) engine::Log::Error("Zelvo 名字与图片数量未对齐");
    int index = roleId - 1;
    bool known = index >= 0 && static_cast<size_t>(index) < nameArr.size();
    if (!known && ReportedRoles().insert(roleId).second) {
        engine::Log::Warning("EventTalkCell: role " + std::to_string(roleId) +
                             " has no name plate or portrait, the line shows without them");
    }
    for (size_t i = 0; i < nameArr.size(); ++i) {
        if (nameArr[i]) nameArr[i]->SetActive(static_cast<int>(i) == index);
    }
    for (size_t i = 0; i < roleImageArr.size(); ++i) {
        if (roleImageArr[i]) roleImageArr[i]->SetEnabled(static_cast<int>(i) == index);
    }
}

float EventTalkCell::TypingSeconds(const std::string& text, float talkSpeed) {
    return talkSpeed * static_cast<float>(engine::utf8::Length(engine::RichText::StripTags(text)));
}

void EventTalkCell::Play(bool playAni, std::function<void()> callBack) {
    EnsureBound();
    KillSequence();
    engine::Transform* t = node()->transform();
    node()->SetActive(true);
    if (!playAni) {
        t->SetLocalScale({initScaleX, 1, 1});
        if (talkText) talkText->SetText(talkString);
        if (callBack) callBack();
        return;
    }
    AudioManager::instance().PlaySound(kSound);
    t->SetLocalScale({initScaleX, 0, 1});
    if (talkText) talkText->SetText("");
    se = engine::Tweens::NewSequence();
    se->Append(engine::NodeTweens::ScaleY(t, 1, kGrowSeconds)->SetEase(engine::Ease::OutBack));
    if (talkText) {
        float seconds = TypingSeconds(talkString, GameConfig::instance.talkSpeed);
        se->Append(
            engine::UiTweens::Typing(talkText, talkString, seconds, true)->SetEase(engine::Ease::Linear));
    }
    engine::Handle<engine::Node> self(node());
    se->OnUpdate([this, self] {
        if (self && root) engine::LayoutRebuilder::MarkLayoutForRebuild(root);
    });
    se->AppendCallback([this, self, callBack = std::move(callBack)] {
        if (!self) return;
        se = nullptr;
        if (callBack) callBack();
    });
    se->SetLink([self] { return static_cast<bool>(self); });
}

void EventTalkCell::EndAnimation() {
    KillSequence();
    node()->transform()->SetLocalScale({initScaleX, 1, 1});
    if (talkText) talkText->SetText(talkString);
}

void EventTalkCell::KillSequence() {
    if (se) se->Kill();
    se = nullptr;
}

void EventTalkCell::OnDestroy() {
    KillSequence();
}

void EventTalkCell::Reset() {
    ReportedRoles().clear();
}
