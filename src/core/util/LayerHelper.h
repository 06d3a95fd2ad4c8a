#pragma once
// Names of the physics layers of the scenes.

class LayerHelper {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* Monster = "Monster";
    static constexpr const char* Monster_CrossFP = "Monster_CrossFP";
    static constexpr const char* FloatPlatform = "FloatPlatform";
    static constexpr const char* Hero = "Hero";
    static constexpr const char* Hero_CrossFP = "Hero_CrossFP";
};
