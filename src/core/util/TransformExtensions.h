#pragma once
// Operations on scene-object transforms used by windows and controllers: searches of the tree by
// name, tag or component, setting one coordinate, clearing children, and forwards to the timer
// service. Names compare exactly. Searches include inactive objects unless a flag says otherwise.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

class TransformExtensions {
public:
    using Transform = engine::Transform;

    static void SetPositionX(Transform* t, float x);
    static void SetPositionY(Transform* t, float y);
    static void SetPositionZ(Transform* t, float z);
    static void SetLocalPositionX(Transform* t, float x);
    static void SetLocalPositionY(Transform* t, float y);
    static void SetLocalPositionZ(Transform* t, float z);
    static void SetEulerAnglesY(Transform* t, float y);  // world, keeps x and z
    static void InitTransformLocal(Transform* t);        // position 0, scale 1, no rotation

    // Destroys every child object, from the last child to the first.
    static void DestroyAllChildren(Transform* t);

    // Visits root first, then level by level (BFS) or each object before its children (DFS), and
    // returns the first result that is not none (null, empty) and not failReturnValue.
    template <class R, class P, class Visit>
    static R BFSVisit(Transform* root, Visit visitFunc, const P& para, const R& failReturnValue);
    template <class R, class P, class Visit>
    static R DFSVisit(Transform* root, Visit visitFunc, const P& para, const R& failReturnValue);

    // The first object carrying the tag, breadth-first, root included.
    static Transform* FindChild_ByTag(Transform* trans, std::string_view tagName);

    // The first object named childName (root included), breadth-first or depth-first, then its T.
    template <class T>
    static T* FindComponent_BFS(Transform* trans, const std::string& childName);
    template <class T>
    static T* FindComponent_DFS(Transform* trans, const std::string& childName);
    // A direct child by name or a slash-separated path of children, then its T.
    template <class T>
    static T* FindComponent(Transform* trans, const std::string& name, bool reportError = true);

    // Every child's subtree in child order, then t's own T (each object after its descendants).
    // Without includeInactive an inactive object and its subtree are skipped.
    template <class T>
    static void GetChildren(Transform* t, bool includeInactive, std::vector<T*>& list);
    template <class T>
    static std::vector<T*> FindComponentsInChildren(Transform* transform, bool recursive,
                                                    bool includeInactive);
    // T on the transform itself, else on the nearest ancestor that has one.
    template <class T>
    static T* GetComponentsInParent(Transform* transform);

    // Direct children first, then each child's subtree by the same rule.
    static Transform* FindChildEx(Transform* tf, std::string_view name);
    // Depth-first, each child before its own children; the first object with that name.
    static Transform* GetChildByName(Transform* transform, std::string_view name, bool recursive = true,
                                     bool includeInactive = true);

    // Timer forwards: the component is not tied to the timer.
    static int Schedule(const engine::Component*, ScheduleHelper::Action action, float interval,
                        int repeatCount, float delay) {
        return ScheduleHelper::Schedule(std::move(action), interval, repeatCount, delay);
    }
    static int ScheduleOnce(const engine::Component*, ScheduleHelper::Action action, float delay) {
        return ScheduleHelper::ScheduleOnce(std::move(action), delay);
    }
    static void UnSchedule(const engine::Component*, int id) { ScheduleHelper::UnSchedule(id); }
    static void UnSchedule(const engine::Component*, const CallbackKey& key) {
        ScheduleHelper::UnSchedule(key);
    }

private:
    template <class R>
    static bool Accept(const R& r, const R& fail) {
        if constexpr (std::is_pointer_v<R>) {
            if (!r) return false;
        } else if constexpr (requires { r.has_value(); }) {
            if (!r.has_value()) return false;
        }
        return !(r == fail);
    }
    static std::vector<Transform*> Children(Transform* t);
    // Visitor of the searches by name: t itself when it carries that name.
    static Transform* NamedAs(Transform* t, const std::string& name) {
        return t->node()->name() == name ? t : nullptr;
    }
    template <class T>
    static T* ComponentOf(Transform* found, Transform* root, const std::string& childName);
};

template <class R, class P, class Visit>
R TransformExtensions::BFSVisit(Transform* root, Visit visitFunc, const P& para, const R& failReturnValue) {
    if (!root) return failReturnValue;
    std::vector<Transform*> queue{root};
    for (size_t i = 0; i < queue.size(); ++i) {
        R r = visitFunc(queue[i], para);
        if (Accept(r, failReturnValue)) return r;
        for (Transform* c : Children(queue[i])) queue.push_back(c);
    }
    return failReturnValue;
}

template <class R, class P, class Visit>
R TransformExtensions::DFSVisit(Transform* root, Visit visitFunc, const P& para, const R& failReturnValue) {
    if (!root) return failReturnValue;
    R r = visitFunc(root, para);
    if (Accept(r, failReturnValue)) return r;
    for (Transform* c : Children(root)) {
        R sub = DFSVisit(c, visitFunc, para, failReturnValue);
        if (Accept(sub, failReturnValue)) return sub;
    }
    return failReturnValue;
}

template <class T>
T* TransformExtensions::ComponentOf(Transform* found, Transform* root, const std::string& childName) {
    if (!found) {
        engine::Log::Error("cann't find child transform " + childName + " in " +
                           (root ? root->node()->name() : ""));
        return nullptr;
    }
    T* c = found->node()->GetComponent<T>();
    if (!c) engine::Log::Error(std::string("Component is null, type = ") + typeid(T).name());
    return c;
}

template <class T>
T* TransformExtensions::FindComponent_BFS(Transform* trans, const std::string& childName) {
    return ComponentOf<T>(BFSVisit<Transform*>(trans, NamedAs, childName, nullptr), trans, childName);
}

template <class T>
T* TransformExtensions::FindComponent_DFS(Transform* trans, const std::string& childName) {
    return ComponentOf<T>(DFSVisit<Transform*>(trans, NamedAs, childName, nullptr), trans, childName);
}

template <class T>
T* TransformExtensions::FindComponent(Transform* trans, const std::string& name, bool reportError) {
    engine::Node* found = trans ? trans->node()->Find(name) : nullptr;
    if (!found) {
        if (reportError) engine::Log::Error("Transform is null, name = " + name);
        return nullptr;
    }
    T* c = found->GetComponent<T>();
    if (!c && reportError) engine::Log::Error(std::string("Component is null, type = ") + typeid(T).name());
    return c;
}

template <class T>
void TransformExtensions::GetChildren(Transform* t, bool includeInactive, std::vector<T*>& list) {
    if (!t || (!includeInactive && !t->node()->activeInHierarchy())) return;
    for (Transform* c : Children(t)) GetChildren(c, includeInactive, list);
    if (T* own = t->node()->GetComponent<T>()) list.push_back(own);
}

template <class T>
std::vector<T*> TransformExtensions::FindComponentsInChildren(Transform* transform, bool recursive,
                                                              bool includeInactive) {
    std::vector<T*> list;
    if (!transform) return list;
    if (recursive) {
        GetChildren(transform, includeInactive, list);
        return list;
    }
    return transform->node()->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* TransformExtensions::GetComponentsInParent(Transform* transform) {
    return transform ? transform->node()->GetComponentInParent<T>() : nullptr;
}
