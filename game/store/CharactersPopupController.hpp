/*
 * Declares a pop-up component whose panel, close button and page texts are required scene
 * references. The sound array is instead looked up by tag at start-up.
 */
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class SoundArray;

// The pop-up with the four character pages and the feedback page; the feedback page also opens
// the feedback mail.
class CharactersPopupController : public engine::Component {
public:
    static constexpr const char* kSubject = "Vorpello Zorvin 2D";
    // The line break is written as CR LF, the form that mailto bodies use.
    static constexpr const char* kBody = "My Feedback\r\n...";

    engine::Ref<engine::Object> CharacterPopupPanel;
    engine::Ref<engine::Object> closePopUpButton;
    engine::Ref<engine::Text> billText;
    engine::Ref<engine::Text> batText;
    engine::Ref<engine::Text> carrotText;
    engine::Ref<engine::Text> dartText;
    engine::Ref<engine::Text> emailText;
    // Not a reflected field: Start fills it, and it may be empty, so it is tested before each use.
    engine::Ref<SoundArray> Soundz;

    static void reflect(engine::ClassBuilder<CharactersPopupController>& c);

    void Start() override;

    void allTextsOff();
    void aboutBill();
    void aboutBat();
    void aboutCarrot();
    void aboutDart();
    void aboutEmail();
    void SendEmail();
    static std::string MyEscapeURL(const std::string& URL);

private:
    // The common path of the four character pages; aboutEmail runs its own sequence.
    void showPage(const engine::Ref<engine::Text>& page);
};

}  // namespace game
