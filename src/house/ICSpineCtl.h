#pragma once
// An interaction skin: a skeleton on a furniture part that shows one character using the part. The
// part shows and plays it while that character's part interaction runs, and hides it afterwards.
// The skeleton follows the character's outfit: "am_<part id>_<outfit item id>" under PartIc/; the
// skin is hidden once the outfit's skeleton is in place, so skins show only while they play.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace house {
struct HouseDoc;
}
class PartCtl;
class SpriteSpineHelper;

class ICSpineCtl : public engine::Component {
public:
    HM_CLONEABLE(ICSpineCtl)
    static constexpr const char* kSpineFolder = "Assets/AddressableAsset/Views/House/Spine/PartIc/";

    int BindNpcId = 0;  // the character this skin shows
    int NodeIndex = 0;  // child index under the part's skin node, set by the part

    static std::string ResName(int partId, int outfitId);  // "am_<part>_<outfit>"
    static std::string Address(const std::string& resName);
    // The skins of the part interactions (SenceInteraction rows with AmTarget 2) held at `spotName`:
    // one per character under the part's ICSpineNode (made at the part's feet when missing), each
    // with a placeholder skeleton that has the rows' clips. Called by the scene builder.
    static void AddSkinsFor(PartCtl& part, const std::string& spotName);
    // Until art exists, the placeholder clip data of every outfit skin the house's part interactions
    // use: (file under the asset folder, its text), written and checked by housegen.
    static std::vector<std::pair<std::string, std::string>> PlaceholderClips(const house::HouseDoc& doc);

    void BindPartId(int id) { _bindPartId = id; }
    int BoundPartId() const { return _bindPartId; }
    void InitSpineData();
    void ChangeSpineData(const std::string& resName, std::function<void()> endCB);
    void Play(const std::string& name, bool isLoop);
    void SetSortLayerID(int id);
    void SetSortIndex(int index);
    void SetActive(bool on);
    void Hide() { SetActive(false); }
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRoleDresChange(int roleId);
    bool FindSpine();

    SpriteSpineHelper* _spine = nullptr;
    int _bindPartId = 0;
};
