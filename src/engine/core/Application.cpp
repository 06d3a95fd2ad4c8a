#include "engine/core/Application.h"

#include <map>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Listeners {
    int nextId = 1;
    std::map<int, Application::Listener> focus, pause;
};

Listeners& L() {
    static Listeners l;
    return l;
}

void Notify(std::map<int, Application::Listener>& list, bool value) {
    auto copy = list;  // a listener may remove itself
    for (auto& [id, fn] : copy) fn(value);
}

}  // namespace

void Application::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    for (Node* r : Scene::Roots()) r->BroadcastFocus(focused);
    Notify(L().focus, focused);
}

void Application::SetPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (Node* r : Scene::Roots()) r->BroadcastPause(paused);
    Notify(L().pause, paused);
}

int Application::AddFocusListener(Listener l) {
    int id = L().nextId++;
    L().focus[id] = std::move(l);
    return id;
}

int Application::AddPauseListener(Listener l) {
    int id = L().nextId++;
    L().pause[id] = std::move(l);
    return id;
}

void Application::RemoveListener(int id) {
    L().focus.erase(id);
    L().pause.erase(id);
}

void Application::Reset() {
    focused_ = true;
    paused_ = false;
    quitRequested_ = false;
    targetFrameRate_ = 60;
    L().focus.clear();
    L().pause.clear();
}

}  // namespace engine
