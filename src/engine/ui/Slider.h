#pragma once
// A slider: a value between a minimum and a maximum (whole numbers optional), shown by a fill rect
// and a handle rect that move along its direction; pressing or dragging on it sets the value.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    HM_CLONEABLE(Slider)
    void OnCloned(const CloneMap& map) override;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float mn, float mx);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d) {
        direction_ = d;
        UpdateVisuals();
    }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& e);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<Component> fill_, handle_;
};

// A scrollbar: a handle whose size is the visible fraction and whose value (0..1) is its place.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    HM_CLONEABLE(Scrollbar)
    void OnCloned(const CloneMap& map) override;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n) { steps_ = n; }
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d) {
        direction_ = d;
        UpdateVisuals();
    }
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    UiEvent<float> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<Component> handle_;
    float grabOffset_ = 0;  // where on the handle the drag began, as a value
};

}  // namespace engine
