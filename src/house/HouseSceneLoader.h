#pragma once
// The root of the house scene as the boot loads it: reads the house document and its room
// templates through the asset service (the frame never waits on the disk), checks them against
// the tables and builds the scene under itself. A bad or missing document logs one error naming it
// and its field, and stops the start with that message (HouseHooks::houseFailed).

#include <set>
#include <string>

#include "engine/core/Component.h"
#include "house/HouseDoc.h"

class HouseSceneLoader : public engine::Component {
public:
    bool built() const { return _built; }

protected:
    void Awake() override;

private:
    void OnHouse(const std::string& text);
    void OnRoom(const std::string& prefab, const std::string& text);
    void Fail(const std::string& why);
    void BuildNow(const house::HouseDoc& doc);

    house::HouseDoc _doc;
    std::set<std::string> _waiting;
    bool _failed = false, _built = false;
};
