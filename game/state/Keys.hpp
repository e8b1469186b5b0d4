#pragma once

#include <cstdint>
#include <string>

#include "game/state/StoreKey.hpp"

// Every key of the progress store, which together are the game's save format. Each reads as its
// kind's zero when missing; the comment says what a value means and what the zero means.
namespace game::keys {

// --- the run and the settings ---
// The record: the distance of the best run; 0 no record.
inline const IntKey highScore{"highScore"};
// The time scale at the moment of pausing, put back on resume.
inline const FloatKey ourCurrentSpeed{"ourCurrentSpeed"};
// The on-screen control layout, 1 to 3 (1 owns the pause button); 0 none chosen.
inline const IntKey layout{"layout"};
// The sky: 1 day, 2 evening, 3 night; 0 none chosen.
inline const IntKey Bground{"Bground"};
// The music theme, 1 to 3; 0 plays theme 1.
inline const IntKey BGMusic{"BGMusic"};
// Only ever written 0, when the player quits; nothing reads it.
inline const IntKey beenpressd{"beenpressd"};
// 1 once the newcomer's hint (hold jump to jump higher, duck the birds) has had its run; 0 not yet.
inline const IntKey HintShown{"HintShown"};

// --- the wallet ---
inline const IntKey Coinz{"Coinz"};  // coins
// Red sauce bottles (the red sauce has no key of its colour's name).
inline const IntKey SauceBottlez{"SauceBottlez"};
inline const IntKey GreenSauce{"GreenSauce"};    // green sauce bottles
inline const IntKey BlueSauce{"BlueSauce"};      // blue sauce bottles
inline const IntKey YellowSauce{"YellowSauce"};  // yellow sauce bottles
inline const IntKey OrangeSauce{"OrangeSauce"};  // orange sauce bottles

// --- the power-up loadout: sauce values 0 none, 1 red, 2 green, 3 blue, 4 yellow, 5 orange ---
inline const IntKey equipslot1{"equipslot1"};  // the sauce of power button 1; 0 an empty slot
inline const IntKey equipslot2{"equipslot2"};  // the sauce of power button 2; 0 an empty slot
// The sauce picked on the store's power-up page, waiting for a slot; 0 none picked.
inline const IntKey EquipPowerUP{"EquipPowerUP"};

// --- worlds and loading ---
// A world's current level, 1 to 5, under its scene-set name; 0 level 1.
IntKey worldLevel(const std::string& world);
// "ULW" + world number: 1 when that world is unlocked; 0 locked.
IntKey ULW(std::int32_t world);
// Written 1 by every level controller, so that a world named "VR" starts each visit at level 1.
inline const IntKey VR{"VR"};
// World starts from the world buttons since the last advertisement, 0 to 8.
inline const IntKey Restart{"Restart"};
// Visits of the loading screen since the last advertisement.
inline const IntKey Played{"Played"};

// --- the wardrobe: the item worn in each place; 0 nothing worn ---
inline const IntKey Hats{"Hats"};      // headwear and hair, 1 to 20
inline const IntKey Shirts{"Shirts"};  // tops, 1 to 11
inline const IntKey Pants{"Pants"};    // pants, 1 to 10
inline const IntKey Shoes{"Shoes"};    // 1 and 2 boots, 3 to 9 high tops
inline const IntKey Accs{"Accs"};      // eyewear 1 to 8; 9 to 11 put nothing on
inline const IntKey HP{"HP"};          // 1 the headphones
inline const IntKey Watch{"Watch"};    // 1 the watch
inline const IntKey Bling{"Bling"};    // 1 the gold chain, 2 the second chain-slot item

// --- challenges: W is a world's name as its judge writes it, "Garden" or "Tundra" ---
// The world's active challenge: 0 none; 1 to 21 a challenge of its catalogue; 22 the board's bonus
// entry; 50 the bonus challenge.
IntKey activeChallenge(const std::string& world);
// W + "Challenge" + n: 1 once challenge n is won (or marked complete); 0 open.
IntKey challengeDone(const std::string& world, std::int32_t n);
// W + "Bonus": 1 once the world's bonus challenge is unlocked; 0 locked.
IntKey bonus(const std::string& world);
// W + a measure ("RanInHT", "RanWithWatch"...): distance run so far dressed as a challenge asks.
IntKey ranDressed(const std::string& world, const std::string& measure);
// Passes carried from run to run by the pass-count challenges; each 0 again once its challenge is
// won.
inline const IntKey BlueJays{"BlueJays"};  // blue jays ducked under (garden 8)
inline const IntKey Carrots{"Carrots"};    // carrots jumped over (garden 9 and 18)
inline const IntKey Beets{"Beets"};        // beets jumped over (garden 17)
inline const IntKey Owls{"Owls"};          // owls ducked under (tundra 8)
inline const IntKey Bears{"Bears"};        // polar bears jumped over (tundra 9 and 17)
inline const IntKey Birds{"Birds"};        // owls and plovers jumped over (tundra 18)
inline const IntKey Enemies{"Enemies"};    // enemies ducked under (tundra 19)
inline const IntKey Enemies2{"Enemies2"};  // enemies jumped over (tundra 20)

// --- the store: a category is the scene-set name of a store page and its inventory ---
// category + "slot" + inventory slot index: the item number of the bought item in that slot;
// 0 an empty slot.
IntKey inventorySlot(const std::string& category, std::int32_t slot);
// category + "element" + store position: the name of the item sold at that position; empty not
// sold.
TextKey soldElement(const std::string& category, std::int32_t position);

}  // namespace game::keys
