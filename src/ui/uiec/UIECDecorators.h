#pragma once
// Steps that shape the chain's sequence itself: a placeholder, a callback, a pause, the whole
// sequence's looping and a log line.

#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "ui/uiec/UIECDescriptor.h"

namespace UIEC {

#define UIEC_DECORATOR_KIND(Name) \
    const char* Kind() const override { return #Name; }

class Blank : public UIECDecorator {
public:
    UIEC_DECORATOR_KIND(Blank)
    engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node*) override { return sequence; }
};

// Follow: the callback runs at the chain's end so far; Join: when the element added just before it
// starts (at 0 when it is the first).
class Event : public UIECDecorator {
public:
    UIEC_DECORATOR_KIND(Event)
    enum class RunType { Follow = 0, Join = 1 };
    RunType runType = RunType::Follow;
    engine::UiEvent<> callback;
    bool IsAllowPreview() const override { return NotAllowInPreview(""); }
    void Fields(UIECFields& f) override;
    engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node*) override;
};

// A pause of `interval` seconds, or with Random of a length drawn from min to max when built.
class Interval : public UIECDecorator {
public:
    UIEC_DECORATOR_KIND(Interval)
    RandomType rnd = RandomType::Fixed;
    float interval = 0.5f;
    float min = 0.5f, max = 1;
    void Fields(UIECFields& f) override;
    engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node*) override;
};

// Loops the whole sequence `loops` times (-1 without end) wherever it stands; the last one wins.
class Loop : public UIECDecorator {
public:
    UIEC_DECORATOR_KIND(Loop)
    int loops = -1;
    engine::LoopType loopType = engine::LoopType::Restart;
    void Fields(UIECFields& f) override;
    engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node*) override;
};

// Appends a callback writing one information, warning or error line.
class Log : public UIECDecorator {
public:
    UIEC_DECORATOR_KIND(Log)
    enum class Type { Log = 0, Warning = 1, Error = 2 };
    Type type = Type::Log;
    engine::Color c = engine::Color::White();
    std::string value;
    void Fields(UIECFields& f) override;
    engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node*) override;
    // The line the callback writes.
    std::string Line() const;
};

}  // namespace UIEC
