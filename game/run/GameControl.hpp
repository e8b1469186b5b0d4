#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class BGMusic;
class Reward;
class justclick;

// The run's referee: distance, obstacle spawning, speed-ups, the end of a run, the record and
// the run's menus (pause, settings and its sub-menus, reset confirmation, replay).
class GameControl : public engine::Component {
public:
    // The live run controller of the loaded play scene (empty once its scene is gone).
    static engine::Ref<GameControl> instance;
    // True while the run is paused or over.
    static bool gameStopped;

    float _TS = 0.0f;
    float _boost = 0.0f;
    float spawnRate = 2.0f;
    float timeToBoost = 5.0f;
    std::vector<engine::Template> obstacles;
    std::vector<engine::Ref<engine::Object>> spawnPoint;
    engine::Template headvariant;
    engine::Ref<engine::Object> headspawner;

    int highScore = 0;
    int yourScore = 0;
    float nextSpawn = 0.0f;
    float nextBoost = 0.0f;
    float nextScoreIncrease = 0.0f;
    float ourCurrentSpeed = 0.0f;
    // The shared music volume, copied every frame.
    float volumeLevel = 1.0f;

    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> yourScoreText;
    engine::Ref<engine::AudioSource> Ouch;
    engine::Ref<engine::AudioSource> victory;
    engine::Ref<engine::AudioSource> Walking;
    engine::Ref<engine::AudioSource> WalkingLow;
    engine::Ref<Reward> rewardz;
    engine::Ref<BGMusic> musics;
    engine::Ref<justclick> Soundz;

    engine::Ref<engine::Object> powerupcanvas;
    engine::Ref<engine::Object> ButtonLayoutHolder;
    engine::Ref<engine::Object> pauseButton1;
    engine::Ref<engine::Object> pauseMenuCanvas;
    engine::Ref<engine::Object> replayMenuCanvas;
    engine::Ref<engine::Object> settingsmenupanel;
    engine::Ref<engine::Object> maincanvas;
    engine::Ref<engine::Object> volumeslider;
    engine::Ref<engine::Object> buttonConfigCanvas;
    engine::Ref<engine::Object> BGColorCanvas;
    engine::Ref<engine::Object> BGMusicCanvas;
    engine::Ref<engine::Object> RUsurePanel;
    engine::Ref<engine::Object> Yesbutton;
    engine::Ref<engine::Object> NoButton;

    void Start() override;
    void Update() override;

    // Called by the hazards on `instance`.
    void DinoHit();
    void AdHit();

    // Bound to buttons.
    void PauseGame();
    void ResumeGame();
    void RestartGameLeft();
    void GoToStore();
    void exitToMenu();
    void EndGame();
    void openSettingsMenu();
    void closeSettingsMenu();
    void returnFromSettingsMenu();
    void WantToReset();
    void resetHighScore();
    void changedMyMind();
    void chooseButtonConfig();
    void closeButtonConfig();
    void chooseBGColor();
    void closeBGcolor();
    void chooseBGMusic();
    void closeBGMusic();

    // Ended by a hazard or an advertising board (the replay menu shows).
    bool runOver() const { return runOver_; }

    static void reflect(engine::ClassBuilder<GameControl>& c);

private:
    void IncreaseYourScore();
    void SpawnObstacle();
    void BoostTime();
    void tada();
    void argh();
    void Victorious();
    void AllMusicStops();
    void pauseButtonsOff();
    void pauseButtonsON();
    // Steps 2 to 7 of the end of a run, shared by DinoHit and AdHit.
    void endRun();
    void saveWallet();
    void playOpen();
    void playClose();
    // The back key and a window that lost the player's attention.
    void platformNotices();
    void goBack();

    // Set by the first hit: a second hazard in the same physics step must not end the run again.
    bool runOver_ = false;
    // pauseButton1 was hidden by a pause under layout 1.
    bool pauseButtonHidden_ = false;
};

}  // namespace game
