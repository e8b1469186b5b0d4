/*
 * Drives a run from start to finish: score, obstacle spawning, rising speed, pausing and the
 * menus. Start claims the shared instance and sets the first deadlines, and Update acts as they
 * pass before handling focus loss and the back button. PauseGame and ResumeGame work as a pair
 * through a speed kept in the preferences, while DinoHit and AdHit both lead to endRun. The static
 * gameStopped is true for a paused and for a finished run alike; runOver_ tells the two apart.
 */
#include "game/run/GameControl.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSettings.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/services/Application.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"
#include "game/sound/BGMusic.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/sound/justclick.hpp"
#include "game/state/Keys.hpp"
#include "game/state/Scenes.hpp"

namespace game {

engine::Ref<GameControl> GameControl::instance;
bool GameControl::gameStopped = false;

namespace {

void setShown(const engine::Ref<engine::Object>& target, bool shown) {
    // An unassigned screen is skipped, so a scene can leave out the ones it does not have.
    if (engine::Object* o = target.get()) o->setActive(shown);
}

// Starts a stopped source and stops a sounding one.
void toggle(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.get();
    if (s == nullptr) return;
    if (s->isPlaying()) {
        s->Stop();
    } else {
        s->Play();
    }
}

bool shownNow(const engine::Ref<engine::Object>& target) {
    const engine::Object* o = target.get();
    // A panel that is active itself but sits under a hidden parent counts as not shown, so goBack
    // does not try to close it.
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

void GameControl::Start() {
    GameControl* live = instance.get();
    // The static reference outlives a scene, so one that points to a destroyed object from an
    // earlier run is replaced. A second live instance removes its own object.
    if (live == nullptr || live->destroyed()) {
        instance = engine::refTo(this);
    } else if (live != this) {
        world().destroy(object());
    }

    Soundz = world().componentWithTag<justclick>("SoundManager");

    setShown(pauseMenuCanvas, false);
    setShown(volumeslider, false);

    yourScore = 0;
    // Both the flag and the time scale must be set again here, because endRun leaves them at true
    // and 0 and a restarted run would otherwise begin frozen.
    gameStopped = false;
    world().setTimeScale(_TS);

    highScore = keys::highScore.read(world().prefs());

    // Spawning counts scaled time and boosting counts real time. At a time scale of 2, a spawnRate
    // of 3 passes in 1.5 real seconds, so obstacles come more often as the run speeds up.
    nextSpawn = float(time().time) + spawnRate;
    nextBoost = float(time().unscaledTime) + timeToBoost;

    setShown(settingsmenupanel, false);
    setShown(powerupcanvas, true);
    setShown(buttonConfigCanvas, false);
    setShown(replayMenuCanvas, false);
    setShown(pauseMenuCanvas, false);
    setShown(BGColorCanvas, false);
    setShown(BGMusicCanvas, false);
}

void GameControl::Update() {
    if (!gameStopped) IncreaseYourScore();

    if (engine::Text* t = highScoreText.get()) t->text = "Record: " + std::to_string(highScore);
    if (engine::Text* t = yourScoreText.get()) t->text = "Distance: " + std::to_string(yourScore);

    ourCurrentSpeed = time().timeScale;

    // The platform's own "Jump" button (a key or pad button from the input settings), never the
    // on-screen controls: a hidden way to wipe the stored record.
    const engine::Input* input = world().system<engine::Input>();
    if (input != nullptr && input->settings().buttons.contains("Jump") &&
        input->getPlatformButtonDown("Jump")) {
        keys::highScore.write(world().prefs(), 0);
    }

    if (time().time > nextSpawn) SpawnObstacle();
    // Real time goes on during a pause, so this needs the gameStopped test: a boost would lift the
    // time scale from 0 and set the frozen run moving. The spawn test above needs none, since
    // scaled time stands still.
    if (time().unscaledTime > nextBoost && !gameStopped) BoostTime();

    volumeLevel = VolumeValueChange::musicVolume;

    platformNotices();
}

void GameControl::platformNotices() {
    const auto* application = world().system<engine::Application>();
    // Pausing a run that is already paused would store a speed of 0, and resuming would then leave
    // it frozen.
    const bool running = !gameStopped && !runOver_;
    if (application != nullptr && application->focusLostThisFrame() && running) {
        PauseGame();
        // Without this return, a back press in the same frame would find the pause menu open and
        // resume the run at once.
        return;
    }
    const engine::Input* input = world().system<engine::Input>();
    if (input != nullptr && input->getBackDown()) goBack();
}

// Back leaves the innermost screen: a running run pauses, the pause menu resumes, a settings
// screen goes back one level, and the replay menu leaves for the main menu as its button does.
void GameControl::goBack() {
    // The order of the tests matters. A finished run also has gameStopped set, so it is handled
    // first, and the reset question is tested before the settings panel because WantToReset leaves
    // that panel shown beneath it.
    if (runOver_) {
        exitToMenu();
    } else if (shownNow(RUsurePanel)) {
        changedMyMind();
    } else if (shownNow(buttonConfigCanvas)) {
        closeButtonConfig();
    } else if (shownNow(BGColorCanvas)) {
        closeBGcolor();
    } else if (shownNow(BGMusicCanvas)) {
        closeBGMusic();
    } else if (shownNow(settingsmenupanel)) {
        returnFromSettingsMenu();
    } else if (!gameStopped) {
        PauseGame();
    } else if (shownNow(pauseMenuCanvas)) {
        ResumeGame();
    }
}

void GameControl::IncreaseYourScore() {
    // One point for each real second of running, whatever the speed. The next deadline counts from
    // the current frame: a point given at 10.02 is followed by one no earlier than 11.02.
    if (time().unscaledTime > nextScoreIncrease) {
        ++yourScore;
        nextScoreIncrease = float(time().unscaledTime) + 1.0f;
    }
}

void GameControl::SpawnObstacle() {
    // Set before the checks below, so an empty list or an unset entry is tried again after a full
    // interval and not in every frame.
    nextSpawn = float(time().time) + spawnRate;
    if (obstacles.empty() || spawnPoint.empty()) return;
    engine::Random& random = world().random();
    // With three obstacles the bounds passed are 0 and 2. The return above keeps an empty list
    // from giving an upper bound of -1.
    const engine::Template& chosen =
        obstacles[std::size_t(random.range(0, int(obstacles.size()) - 1))];
    const engine::Object* point =
        spawnPoint[std::size_t(random.range(0, int(spawnPoint.size()) - 1))].get();
    if (!chosen || point == nullptr) return;
    world().instantiate(chosen, point->transform().position(), 0.0f);
}

void GameControl::BoostTime() {
    nextBoost = float(time().unscaledTime) + timeToBoost;
    // The step is added to the current scale, so growth is linear: with a step of 0.1, a scale of
    // 1 goes to 1.1 and then 1.2. A boost that falls due during a pause is applied once the run
    // resumes.
    world().setTimeScale(time().timeScale + _boost);
}

void GameControl::DinoHit() {
    // Two hazards can be touched before the run stops. A second pass would toggle the sound just
    // started and so cut it off.
    if (runOver_) return;
    // Equalling the record is not enough: a run of 120 against a record of 120 takes the other
    // branch.
    if (highScore < yourScore) {
        tada();
    } else {
        argh();
    }
    endRun();
}

void GameControl::AdHit() {
    if (runOver_) return;
    endRun();
}

void GameControl::endRun() {
    runOver_ = true;

    if (engine::Object* spawner = headspawner.get(); spawner != nullptr && headvariant) {
        engine::Transform& at = spawner->transform();
        world().instantiate(headvariant, at.position(), at.rotation(), &at);
    }

    // Both are needed: the zero scale halts what runs on scaled time, and the flag halts the score
    // and the boost, which run on real time.
    world().setTimeScale(0.0f);
    gameStopped = true;

    AllMusicStops();
    // Stores the coins and bottles of this run before the replay menu offers a way out of the
    // scene.
    saveWallet();

    setShown(powerupcanvas, false);
    pauseButtonsOff();
    setShown(ButtonLayoutHolder, false);
    setShown(replayMenuCanvas, true);

    if (BGMusic* music = musics.get()) music->StopAllBGMusic();
}

void GameControl::tada() {
    // Only the store takes the new record here; highScore keeps the old one until the next Start
    // reads it again.
    keys::highScore.write(world().prefs(), yourScore);
    Victorious();
}

void GameControl::argh() {
    toggle(Ouch);
}

void GameControl::Victorious() {
    toggle(victory);
}

void GameControl::AllMusicStops() {
    if (engine::AudioSource* s = Walking.get()) s->Stop();
    if (engine::AudioSource* s = WalkingLow.get()) s->Stop();
}

void GameControl::pauseButtonsOff() {
    if (keys::layout.read(world().prefs()) != 1) return;
    setShown(pauseButton1, false);
    // Remembers that the button was hidden here, so pauseButtonsON can bring it back even if the
    // stored layout is no longer 1.
    pauseButtonHidden_ = true;
}

// The layout may change while the run is paused (the settings are reached from the pause menu):
// a pause button hidden under layout 1 comes back whatever layout the run resumes with.
void GameControl::pauseButtonsON() {
    if (keys::layout.read(world().prefs()) != 1 && !pauseButtonHidden_) return;
    setShown(pauseButton1, true);
    pauseButtonHidden_ = false;
}

void GameControl::saveWallet() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SaveDemCoins();
        wallet->SaveDemSauces();
    }
}

void GameControl::playOpen() {
    if (justclick* click = Soundz.get()) click->openit();
}

void GameControl::playClose() {
    if (justclick* click = Soundz.get()) click->closeit();
}

void GameControl::PauseGame() {
    // The speed must be stored before it is set to 0. A run boosted to 1.3 therefore resumes at
    // 1.3 and not at its starting speed.
    keys::ourCurrentSpeed.write(world().prefs(), time().timeScale);
    world().setTimeScale(0.0f);
    AllMusicStops();
    playOpen();
    pauseButtonsOff();
    gameStopped = true;
    setShown(pauseMenuCanvas, true);
    setShown(RUsurePanel, false);
    setShown(Yesbutton, false);
    setShown(NoButton, false);
    setShown(ButtonLayoutHolder, false);
}

void GameControl::ResumeGame() {
    // Relies on an earlier PauseGame having stored the speed of this run.
    world().setTimeScale(keys::ourCurrentSpeed.read(world().prefs()));
    playClose();
    pauseButtonsON();
    // The slider is hidden here because returnFromSettingsMenu leaves it as it was.
    setShown(volumeslider, false);
    gameStopped = false;
    setShown(powerupcanvas, true);
    setShown(pauseMenuCanvas, false);
    setShown(ButtonLayoutHolder, true);
}

void GameControl::RestartGameLeft() {
    playOpen();
    world().loadScene(scenes::garden);
}

void GameControl::GoToStore() {
    playClose();
    world().loadScene(scenes::store);
    // The wallet is saved after the scene change is requested, so this object and the wallet must
    // still be alive when loadScene returns. exitToMenu relies on the same.
    saveWallet();
}

void GameControl::exitToMenu() {
    world().loadScene(scenes::menu);
    saveWallet();
}

void GameControl::EndGame() {
    if (auto* application = world().system<engine::Application>()) application->requestQuit();
    // These writes follow the quit request and so depend on requestQuit returning to its caller.
    keys::beenpressd.write(world().prefs(), 0);
    saveWallet();
}

void GameControl::openSettingsMenu() {
    setShown(settingsmenupanel, true);
    setShown(volumeslider, true);
    setShown(maincanvas, false);
    setShown(powerupcanvas, false);
    setShown(pauseMenuCanvas, false);
    setShown(RUsurePanel, false);
    setShown(Yesbutton, false);
    setShown(NoButton, false);
    playOpen();
}

void GameControl::closeSettingsMenu() {
    playClose();
    setShown(maincanvas, true);
    setShown(powerupcanvas, true);
    setShown(settingsmenupanel, false);
    // Goes straight back into the run, hiding the pause menu and the slider on the way, whereas
    // returnFromSettingsMenu stops at the pause menu with the run still frozen.
    ResumeGame();
}

void GameControl::returnFromSettingsMenu() {
    playClose();
    setShown(maincanvas, true);
    setShown(pauseMenuCanvas, true);
    setShown(settingsmenupanel, false);
}

void GameControl::WantToReset() {
    // Only asks the question; the record is untouched until resetHighScore runs. The panel and its
    // two buttons are separate objects, so they have to be shown and hidden together.
    setShown(RUsurePanel, true);
    setShown(Yesbutton, true);
    setShown(NoButton, true);
    playOpen();
}

void GameControl::resetHighScore() {
    keys::highScore.write(world().prefs(), 0);
    // The copy in memory is cleared along with the stored one, because Update rebuilds the label
    // from it in each frame.
    highScore = 0;
    argh();
    setShown(RUsurePanel, false);
    setShown(Yesbutton, false);
    setShown(NoButton, false);
    if (engine::Text* t = highScoreText.get())
        t->text = "Longest Run: " + std::to_string(highScore);
    playClose();
}

void GameControl::changedMyMind() {
    setShown(RUsurePanel, false);
    setShown(Yesbutton, false);
    setShown(NoButton, false);
    playClose();
}

void GameControl::chooseButtonConfig() {
    // The sub-screen takes the place of the settings panel, and closeButtonConfig swaps them back.
    // The colour and music screens follow the same pattern, which lets goBack return one level at
    // a time.
    setShown(buttonConfigCanvas, true);
    setShown(settingsmenupanel, false);
    playOpen();
}

void GameControl::closeButtonConfig() {
    setShown(settingsmenupanel, true);
    setShown(buttonConfigCanvas, false);
    playClose();
}

void GameControl::chooseBGColor() {
    setShown(BGColorCanvas, true);
    setShown(settingsmenupanel, false);
    playOpen();
}

void GameControl::closeBGcolor() {
    setShown(settingsmenupanel, true);
    setShown(BGColorCanvas, false);
    playClose();
}

void GameControl::chooseBGMusic() {
    setShown(BGMusicCanvas, true);
    setShown(settingsmenupanel, false);
    playOpen();
}

void GameControl::closeBGMusic() {
    setShown(settingsmenupanel, true);
    setShown(BGMusicCanvas, false);
    playClose();
}

void GameControl::reflect(engine::ClassBuilder<GameControl>& c) {
    // None of these fields is marked as required, which is why the methods test the references
    // before using them. A new field added here needs the same test or a required mark.
    c.field("_TS", &GameControl::_TS)
        .field("_boost", &GameControl::_boost)
        .field("spawnRate", &GameControl::spawnRate)
        .field("timeToBoost", &GameControl::timeToBoost)
        .field("obstacles", &GameControl::obstacles)
        .field("spawnPoint", &GameControl::spawnPoint)
        .field("headvariant", &GameControl::headvariant)
        .field("headspawner", &GameControl::headspawner)
        .field("highScoreText", &GameControl::highScoreText)
        .field("yourScoreText", &GameControl::yourScoreText)
        .field("Ouch", &GameControl::Ouch)
        .field("victory", &GameControl::victory)
        .field("Walking", &GameControl::Walking)
        .field("WalkingLow", &GameControl::WalkingLow)
        .field("rewardz", &GameControl::rewardz)
        .field("musics", &GameControl::musics)
        .field("powerupcanvas", &GameControl::powerupcanvas)
        .field("ButtonLayoutHolder", &GameControl::ButtonLayoutHolder)
        .field("pauseButton1", &GameControl::pauseButton1)
        .field("pauseMenuCanvas", &GameControl::pauseMenuCanvas)
        .field("replayMenuCanvas", &GameControl::replayMenuCanvas)
        .field("settingsmenupanel", &GameControl::settingsmenupanel)
        .field("maincanvas", &GameControl::maincanvas)
        .field("volumeslider", &GameControl::volumeslider)
        .field("buttonConfigCanvas", &GameControl::buttonConfigCanvas)
        .field("BGColorCanvas", &GameControl::BGColorCanvas)
        .field("BGMusicCanvas", &GameControl::BGMusicCanvas)
        .field("RUsurePanel", &GameControl::RUsurePanel)
        .field("Yesbutton", &GameControl::Yesbutton)
        .field("NoButton", &GameControl::NoButton)
        .operation("DinoHit", &GameControl::DinoHit)
        .operation("AdHit", &GameControl::AdHit)
        .operation("PauseGame", &GameControl::PauseGame)
        .operation("ResumeGame", &GameControl::ResumeGame)
        .operation("RestartGameLeft", &GameControl::RestartGameLeft)
        .operation("GoToStore", &GameControl::GoToStore)
        .operation("exitToMenu", &GameControl::exitToMenu)
        .operation("EndGame", &GameControl::EndGame)
        .operation("openSettingsMenu", &GameControl::openSettingsMenu)
        .operation("closeSettingsMenu", &GameControl::closeSettingsMenu)
        .operation("returnFromSettingsMenu", &GameControl::returnFromSettingsMenu)
        .operation("WantToReset", &GameControl::WantToReset)
        .operation("resetHighScore", &GameControl::resetHighScore)
        .operation("changedMyMind", &GameControl::changedMyMind)
        .operation("chooseButtonConfig", &GameControl::chooseButtonConfig)
        .operation("closeButtonConfig", &GameControl::closeButtonConfig)
        .operation("chooseBGColor", &GameControl::chooseBGColor)
        .operation("closeBGcolor", &GameControl::closeBGcolor)
        .operation("chooseBGMusic", &GameControl::chooseBGMusic)
        .operation("closeBGMusic", &GameControl::closeBGMusic);
}

}  // namespace game
