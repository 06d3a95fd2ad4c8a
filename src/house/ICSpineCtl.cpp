#include "house/ICSpineCtl.h"

#include <algorithm>
#include <map>
#include <memory>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "house/HouseDoc.h"
#include "house/PartCtl.h"
#include "state/RoleProxy.h"

namespace {

// PlaceholderClips writes the same size as the text [80, 120]; change both together.
constexpr engine::Vec2 kFigureSize{80, 120};
// The placeholder colour of each role's skins, the colour of its figure in the house.
constexpr const char* kRoleColors[] = {"#F28C4D", "#E673A6", "#6699F2", "#73BF66", "#B380E6", "#F2CC4D"};

// The instance address is part of the key, so a skin removes its own listener and not that of
// another skin.
const CallbackKey kDresKey(const ICSpineCtl* skin) {
    return {skin, "ICSpineCtl::OnRoleDresChange"};
}

// The scene's own skeleton of a role's skin on a part, with every clip it plays: the role in its
// first outfit until the worn outfit's clip data replaces it.
std::shared_ptr<engine::SkeletonData> SceneSkeleton(int partId, int role, const std::vector<std::string>& clips) {
    auto data = std::make_shared<engine::SkeletonData>();
    const RoleCfg* row = CfgManager::GetCfg<RoleCfg>(role, false);
    data->name = ICSpineCtl::ResName(partId, row ? row->InitialOutfit : 0);
    data->size = kFigureSize;
    data->shadow = true;
    data->color = {0.95f, 0.75f, 0.55f, 1};
    for (const std::string& clip : clips) {
        // Several rows may name the same clip; it is added once.
        if (!data->FindAnimation(clip)) data->animations.push_back({clip, 1.f, true, {}});
    }
    return data;
}

// The characters whose skins a row plays: a party's spot row (the id of a Party row) plays every
// character that party may gather; any other row its own character.
std::vector<int> RolesOf(const SenceInteractionCfg& row) {
    // Looked up by the interaction row's own id, not by its role, so a party row gives a skin to
    // each character in the list.
    if (const PartyCfg* party = CfgManager::GetCfg<PartyCfg>(row.Id, false)) return party->RoleId;
    return {row.RoleId};
}

// Returns the part's skin holder, creating it on first use and storing it in the part so that
// later spots share it.
engine::Node* SkinNode(PartCtl& part) {
    if (part.ICSpineNode) return part.ICSpineNode->node();
    auto* box = part.node()->GetComponent<engine::BoxCollider2D>();
    // The holder sits on the lower edge of a centred box: a height of 100 gives y = -50. Without a
    // box it stays at the part's origin.
    float feet = box ? -box->size().y / 2 : 0;
    engine::Node* n = engine::Node::Create("ICSpineNode", part.node());
    n->transform()->SetLocalPosition({0, feet, 0});
    part.ICSpineNode = n->transform();
    return n;
}

}  // namespace

// Part 101001 with outfit 7 gives "am_101001_7".
std::string ICSpineCtl::ResName(int partId, int outfitId) {
    return "am_" + std::to_string(partId) + "_" + std::to_string(outfitId);
}

std::string ICSpineCtl::Address(const std::string& resName) {
    return kSpineFolder + resName + "/" + resName + "_SkeletonData.asset";
}

void ICSpineCtl::AddSkinsFor(PartCtl& part, const std::string& spotName) {
    std::map<int, std::vector<std::string>> clipsByRole;
    // The map sorts by role id, so this list keeps the order of first appearance, which becomes
    // the order of the child nodes.
    std::vector<int> roles;  // table order
    for (const SenceInteractionCfg* row : CfgManager::GetCfgList<SenceInteractionCfg>()) {
        // Only rows with AmTarget 2 that name this spot give a skin a clip.
        if (row->AmTarget != 2 || row->IcId != spotName) continue;
        for (int role : RolesOf(*row)) {
            if (!clipsByRole.count(role)) roles.push_back(role);
            clipsByRole[role].push_back(row->AmName);
        }
    }
    if (roles.empty()) return;
    engine::Node* holder = SkinNode(part);
    for (int role : roles) {
        engine::Node* skinNode = nullptr;
        for (engine::Node* child : holder->children()) {
            auto* skin = child->GetComponent<ICSpineCtl>();
            if (skin && skin->BindNpcId == role) skinNode = child;
        }
        if (!skinNode) {
            skinNode = engine::Node::Create("IC_" + std::to_string(role), holder);
            skinNode->AddComponent<engine::SkeletonAnimation>();
            // The helper is added before ICSpineCtl, whose Awake looks for it and logs an error if
            // it is absent.
            skinNode->AddComponent<SpriteSpineHelper>();
            skinNode->AddComponent<ICSpineCtl>()->BindNpcId = role;
        }
        // Another spot of the same part adds its clips to the skin already there.
        auto* anim = skinNode->GetComponent<engine::SkeletonAnimation>();
        // SetSkeletonData puts a whole new skeleton in place, so the clips already there are
        // collected first and passed along with the new ones.
        std::vector<std::string> clips;
        if (const engine::SkeletonDataPtr& had = anim->skeletonData()) {
            for (const engine::ClipAnimation& a : had->animations) clips.push_back(a.name);
        }
        clips.insert(clips.end(), clipsByRole[role].begin(), clipsByRole[role].end());
        anim->SetSkeletonData(SceneSkeleton(part.PartId, role, clips));
    }
}

// Returns pairs of file path and JSON text, one for each part and outfit that can meet, and writes
// nothing itself. A role with outfits 11 and 12 on part 101001 gives am_101001_11 and
// am_101001_12, both with the same clips from that role's rows.
std::vector<std::pair<std::string, std::string>> ICSpineCtl::PlaceholderClips(const house::HouseDoc& doc) {
    std::map<std::string, int> partOfSpot;
    // Only event spots bound to a part matter; rows that name another spot are skipped below.
    for (const house::TargetDoc& t : doc.targets) {
        if (t.kind == house::TargetKind::Event && t.part) partOfSpot[t.name] = t.part;
    }
    std::map<int, std::vector<int>> outfits;  // by role, in table order
    for (const DresUpCfg* d : CfgManager::GetCfgList<DresUpCfg>()) {
        // Type 1 rows list outfits in ItemId for the role in Condition1; several rows of one role
        // are joined.
        if (d->Type == 1) outfits[d->Condition1].insert(outfits[d->Condition1].end(), d->ItemId.begin(), d->ItemId.end());
    }
    std::map<std::string, std::vector<std::string>> clips;  // by resource name
    std::map<std::string, int> roleOf;
    for (const SenceInteractionCfg* row : CfgManager::GetCfgList<SenceInteractionCfg>()) {
        auto spot = partOfSpot.find(row->IcId);
        if (row->AmTarget != 2 || spot == partOfSpot.end()) continue;
        for (int role : RolesOf(*row)) {
            // A role without outfits gets an empty list here and so produces no file.
            for (int outfit : outfits[role]) {
                std::string res = ResName(spot->second, outfit);
                roleOf[res] = role;
                std::vector<std::string>& list = clips[res];
                // Two rows may ask for the same clip, and a repeated key in the JSON object must
                // be avoided.
                if (std::find(list.begin(), list.end(), row->AmName) == list.end()) list.push_back(row->AmName);
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [res, names] : clips) {
        int role = roleOf[res];
        // Roles count from 1 and the array from 0, so role 3 takes entry 2; roles outside 1 to 6
        // get the fallback colour.
        std::string color = role >= 1 && role <= 6 ? kRoleColors[role - 1] : "#F2BF8C";
        std::string text = "{\n  \"name\": \"" + res + "\",\n  \"size\": [80, 120],\n  \"color\": \"" + color +
                           "\",\n  \"shadow\": true,\n  \"animations\": {\n";
        // JSON allows no comma after the last entry, so that one ends in a plain line break.
        for (size_t i = 0; i < names.size(); ++i)
            text += "    \"" + names[i] + "\": {\"duration\": 1.0, \"loop\": true}" + (i + 1 < names.size() ? ",\n" : "\n");
        text += "  }\n}\n";
        files.emplace_back("Clips/Views/House/Spine/PartIc/" + res + "/" + res + "_SkeletonData.json", text);
    }
    return files;
}

void ICSpineCtl::Awake() {
    FindSpine();
    ListenerManager::Add(GEventType::RoleDresChange,
                         {kDresKey(this), [this](const EventArgs& a) { OnRoleDresChange(EventArg<int>(a, 0)); }});
}

void ICSpineCtl::OnDestroy() {
    ListenerManager::Remove(GEventType::RoleDresChange, kDresKey(this));
}

// Finds the helper once and caches it. The error names the grandparent because a skin sits under
// the holder node, whose parent is the part.
bool ICSpineCtl::FindSpine() {
    if (!_spine) _spine = node()->GetComponent<SpriteSpineHelper>();
    if (_spine) return true;
    engine::Node* parent = node()->parent();
    engine::Node* grand = parent ? parent->parent() : nullptr;
    engine::Log::Error((grand ? grand->name() : std::string()) + " -> " + node()->name() + " not find SpriteSpineHelper !");
    return false;
}

void ICSpineCtl::InitSpineData() {
    const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(BindNpcId);
    if (!worn || worn->DecorateId <= 0) return;  // the scene's skeleton stays, and so does the skin
    // Hide is passed as the end callback for this first load. OnRoleDresChange passes none, so a
    // change of outfit does not hide a skin that is in use.
    ChangeSpineData(ResName(_bindPartId, worn->DecorateId), [this] { Hide(); });
}

// The event reaches the skins of all roles, so each one drops the changes of others.
void ICSpineCtl::OnRoleDresChange(int roleId) {
    if (roleId != BindNpcId) return;
    const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(BindNpcId);
    if (worn && worn->DecorateId > 0) ChangeSpineData(ResName(_bindPartId, worn->DecorateId), nullptr);
}

void ICSpineCtl::ChangeSpineData(const std::string& resName, std::function<void()> endCB) {
    if (!FindSpine()) return;
    _spine->ChangeSpineData(Address(resName), std::move(endCB));
}

void ICSpineCtl::Play(const std::string& name, bool isLoop) {
    // Does nothing without a helper: unlike ChangeSpineData, it does not search for one again.
    if (_spine) _spine->Play(name, isLoop, nullptr, nullptr, 1, false, node()->name());
}

void ICSpineCtl::SetSortLayerID(int id) {
    if (_spine) _spine->SetSortLayerID(id);
}

void ICSpineCtl::SetSortIndex(int index) {
    // NodeIndex keeps skins that share a base index apart: base 10 with NodeIndex 2 sorts at 12.
    if (_spine) _spine->SetSortIndex(index + NodeIndex);
}

void ICSpineCtl::SetActive(bool on) {
    node()->SetActive(on);
}

bool ICSpineCtl::IsShown() const {
    return node()->activeSelf();
}
