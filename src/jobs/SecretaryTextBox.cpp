/*
 * Queues lines of talk and shows them in a box that unfolds for the first line and folds again
 * when idle. Lines reach AppendText through the SecretaryTalk event or the
 * JobsHooks::appendTalkLine hook and wait in strlist until Update hands them on. No flag holds the
 * state of the box: IsOpen and IsFolded read it from the horizontal scale of boxRoot, the same
 * value the tweens drive.
 */
#include "jobs/SecretaryTextBox.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "core/save/records/JobRecords.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "state/IntConvert.h"
#include "ui/frame/UILayout.h"

void SecretaryTextBox::Awake() {
    instance = this;
}

void SecretaryTextBox::Start() {
    ListenerManager::Add(GEventType::SecretaryTalk, {{this, "SecretaryTextBox::AppendText"}, [this](const EventArgs& a) {
                                                         // The pointer form of any_cast gives null for a
                                                         // payload of another type instead of throwing, so
                                                         // such an event is ignored, as is one without
                                                         // arguments.
                                                         if (const auto* s = a.empty() ? nullptr : std::any_cast<std::string>(&a[0]))
                                                             AppendText(*s);
                                                     }},
                         this);
    // The hook is static and can outlive the box, so it holds a handle and returns false once the
    // box is gone.
    engine::Handle<SecretaryTextBox> self(this);
    JobsHooks::appendTalkLine = [self](const std::string& line) {
        SecretaryTextBox* box = self.get();
        if (box) box->AppendText(line);
        return box != nullptr;
    };
}

void SecretaryTextBox::OnDestroy() {
    ListenerManager::Remove(GEventType::SecretaryTalk, this);
    ScheduleHelper::UnScheduleOwner(this);
    if (boxRoot) engine::Tweens::Kill(boxRoot);
    // A newer box has already replaced instance in its Awake, so an older one destroyed later
    // leaves the hook alone.
    if (instance == this) {
        instance = nullptr;
        JobsHooks::appendTalkLine = nullptr;
    }
}

void SecretaryTextBox::Update() {
    UpdateBox(engine::Time::deltaTime());
}

float SecretaryTextBox::ScaleX() const {
    return boxRoot ? boxRoot->transform()->localScale().x : 0.f;
}

bool SecretaryTextBox::IsOpen() const {
    // The back easings swing past -1, hence the comparison rather than equality. Between -1 and 0
    // the box is neither open nor folded.
    return ScaleX() <= -1;
}

bool SecretaryTextBox::IsFolded() const {
    return ScaleX() >= 0;
}

int SecretaryTextBox::LineCount() const {
    int n = 0;
    if (content)
        for (engine::Node* c : content->children()) n += c->activeSelf();
    return n;
}

std::string SecretaryTextBox::NewestLine() const {
    if (!content) return "";
    std::vector<engine::Node*> lines = content->children();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!(*it)->activeSelf()) continue;
        if (auto* t = (*it)->GetComponentInChildren<engine::Text>()) return t->text();
    }
    return "";
}

void SecretaryTextBox::AppendText(const std::string& text) {
    retractTime = kRetractSeconds;
    strlist.push_back(text);
}

void SecretaryTextBox::UpdateBox(float dt) {
    // The wait keeps falling below 0 while nothing is queued, so a line that arrives after a pause
    // is shown at the next update.
    addIntervel -= dt;
    if (addIntervel <= 0 && !strlist.empty()) {
        std::string line = strlist.front();
        strlist.pop_front();
        AddNewText(line);
    }
    if (strlist.empty() && IsOpen()) {
        retractTime -= dt;
        // InBack first moves beyond -1, where IsOpen still holds; without the tween test the fold
        // would restart on each of those frames.
        if (retractTime <= 0 && !engine::Tweens::IsTweening(boxRoot)) TweenScale(0, true);
    }
    const SecretaryData& d = SecretaryProxy::Data();
    if (timeLeft) {
        timeLeft->node()->SetActive(d.isOpen);
        if (d.isOpen) timeLeft->SetText(TimeHelper::GetFormatTimeMinute(IntConvert::Trunc(std::max(0.f, d.timeLeft))));
    }
}

void SecretaryTextBox::TweenScale(float to, bool fold) {
    if (!boxRoot) return;
    engine::Tweens::Kill(boxRoot);
    auto t = engine::NodeTweens::ScaleX(boxRoot->transform(), to, kFoldSeconds);
    // SetTarget ties the tween to boxRoot, which is how Kill and IsTweening find it.
    t->SetEase(fold ? engine::Ease::InBack : engine::Ease::OutBack).SetTarget(boxRoot);
    if (!fold) return;
    engine::Node* lines = content;
    // The lines go only when the fold has finished, so the text stays visible while the box
    // closes.
    t->OnComplete([lines] {
        if (lines)
            for (engine::Node* c : lines->children()) engine::Node::Destroy(c);
    });
}

void SecretaryTextBox::AddNewText(const std::string& text) {
    // A running tween may be a fold, so it is replaced by an opening one.
    if (IsFolded() || engine::Tweens::IsTweening(boxRoot)) TweenScale(-1, false);
    addIntervel = kLineInterval;
    if (!content || !TextPrefab) return;
    engine::Node* line = engine::Node::Instantiate(*TextPrefab, content);
    line->SetActive(true);
    // The open box is mirrored at -1; mirroring the line as well gives -1 * -1 = 1, so the text
    // reads normally.
    line->transform()->SetLocalScale({-1, 1, 1});
    if (auto* t = line->GetComponentInChildren<engine::Text>()) t->SetText(text);
    // The line before the newest scrolls away.
    std::vector<engine::Node*> shown;
    for (engine::Node* c : content->children())
        if (c->activeSelf()) shown.push_back(c);
    if (shown.size() < 2) return;
    // The new line is already counted, so the one before it is second from the end. A handle is
    // kept because a fold may destroy that line within the 0.2 s.
    engine::Handle<engine::Node> previous(shown[shown.size() - 2]);
    ScheduleHelper::ScheduleOnce({this, "SecretaryTextBox::Scroll"},
                                 [previous] {
                                     if (engine::Node* p = previous.get()) {
                                         p->SetActive(false);
                                         engine::Node::Destroy(p);
                                     }
                                 },
                                 0.2f);
}

SecretaryTextBox* SecretaryTextBox::Build(engine::Node* parent) {
    engine::Node* root = UILayout::Rect("SecretaryTextBox", parent, {0, 0}, {320, 140});
    auto* box = root->AddComponent<SecretaryTextBox>();
    engine::Node* b = UILayout::Panel("boxRoot", root, {0, 10}, {320, 90}, UILayout::kPanel)->node();
    b->transform()->SetLocalScale({0, 1, 1});
    box->boxRoot = b;
    box->content = UILayout::Rect("content", b, {0, 0}, {300, 80});
    // The template hangs under boxRoot, not content, so a fold does not destroy it and LineCount
    // does not see it.
    engine::Text* prefab = UILayout::Label("TextPrefab", b, {0, 0}, {300, 80}, "", 22);
    prefab->node()->SetActive(false);
    box->TextPrefab = prefab->node();
    box->timeLeft = UILayout::Label("timeLeft", root, {0, -55}, {200, 30}, "", 20);
    return box;
}
