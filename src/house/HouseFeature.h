#pragma once
// The house feature: the scene template the boot loads, the home page (MainView), the layers the
// house's taps use, the building windows, and its reset.

class HouseFeature {
public:
    // The address the boot loads the house scene from.
    static constexpr const char* kHouseSceneAddress = "Assets/AddressableAsset/Views/House/Prefab/HouseScene.prefab";
    static void Register();
    static void Reset();

private:
    static void RegisterHomeHooks();
    static void DeclareGuideTargets();
};
