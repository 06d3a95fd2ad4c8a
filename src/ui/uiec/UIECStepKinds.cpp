/*
 * Maps the name of each step kind to a factory that makes it. The table is filled on first use
 * from one list of types and takes its keys from their own Kind(), so a name is never written a
 * second time here. A new kind needs its header included and its type added to that list.
 */
#include "ui/uiec/UIECStepKinds.h"

#include <functional>
#include <map>

#include "ui/uiec/UIECControlSteps.h"
#include "ui/uiec/UIECDecorators.h"
#include "ui/uiec/UIECGraphicSteps.h"
#include "ui/uiec/UIECInstantSteps.h"
#include "ui/uiec/UIECMediaSteps.h"
#include "ui/uiec/UIECTextSteps.h"
#include "ui/uiec/UIECTransformSteps.h"

namespace UIEC {

namespace {

using Factory = std::function<std::shared_ptr<UIECDescriptor>()>;

// A temporary of each type is made just to ask its name, so the types must be default
// constructible. If two types returned the same name, the later one in the list would replace the
// earlier. The transparent std::less<> lets Make look up a string_view without building a string.
template <class... T>
std::map<std::string, Factory, std::less<>> Table() {
    std::map<std::string, Factory, std::less<>> m;
    ((m[T().Kind()] = [] { return std::make_shared<T>(); }), ...);
    return m;
}

const std::map<std::string, Factory, std::less<>>& Kinds() {
    static const auto kinds =
        Table<MoveTo, MoveToLocal, ScaleToLocal, RotateTo, RotateToLocal, JumpTo, JumpToLocal, PunchPosition,
              PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale, Fade, UIColor, BlendableColor,
              FillAmount, SliderValue, CanvasGroupAlpha, Text, TextColor, TextBlendableColor, TextFade, TMPText,
              TMPColor, TMPFaceColor, TMPOutlineColor, TMPGlowColor, TMPFade, TMPFaceFade, TMPFontSize, TMPScale,
              TMPMaxVisibleCharacters, TMPCounter, Activate, Deactivate, CanvasGroupBlocksRaycasts,
              CanvasGroupBlocksRaycastsSwitch, CanvasGroupIgnoreParentGroups, CanvasGroupIgnoreParentGroupsSwitch,
              CanvasGroupInteractable, CanvasGroupInteractableSwitch, AnimatedImage, PlayAudio, Preset,
              CallAnimationChannels, CallEventChannels, StopAnimationChannels, RunnerStart, RunnerStop, GroupShow,
              GroupHide, GroupSwitch, GroupStop, TriggerSet, TriggerRelease, TriggerSwitch, TriggerCheck, Blank,
              Event, Interval, Loop, Log>();
    return kinds;
}

}  // namespace

std::shared_ptr<UIECDescriptor> UIECStepKinds::Make(std::string_view kind) {
    auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : it->second();
}

// Names come out in the map's sorted order, not that of the list: AnimatedImage precedes MoveTo.
std::vector<std::string> UIECStepKinds::Names() {
    std::vector<std::string> out;
    for (const auto& [name, make] : Kinds()) out.push_back(name);
    return out;
}

}  // namespace UIEC
