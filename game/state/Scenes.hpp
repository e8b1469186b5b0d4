#pragma once

// The build indexes of the game's scenes, as content/scenes/ numbers them.
namespace game::scenes {

inline constexpr int menu = 0;
inline constexpr int garden = 1;
inline constexpr int navigation = 2;
inline constexpr int tundra = 3;
inline constexpr int vr = 4;
inline constexpr int store = 5;

}  // namespace game::scenes
