/*
 * Constants ending in a slash are folder prefixes, so a file name can be joined on directly
 * without adding a separator. WorkNodePath is the exception: it already names a complete prefab
 * file and is used as it stands.
 */
#pragma once
// Asset folders and files that code builds addresses from; callers append a file name from a row.

class PathManager {
public:
    static constexpr const char* WorkNodePath =
        "Assets/AddressableAsset/Views/WorkView/Prefab/Prefabs/WorkBar.prefab";
    static constexpr const char* WorkNodeIconPath =
        "Assets/AddressableAsset/Views/WorkView/Prefab/Textures/WorkIcon/";
    static constexpr const char* TravelCellIconPath =
        "Assets/AddressableAsset/Views/TravelSelectView/Prefab/Textures/Icon/";
    // The folder that contains the Icon folder of TravelCellIconPath.
    static constexpr const char* TravelCellTitleBGPath =
        "Assets/AddressableAsset/Views/TravelSelectView/Prefab/Textures/";
    static constexpr const char* TravelMapPath =
        "Assets/AddressableAsset/Views/TravelingView/Prefab/Textures/Map/";
    static constexpr const char* CarImagePath = "Assets/AddressableAsset/Views/MainView/Textures/Car/";
    static constexpr const char* tarvelPreviewMapPath =
        "Assets/AddressableAsset/Views/TravelPreView/Prefab/Textures/";
};
