#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/state/StoreKey.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// Gives the button of the stored choice of a settings menu (control height, sky, music) the
// selected look, every frame, so the menu shows what is chosen now. Button k stands for the
// value k + 1; a key never written (0) counts as `missingMeans` (0: nothing is marked).
class StoredChoiceMark : public engine::Component {
public:
    // "layout", "Bground" or "BGMusic".
    std::string storeKey;
    std::vector<engine::Ref<engine::Button>> choices;
    int missingMeans = 0;

    // Checks the key name, so a typo in the scene is reported with the component's path.
    void Awake() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<StoredChoiceMark>& c);

private:
    const IntKey* key_ = nullptr;
};

}  // namespace game
