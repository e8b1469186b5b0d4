#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Button;
class World;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One world's challenge board: its challenge buttons, the information panel with accept and
// decline, and the world's active challenge (W + "challenge"). Button N and label N belong to
// challenge N (0 none, 22 the bonus entry). The choice is stored at the click; accepting only
// closes the panel. Completed challenges are greyed out in every frame.
class worldchallenges : public engine::Component {
public:
    std::string world;
    engine::Ref<engine::Button> accept;
    engine::Ref<engine::Button> decline;
    std::vector<engine::Ref<engine::Button>> _cb;
    // The completion flags mirrored from the store, one per button (grown to the buttons' count).
    std::vector<std::int32_t> _offSwitch;
    std::vector<engine::Ref<engine::Text>> _ct;
    engine::Ref<engine::RectTransform> infoPanel;
    // The challenge whose button shows the selected look.
    std::int32_t _switch = 0;

    void Start() override;
    void Update() override;

    void click1();
    void click2();
    void click3();
    void click4();
    void click5();
    void click6();
    void click7();
    void click8();
    void click9();
    void click10();
    void click11();
    void click12();
    void click13();
    void click14();
    void click15();
    void click16();
    void click17();
    void click18();
    void click19();
    void click20();
    void click21();
    void clickBONUS();
    void chooseyes();
    void choosenevermind();
    void openpanel();
    void closepanel();

    static void reflect(engine::ClassBuilder<worldchallenges>& c);

private:
    // The field `world` (the board's world name) hides the component's own world().
    engine::World& game() const { return Component::world(); }
    void choose(std::int32_t challenge);
    // Gives the button of `challenge` the selected look and takes it from the others; a value
    // with no button (the bonus challenge's 50) selects none.
    void select(std::int32_t challenge);
    void hideLabels();
    void showButtons(bool shown);
};

}  // namespace game
