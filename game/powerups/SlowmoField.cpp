/*
 * Tints the character and its worn parts as a dark silhouette, destroys enemies that enter its
 * trigger, and after a fixed wait resets the colours and destroys its own object. Start reads the
 * wardrobe values first, because findWornParts uses them to decide which renderers to put into
 * children. The timer later walks the same list to undo the tint.
 */
#include "game/powerups/SlowmoField.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/state/Keys.hpp"

namespace game {
namespace {

constexpr engine::Color kSilhouette{0.0f, 0.0f, 0.0f, 0.5f};
// No earlier colour is stored; the timer writes this value to each part it resets.
constexpr engine::Color kUntinted{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SlowmoField::reflect(engine::ClassBuilder<SlowmoField>& builder) {
    builder.field("shield", &SlowmoField::shield)
        .field("wawa", &SlowmoField::wawa)
        .field("children", &SlowmoField::children)
        .field("_hat", &SlowmoField::_hat)
        .field("_shirts", &SlowmoField::_shirts)
        .field("_pants", &SlowmoField::_pants)
        .field("_shoes", &SlowmoField::_shoes)
        .field("_accs", &SlowmoField::_accs)
        .field("_watch", &SlowmoField::_watch)
        .field("_bling", &SlowmoField::_bling)
        .field("_hp", &SlowmoField::_hp)
        .field("b", &SlowmoField::b)
        .field("c", &SlowmoField::c);
}

void SlowmoField::Start() {
    // The timer may start before the parts are found because it begins by waiting and reads
    // children only afterwards.
    startRoutine(invincibleTimer());
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
    readWardrobe();
    audiosource->PlayOneShot(shield);
    audiosource->PlayOneShot(wawa);
    parent = world().componentAt<engine::SpriteRenderer>("Dino");
    b = kSilhouette;
    parent->color = b;
    findWornParts();
    for (const auto& part : children) {
        // Entries for items that are not worn can be empty, so each one is tested before use.
        if (!part) continue;
        c = kSilhouette;
        part->color = c;
    }
}

// The values are copied once at Start, so a change of clothes in the prefs during the field's life
// does not alter which parts are tinted.
void SlowmoField::readWardrobe() {
    const engine::Prefs& prefs = world().prefs();
    _hat = keys::Hats.read(prefs);
    _shirts = keys::Shirts.read(prefs);
    _pants = keys::Pants.read(prefs);
    _shoes = keys::Shoes.read(prefs);
    _accs = keys::Accs.read(prefs);
    _watch = keys::Watch.read(prefs);
    _bling = keys::Bling.read(prefs);
    _hp = keys::HP.read(prefs);
}

// The first and second children follow the order in which the wardrobe attaches items: the
// sleeve before the watch, headwear before eyewear, the pants leg before the shoe.
void SlowmoField::findWornParts() {
    // Scene data promises 16 entries; a shorter list grows rather than being written past.
    if (children.size() < kTintedParts) children.resize(kTintedParts);
    // A wardrobe value above 0 counts as worn.
    const bool shirt = _shirts > 0;
    const bool watch = _watch > 0;
    const bool hat = _hat > 0;
    // "Accs" 9 to 11 stand for the headphones, watch and chain and put nothing on the head.
    const bool eyewear = _accs >= 1 && _accs <= 8;
    const bool pants = _pants > 0;
    const bool shoes = _shoes > 0;
    const engine::World& w = world();
    using engine::SpriteRenderer;

    children[0] = w.componentAt<SpriteRenderer>("Dino/DinoLeftLeg");
    children[1] = w.componentAt<SpriteRenderer>("Dino/DinoRightLeg");
    children[2] = w.componentAt<SpriteRenderer>("Dino/DinoLeftArm");
    children[3] = w.componentAt<SpriteRenderer>("Dino/DinoRightArm");
    if (shirt) children[4] = w.componentWithTag<SpriteRenderer>("Jacket");
    // Child 0 of the arm is the sleeve if a shirt is worn, otherwise the watch. With _shirts = 0
    // and _watch = 2, entry 5 is the watch and entry 13 is not assigned.
    if (shirt || watch) children[5] = childRenderer("Dino/DinoRightArm", 0);
    if (shirt && watch) children[13] = childRenderer("Dino/DinoRightArm", 1);
    // With _hat = 3 and _accs = 5, entry 6 is the hat and entry 12 the eyewear. With _accs = 9
    // there is no eyewear, so only entry 6 is assigned.
    if (hat || eyewear) children[6] = childRenderer("Dino/SpawnPointForHeads", 0);
    if (hat && eyewear) children[12] = childRenderer("Dino/SpawnPointForHeads", 1);
    if (pants) children[7] = w.componentWithTag<SpriteRenderer>("Pants");
    // Entries 8 and 9 take the first child of each leg, a pants leg or, without pants, a shoe.
    // Only when both are worn is there a second child, the shoe, for entries 10 and 11.
    if (pants || shoes) {
        children[8] = childRenderer("Dino/DinoLeftLeg", 0);
        children[9] = childRenderer("Dino/DinoRightLeg", 0);
    }
    if (pants && shoes) {
        children[10] = childRenderer("Dino/DinoLeftLeg", 1);
        children[11] = childRenderer("Dino/DinoRightLeg", 1);
    }
    if (_hp > 0) children[14] = w.componentWithTag<SpriteRenderer>("HeadPhones");
    if (_bling > 0) children[15] = w.componentWithTag<SpriteRenderer>("Bling");
}

engine::Ref<engine::SpriteRenderer> SlowmoField::childRenderer(std::string_view path,
                                                               std::size_t index) const {
    const engine::Object* holder = world().find(path);
    // A missing holder or too few children gives an empty reference, which the tinting loops skip.
    // The index is checked before child is called with it.
    if (holder == nullptr || index >= holder->transform().childCount()) return {};
    return engine::refTo(
        holder->transform().child(index).object().getComponent<engine::SpriteRenderer>());
}

engine::Routine SlowmoField::invincibleTimer() {
    co_await engine::wait(kDuration);
    for (const auto& part : children) {
        if (part) part->color = kUntinted;
    }
    if (parent) parent->color = kUntinted;
    // This comes last because the routine and the children list belong to the object being
    // destroyed.
    world().destroy(object());
}

void SlowmoField::OnTriggerEnter2D(engine::Collider2D& other) {
    // Objects without the "Enemy" tag pass through the field untouched.
    if (other.object().compareTag("Enemy")) world().destroy(other.object());
}

}  // namespace game
