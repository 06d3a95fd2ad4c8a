#pragma once
// What a player can reach in the loaded content, following the tables the way play does: the
// random events that finished promotions, jobs, opened rooms and characters' interactions offer
// (the occurrence counter and the row choice of the event model), the route trips' ornament
// events on the maps that a car level opens, their souvenir shops and jigsaw photos, and the
// options of every offered event. Problems() names each built replay game, map, collection, wall
// photo and task that no path reaches, each option that opens a game this program does not build,
// each ornament event of a kind the route window does not open, and each jigsaw whose drop gives
// more than one photo.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/CfgManager.h"
#include "minigames/MiniGameTable.h"
#include "state/EconomyTypes.h"
#include "ui/frame/ViewType.h"

namespace boottest {

class ContentPaths {
public:
    ContentPaths() {
        int rows = static_cast<int>(CfgManager::GetCfgList<TransportationCfg>().size());
        topCar_ = rows > 1 ? rows - 1 : rows;  // the level-up hides one row before the last
        for (const TravelMapCfg* m : CfgManager::GetCfgList<TravelMapCfg>())
            if (MapOpens(*m)) maps_.insert(m->Id);
        OfferedEvents();
        for (const RandomEventsOptionsCfg* o : CfgManager::GetCfgList<RandomEventsOptionsCfg>())
            if (o->OptionsType == kMiniGameOption && optionSets_.count(o->OptionsId)) games_.insert(o->Conditions1);
    }

    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        Games(out);
        for (const TravelMapCfg* m : CfgManager::GetCfgList<TravelMapCfg>())
            if (!maps_.count(m->Id)) out.push_back("map " + std::to_string(m->Id) + ": no car level opens it");
        for (const CollectionHouseCfg* h : CfgManager::GetCfgList<CollectionHouseCfg>())
            for (int piece : h->ItemId)
                if (!Sold(piece))
                    out.push_back("collection " + std::to_string(h->Id) + ": piece " + std::to_string(piece) +
                                  " is sold by no shop of a map in reach");
        out.insert(out.end(), routeGaps_.begin(), routeGaps_.end());
        for (const PhotoWallCfg* w : CfgManager::GetCfgList<PhotoWallCfg>())
            for (int photo : w->PhotoId)
                if (!photos_.count(photo))
                    out.push_back("photo wall " + std::to_string(w->Id) + ": photo " + std::to_string(photo) +
                                  " is taken by no jigsaw of a map in reach");
        for (const TaskCfg* t : CfgManager::GetCfgList<TaskCfg>()) {
            std::string why = TaskGap(*t);
            if (!why.empty()) out.push_back("task " + std::to_string(t->Id) + ": " + why);
        }
        return out;
    }

    bool EventOffered(int id) const { return events_.count(id) != 0; }
    bool GameReached(int id) const { return games_.count(id) != 0; }

private:
    static constexpr int kMiniGameOption = 1;
    static constexpr int kShopEvent = 1;   // an ornament event's GameType: the board and souvenir shop
    static constexpr int kPhotoEvent = 2;  // the photo jigsaw

    struct Scene {
        int scene;
        int once;  // the one-time condition
        int again; // the repeatable condition
        std::vector<int> triggers;
    };

    template <class Row>
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const Row* r : CfgManager::GetCfgList<Row>()) ids.push_back(r->Id);
        return ids;
    }

    bool MapOpens(const TravelMapCfg& m) const {
        const LimitCfg* lim = CfgManager::GetCfg<LimitCfg>(m.Limit, false);
        if (!lim) return m.Limit == 0;
        for (size_t i = 0; i < lim->limitType.size() && i < lim->limitValue1.size(); ++i)
            if (lim->limitType[i] == static_cast<int>(LimitType::CarLimit) && lim->limitValue1[i] > topCar_) return false;
        return true;
    }

    // The occurrence numbers a trigger runs through, and the row each of them chooses.
    static std::vector<const RandomEventsCfg*> Chosen(int scene, int cond, int trigger) {
        int most = 0;
        for (const RandomEventsCfg* r : CfgManager::GetCfgList<RandomEventsCfg>())
            if (r->Scenes == scene && r->Conditions == cond && r->parameter1 == trigger) most = std::max(most, r->parameter2);
        std::vector<const RandomEventsCfg*> out;
        for (int n = 1; n <= std::max(1, most); ++n) {
            const RandomEventsCfg* any = nullptr;
            const RandomEventsCfg* exact = nullptr;
            for (const RandomEventsCfg* r : CfgManager::GetCfgList<RandomEventsCfg>()) {
                if (r->Conditions != cond || (r->parameter1 != 0 && r->parameter1 != trigger)) continue;
                if (r->parameter2 == n) {
                    exact = r;
                    break;
                }
                if (r->parameter2 == 0) any = r;
            }
            if (exact || any) out.push_back(exact ? exact : any);
        }
        return out;
    }

    void OfferedEvents() {
        std::vector<int> rooms = Ids<BuildRoomCfg>();
        const Scene scenes[] = {
            {1, 1, 2, Ids<PromoteCfg>()},
            {2, 3, 4, Ids<WorkCfg>()},
            {3, 9, 7, rooms},                       // a room that opens
            {3, 6, 7, Ids<SenceInteractionCfg>()},  // a character's interaction
        };
        for (const Scene& s : scenes)
            for (int t : s.triggers) {
                for (const RandomEventsCfg* r : Chosen(s.scene, s.once, t))
                    if (r->Repeat == 0 && r->Pro >= 0) Offer(*r);  // a one-time roll passes at or below Pro
                for (const RandomEventsCfg* r : Chosen(s.scene, s.again, t))
                    if (r->Repeat == 1 && r->Pro > 0) Offer(*r);
            }
        // Route trips draw their ornaments' events from the pools of the maps in reach.
        for (const TravelMapCfg* m : CfgManager::GetCfgList<TravelMapCfg>()) {
            if (!maps_.count(m->Id)) continue;
            for (int orn : m->Ornaments)
                if (const TravelOrnamentsCfg* o = CfgManager::GetCfg<TravelOrnamentsCfg>(orn, false))
                    for (int e : o->RondomPool)
                        if (const RandomEventsCfg* r = CfgManager::GetCfg<RandomEventsCfg>(e, false)) {
                            Offer(*r);
                            if (r->GameType == kShopEvent) shopMaps_.insert(m->Id);
                            if (r->GameType == kPhotoEvent) Photos(*r);
                            if (!RouteOpens(r->GameType))
                                routeGaps_.push_back("ornament " + std::to_string(orn) + ": event " + std::to_string(e) +
                                                     " is of game type " + std::to_string(r->GameType) +
                                                     ", which the route window does not open");
                        }
        }
    }

    // The talk, the board and its shop, the jigsaw and the eating battle.
    static bool RouteOpens(int gameType) { return gameType == -1 || (gameType >= kShopEvent && gameType <= 3); }

    // The items a jigsaw's photo drop can give. A pool skips a jigsaw once the item of its drop's
    // first row is owned, so a drop of more than one photo leaves the others out of reach then.
    void Photos(const RandomEventsCfg& r) {
        std::set<int> items;
        for (const DropCfg* d : CfgManager::GetCfgList<DropCfg>())
            if (d->dropId == r.PhotoReward)
                for (size_t i = 0; i < d->dropType.size() && i < d->value1.size(); ++i)
                    if (d->dropType[i] == static_cast<int>(DropType::Item)) items.insert(d->value1[i]);
        photos_.insert(items.begin(), items.end());
        if (items.size() > 1)
            routeGaps_.push_back("event " + std::to_string(r.Id) + ": its photo drop " + std::to_string(r.PhotoReward) +
                                 " gives " + std::to_string(items.size()) + " photos, all but one lost once it is owned");
    }

    void Offer(const RandomEventsCfg& r) {
        events_.insert(r.Id);
        if (r.Options) optionSets_.insert(r.Options);
    }

    bool Sold(int piece) const {
        for (const ShopCfg* s : CfgManager::GetCfgList<ShopCfg>()) {
            if (!shopMaps_.count(s->MapId)) continue;
            for (const CommodityCfg* c : CfgManager::GetCfgList<CommodityCfg>())
                if (c->PoolId == s->Pool && c->ItemID == piece && c->DropId == static_cast<int>(DropType::Item)) return true;
        }
        return false;
    }

    void Games(std::vector<std::string>& out) const {
        for (int g = 1; g <= MiniGameTable::kCount; ++g) {
            if (!MiniGameTable::IsBuilt(g)) continue;
            std::string name = "replay game " + std::to_string(g);
            const GameCfg* row = CfgManager::GetCfg<GameCfg>(g, false);
            ViewType preset{};
            if (!row || !ViewTypeFromName(row->GamePreset, preset) || preset != *MiniGameTable::ViewOf(g))
                out.push_back(name + ": its album card does not open its window");
            if (!games_.count(g)) out.push_back(name + ": no option of an event offered in play opens it");
        }
        for (const RandomEventsOptionsCfg* o : CfgManager::GetCfgList<RandomEventsOptionsCfg>())
            if (o->OptionsType == kMiniGameOption && !MiniGameTable::IsBuilt(o->Conditions1))
                out.push_back("option " + std::to_string(o->Id) + ": opens game " + std::to_string(o->Conditions1) +
                              ", which is not built");
    }

    std::string TaskGap(const TaskCfg& t) const {
        int v1 = t.typeValue1, v2 = t.typeValue2;
        switch (t.taskType) {
            case 11: {  // a collection complete
                const CollectionHouseCfg* h = CfgManager::GetCfg<CollectionHouseCfg>(v1, false);
                if (!h) return "collection " + std::to_string(v1) + " does not exist";
                for (int piece : h->ItemId)
                    if (!Sold(piece)) return "collection " + std::to_string(v1) + " cannot be completed";
                return {};
            }
            case 12:  // a replay game's grade
                if (!MiniGameTable::IsBuilt(v1) || !games_.count(v1)) return "game " + std::to_string(v1) + " is out of reach";
                return v2 >= 0 && v2 <= 2 ? "" : "grade " + std::to_string(v2) + " does not exist";
            case 17:  // trips
                return maps_.empty() ? "no map is in reach" : "";
            case 19:  // a random event completed
                return events_.count(v1) ? "" : "event " + std::to_string(v1) + " is never offered";
            case 25:  // the car's level
                return v1 <= topCar_ ? "" : "car level " + std::to_string(v1) + " is above the top level";
            default:
                return {};
        }
    }

    int topCar_ = 0;
    std::set<int> maps_, shopMaps_, events_, optionSets_, games_, photos_;
    std::vector<std::string> routeGaps_;
};

}  // namespace boottest
