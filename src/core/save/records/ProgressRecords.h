#pragma once
// Sub-records of the save record kept by the task, random-event and travel-event models; the owning
// models add their fields.

#include "core/save/SaveJson.h"

struct TaskInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct RandomEventData {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct TravelEventData {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};
