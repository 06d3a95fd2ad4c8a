/*
 * Fills the car popup and passes its button presses on to CarProxy. OnOpen picks the buy or
 * level-up panel from the payload, and the matching fill method writes the texts and pictures
 * before FillPrice sets the price both modes share. The car level comes from userData.carID, with
 * level 1 as the first purchase.
 */
#include "travel/CarPopView.h"

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/TaskProxy.h"
#include "state/EconomyTypes.h"
#include "state/ItemProxy.h"
#include "travel/CarProxy.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"

namespace {

using ui::Show;

void Set(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

std::string Name(int level) {
    const TransportationCfg* car = CarProxy::Row(level);
    return car ? CfgManager::GetLanguage(car->Name) : std::string();
}

std::string Bonus(int level) {
    return "+" + std::to_string(CarProxy::AttBonus(level));
}

// Red(500, true) gives "<color=#ff2222>500</color>"; an affordable value stays plain.
std::string Red(int value, bool shortOf) {
    std::string v = std::to_string(value);
    return shortOf ? "<color=#ff2222>" + v + "</color>" : v;
}

// The car's picture, hidden until it has loaded.
void Picture(engine::Image* img, int level) {
    if (!img) return;
    // Hide before starting the load: done afterwards, it would switch off a picture whose callback
    // had already run.
    img->node()->SetActive(false);
    engine::Node* n = img->node();
    UIHelper::SetImage(img, CarProxy::IconPath(level), true, [n] { n->SetActive(true); });
}

}  // namespace

void CarPopView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // A missing payload means the buy panel.
    bool levelUp = ViewArg<bool>(data, 0).value_or(false);
    Show(buyRect, !levelUp);
    Show(unlockBtn, !levelUp);
    Show(levelUpRect, levelUp);
    Show(levelUpBtn, levelUp);
    if (levelUp) {
        FillLevelUp();
    } else {
        FillBuy();
    }
}

void CarPopView::FillBuy() {
    Set(buyCarName, Name(1));
    Picture(buyCarImage, 1);
    Set(buyAttributesText, Bonus(1));
    Set(buyNewTravel, CarProxy::GetCorrespondingMap(1));
    FillPrice(1);
}

void CarPopView::FillLevelUp() {
    // With carID 2 the left side shows level 2, the right side level 3, and the price is that of
    // level 3. A level without a row gets an empty name.
    int c = PlayerPrefsManager::userData.carID;
    Set(levelUpLeftCarName, Name(c));
    Set(levelUpRightCarName, Name(c + 1));
    Picture(levelUpLeftCarImage, c);
    Picture(levelUpRightCarImage, c + 1);
    Set(levelUpLeftAttributesText, Bonus(c));
    Set(levelUpRightAttributesText, Bonus(c + 1));
    Set(canTravelingLocationsText, CarProxy::GetAllCanTravelingMapString(c));
    Set(levelUpNewTravel, CarProxy::GetCorrespondingMap(c + 1));
    FillPrice(c + 1);
}

void CarPopView::FillPrice(int level) {
    int gold = CarProxy::GetCarConsume(level, ConsumeType::Coin);
    int items = CarProxy::GetCarConsume(level, ConsumeType::Item);
    int itemId = CarProxy::GetCarConsumeItemID(level);
    // Only a strict shortfall turns red: 500 coins against a price of 500 stay plain.
    Set(goldText, Red(gold, PlayerPrefsManager::userData.money < gold));
    Set(itemText, Red(items, ItemProxy::GetItemNum(itemId) < items));
    // A price without items hides the item icon and count, while the gold part stays visible even
    // at 0.
    if (itemImage) itemImage->node()->SetActive(items > 0);
    if (itemText) itemText->node()->SetActive(items > 0);
}

void CarPopView::OnOk(bool levelUp) {
    // Close may take a while, so this guard keeps a second tap from paying twice.
    if (isClosing) return;
    if (levelUp) {
        CarProxy::LevelUp();
    } else {
        CarProxy::BuyCar();
    }
    Close(true);
    // The task check follows the payment call so that it sees what that call changed; it also runs
    // when nothing was paid.
    TaskProxy::CheckCompleted(TaskType::Task25);
}

void CarPopView::OnClose() {
    if (!isClosing) Close(true);
}
