#pragma once
// The names both skeleton helpers report: the skeleton object's name without "(Clone)" and the
// state's animations as the runtime prints them.

#include <string>

namespace engine {
class Component;
class SkeletonPlayer;
}  // namespace engine

namespace SpineNames {
// The object's name with every "(Clone)" removed; "" without a skeleton.
std::string SkeletonName(const engine::Component* skeleton);
// "" without a skeleton or without a state.
std::string StateName(const engine::SkeletonPlayer* skeleton);
}  // namespace SpineNames
