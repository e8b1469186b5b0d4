/*
 * Dresses a test character from stored preferences and checks what ends up on its attachment
 * points. The components for hats, clothes and accessories turn stored numbers into template
 * copies, added as children of points that they partly share. The fixture wires them up but runs
 * no frame; a test writes keys with wear, calls w.step to let the components run, and then reads
 * child names with on or draw orders with orderOf. Keys have to be written before the first step,
 * because later changes are not picked up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/wardrobe/AccessoryManagerAccessories.hpp"
#include "game/wardrobe/AccessoryManagerClothes.hpp"
#include "game/wardrobe/AccessorymanagerHats.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

// The character's attachment points and the three dressing components on it, in the order a play
// scene starts them, with full template lists: entry v of a list is named after the list and v
// ("Hat7", "Leg3"), entry 0 is empty as in the scenes.
class Dressing : public ::testing::Test {
protected:
    static constexpr int kLegOrder = 6;  // every leg and shoe template's own draw order

    Dressing() {
        w.registerOnce<engine::SpriteRenderer>("SpriteRenderer");
        dino = &w.create("Dino");
        for (const char* point : {"SpawnPointForHeads", "DinoRightArm", "DinoRightLeg",
                                  "DinoLeftLeg", "BodyPoint", "ChainPoint"}) {
            points[point] = w.create(point, &dino->transform()).ref();
        }
        // The copy position test relies on these offsets: -5.5 + 0.07 gives x -5.43, and -3.2 +
        // 0.25 gives y -2.95.
        points["DinoRightLeg"]->transform().setLocalPosition({0.07f, 0.25f});
        points["DinoLeftLeg"]->transform().setLocalPosition({-0.17f, 0.25f});
        dino->transform().setPosition({-5.5f, -3.2f});

        // The order in which the components are added shows in the children: hat before
        // accessories on the head, sleeve before watch on the arm, leg piece before shoe.
        hats = &dino->addComponent<game::AccessorymanagerHats>();
        hats->hats = list("Hat", 20);
        hats->spawnPoint1 = points["SpawnPointForHeads"];

        clothes = &dino->addComponent<game::AccessoryManagerClothes>();
        clothes->shirts = list("Shirt", 11);
        clothes->sleeves = list("Sleeve", 11);
        clothes->pants = list("Pants", 10);
        clothes->legs = list("Leg", 10);
        clothes->spawnPoint1 = points["BodyPoint"];
        clothes->spawnPoint2 = points["DinoRightArm"];
        clothes->rightleg = points["DinoRightLeg"];
        clothes->leftleg = points["DinoLeftLeg"];

        accessories = &dino->addComponent<game::AccessoryManagerAccessories>();
        // One list serves four keys: entries 1 to 8 for Accs, 9 for HP, 10 for Watch, 11 and 12
        // for Bling.
        accessories->accessories = list("Acc", 12);
        accessories->shoes = list("Shoe", 9);
        accessories->spawnPoint1 = points["SpawnPointForHeads"];
        accessories->spawnPoint2 = points["ChainPoint"];
        accessories->spawnPoint3 = points["DinoRightArm"];
        accessories->spawnPoint4 = points["DinoRightLeg"];
        accessories->spawnPoint5 = points["DinoLeftLeg"];
    }

    std::vector<engine::Template> list(const std::string& stem, int last) {
        // One default entry comes first, so that a worn value is also its index: list("Hat", 20)
        // returns 21 entries, 0 to 20.
        std::vector<engine::Template> entries(1);
        for (int v = 1; v <= last; ++v) {
            const std::string name = stem + std::to_string(v);
            engine::Object& item = w.world().createTemplate(name);
            item.addComponent<engine::SpriteRenderer>().sortingOrder = kLegOrder;
            entries.push_back(engine::Template{item.ref(), name});
        }
        return entries;
    }

    // Just stores the values; nothing is put on until a step runs.
    void wear(const std::vector<std::pair<std::string, int>>& worn) {
        for (const auto& [key, value] : worn) w.prefs().setInt(key, value);
    }

    // The names of a point's children, in order.
    std::vector<std::string> on(const std::string& point) const {
        std::vector<std::string> names;
        const engine::Transform& t = points.at(point)->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            names.push_back(t.child(i).object().name());
        return names;
    }
    // child counts in the order things were put on: on a leg with pants and shoes, 0 is the leg
    // piece and 1 the shoe.
    int orderOf(const std::string& point, std::size_t child) const {
        return points.at(point)
            ->transform()
            .child(child)
            .object()
            .getComponent<engine::SpriteRenderer>()
            ->sortingOrder;
    }
    // Reads the template itself rather than a copy, to show whether dressing has written to it.
    static int templateOrder(const std::vector<engine::Template>& list, int entry) {
        return list[static_cast<std::size_t>(entry)]
            .get()
            ->getComponent<engine::SpriteRenderer>()
            ->sortingOrder;
    }

    // Declared first so that it is destroyed last, after the references and pointers into it.
    harness::TestWorld w;
    engine::Object* dino = nullptr;
    std::map<std::string, engine::Ref<engine::Object>> points;
    game::AccessorymanagerHats* hats = nullptr;
    game::AccessoryManagerClothes* clothes = nullptr;
    game::AccessoryManagerAccessories* accessories = nullptr;
};

struct WornCase {
    const char* key;
    int value;
    // Every point that gets something, with its children in order; the others stay empty.
    std::map<std::string, std::vector<std::string>> expected;
};

class EachWardrobeValue : public Dressing, public ::testing::WithParamInterface<WornCase> {};

TEST_P(EachWardrobeValue, PutsOnExactlyItsItemsAtTheirPoints) {
    const WornCase& c = GetParam();
    wear({{c.key, c.value}});
    w.step();
    // Goes through the fixture's points, not the expected ones, so an item at a wrong point fails
    // too.
    for (const auto& [point, _] : points) {
        const auto expected = c.expected.find(point);
        EXPECT_EQ(on(point),
                  expected == c.expected.end() ? std::vector<std::string>{} : expected->second)
            << point;
    }
}

const std::vector<std::string> kNothing{};

// Covers values at and just beyond the upper end of each key's range. Accs 9 to 11 put nothing on
// although the list has those entries, because they belong to other keys: HP 1 gives entry 9,
// Watch 1 entry 10, Bling 1 and 2 entries 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EachWardrobeValue,
    ::testing::Values(
        WornCase{"Hats", 1, {{"SpawnPointForHeads", {"Hat1(Clone)"}}}},
        WornCase{"Hats", 12, {{"SpawnPointForHeads", {"Hat12(Clone)"}}}},
        WornCase{"Hats", 20, {{"SpawnPointForHeads", {"Hat20(Clone)"}}}}, WornCase{"Hats", 21, {}},
        WornCase{"Hats", -1, {}}, WornCase{"Hats", 0, {}},
        WornCase{
            "Shirts", 1, {{"BodyPoint", {"Shirt1(Clone)"}}, {"DinoRightArm", {"Sleeve1(Clone)"}}}},
        WornCase{"Shirts",
                 11,
                 {{"BodyPoint", {"Shirt11(Clone)"}}, {"DinoRightArm", {"Sleeve11(Clone)"}}}},
        WornCase{"Shirts", 12, {}}, WornCase{"Shirts", -3, {}},
        WornCase{"Pants",
                 1,
                 {{"BodyPoint", {"Pants1(Clone)"}},
                  {"DinoRightLeg", {"Leg1(Clone)"}},
                  {"DinoLeftLeg", {"Leg1(Clone)"}}}},
        WornCase{"Pants",
                 9,
                 {{"BodyPoint", {"Pants9(Clone)"}},
                  {"DinoRightLeg", {"Leg9(Clone)"}},
                  {"DinoLeftLeg", {"Leg9(Clone)"}}}},
        WornCase{"Pants",
                 10,
                 {{"BodyPoint", {"Pants10(Clone)"}},
                  {"DinoRightLeg", {"Leg10(Clone)"}},
                  {"DinoLeftLeg", {"Leg10(Clone)"}}}},
        WornCase{"Pants", 11, {}}, WornCase{"Accs", 1, {{"SpawnPointForHeads", {"Acc1(Clone)"}}}},
        WornCase{"Accs", 8, {{"SpawnPointForHeads", {"Acc8(Clone)"}}}}, WornCase{"Accs", 9, {}},
        WornCase{"Accs", 10, {}}, WornCase{"Accs", 11, {}},
        WornCase{"HP", 1, {{"SpawnPointForHeads", {"Acc9(Clone)"}}}}, WornCase{"HP", 2, {}},
        WornCase{"Watch", 1, {{"DinoRightArm", {"Acc10(Clone)"}}}}, WornCase{"Watch", 2, {}},
        WornCase{"Bling", 1, {{"ChainPoint", {"Acc11(Clone)"}}}},
        WornCase{"Bling", 2, {{"SpawnPointForHeads", {"Acc12(Clone)"}}}}, WornCase{"Bling", 3, {}},
        WornCase{
            "Shoes", 1, {{"DinoRightLeg", {"Shoe1(Clone)"}}, {"DinoLeftLeg", {"Shoe1(Clone)"}}}},
        WornCase{
            "Shoes", 9, {{"DinoRightLeg", {"Shoe9(Clone)"}}, {"DinoLeftLeg", {"Shoe9(Clone)"}}}},
        WornCase{"Shoes", 10, {}}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so -1 is passed on as "minus" and 1.
        return harness::caseName(info.param.key, info.param.value < 0 ? "minus" : "",
                                 info.param.value < 0 ? -info.param.value : info.param.value);
    });

TEST_F(Dressing, ANewPlayerWearsNothing) {
    w.step();
    for (const auto& [point, _] : points) EXPECT_EQ(on(point), kNothing) << point;
}

TEST_F(Dressing, EveryPointKeepsTheOrderTheInvincibilityFieldCountsOn) {
    wear({{"Hats", 4},
          {"Accs", 2},
          {"HP", 1},
          {"Bling", 2},
          {"Shirts", 3},
          {"Watch", 1},
          {"Pants", 2},
          {"Shoes", 3}});
    w.step();
    // Names are compared as whole lists, so a swapped pair fails as much as a missing item: the
    // head holds the hat, then the Accs, HP and Bling items.
    EXPECT_EQ(on("SpawnPointForHeads"), (std::vector<std::string>{"Hat4(Clone)", "Acc2(Clone)",
                                                                  "Acc9(Clone)", "Acc12(Clone)"}));
    EXPECT_EQ(on("DinoRightArm"), (std::vector<std::string>{"Sleeve3(Clone)", "Acc10(Clone)"}));
    EXPECT_EQ(on("DinoRightLeg"), (std::vector<std::string>{"Leg2(Clone)", "Shoe3(Clone)"}));
    EXPECT_EQ(on("DinoLeftLeg"), (std::vector<std::string>{"Leg2(Clone)", "Shoe3(Clone)"}));
    EXPECT_EQ(on("BodyPoint"), (std::vector<std::string>{"Shirt3(Clone)", "Pants2(Clone)"}));
    EXPECT_EQ(on("ChainPoint"), kNothing) << "the second chain-slot item goes on the head";
}

TEST_F(Dressing, OneValueOutOfRangeLeavesTheOtherKeysHonoured) {
    // Three values have no item: 21 and 11 exceed their ranges, and Accs 10 is the watch's entry.
    // The others still appear, and the shoe becomes the leg's first child as no leg piece precedes
    // it.
    wear({{"Hats", 21}, {"Shirts", 2}, {"Accs", 10}, {"Watch", 1}, {"Pants", 11}, {"Shoes", 4}});
    w.step();
    EXPECT_EQ(on("SpawnPointForHeads"), kNothing);
    EXPECT_EQ(on("BodyPoint"), (std::vector<std::string>{"Shirt2(Clone)"}));
    EXPECT_EQ(on("DinoRightArm"), (std::vector<std::string>{"Sleeve2(Clone)", "Acc10(Clone)"}));
    EXPECT_EQ(on("DinoRightLeg"), (std::vector<std::string>{"Shoe4(Clone)"}));
}

TEST_F(Dressing, TheNearLegPieceAndShoeAreDrawnOverTheFarOnes) {
    wear({{"Pants", 3}, {"Shoes", 3}});
    w.step();
    // The right leg is the near one: its piece and shoe get 8 and 9, the left leg's 4 and 5.
    // Within a leg the shoe lies over the piece, and both right ones lie over both left ones.
    EXPECT_EQ(orderOf("DinoRightLeg", 0), 8);
    EXPECT_EQ(orderOf("DinoLeftLeg", 0), 4);
    EXPECT_EQ(orderOf("DinoRightLeg", 1), 9);
    EXPECT_EQ(orderOf("DinoLeftLeg", 1), 5);
    // The templates started at 6 and now hold the left leg's values, so dressing writes the order
    // to the shared template, not just to the copies.
    EXPECT_EQ(templateOrder(clothes->legs, 3), 4);
    EXPECT_EQ(templateOrder(accessories->shoes, 3), 5);
    EXPECT_EQ(clothes->sortingOrder1, 4);
    EXPECT_EQ(clothes->sortingOrder2, 8);
    EXPECT_EQ(accessories->sortingOrder1, 5);
    EXPECT_EQ(accessories->sortingOrder2, 9);
}

// Pants 10 is the exception to the draw orders above: both copies keep the template's 6, and the 4
// is written to entry 1, which is not on the character.
TEST_F(Dressing, PantsTenKeepTheirOwnLegOrderAndSetTheFirstPantsTemplate) {
    wear({{"Pants", 10}});
    w.step();
    EXPECT_EQ(orderOf("DinoRightLeg", 0), kLegOrder);
    EXPECT_EQ(orderOf("DinoLeftLeg", 0), kLegOrder);
    EXPECT_EQ(templateOrder(clothes->legs, 1), 4);
    EXPECT_EQ(templateOrder(clothes->legs, 10), kLegOrder);
}

// No key is set here, so the references have to be filled regardless of what is worn; the first
// and last of the nine are checked.
TEST_F(Dressing, TheRenderersOfTheFirstNineEntriesAreFetchedWhateverIsWorn) {
    w.step();
    EXPECT_EQ(clothes->dLeg.get(), clothes->legs[1].get()->getComponent<engine::SpriteRenderer>());
    EXPECT_EQ(clothes->ylwLeg.get(),
              clothes->legs[9].get()->getComponent<engine::SpriteRenderer>());
    EXPECT_EQ(accessories->boot.get(),
              accessories->shoes[1].get()->getComponent<engine::SpriteRenderer>());
    EXPECT_EQ(accessories->ylwHT.get(),
              accessories->shoes[9].get()->getComponent<engine::SpriteRenderer>());
}

TEST_F(Dressing, ACopySitsOnItsPointAndFollowsItsAnimation) {
    wear({{"Shoes", 2}});
    w.step();
    engine::Transform& leg = points["DinoRightLeg"]->transform();
    const engine::Transform& shoe = leg.child(0);
    EXPECT_NEAR(shoe.position().x, -5.43f, 1e-4f);
    EXPECT_NEAR(shoe.position().y, -2.95f, 1e-4f);
    // The leg point is the copy's parent, so turning the point has to turn the shoe by the same
    // angle.
    leg.setLocalRotation(24.0f);
    EXPECT_NEAR(shoe.rotation(), 24.0f, 1e-4f);
}

TEST_F(Dressing, ShortListsAndMissingPointsPutNothingOnAndReportNothing) {
    clothes->legs.resize(10);  // entries 0 to 9: too short to wear pants 10
    // Bling 1 belongs on this point, so without it the item has nowhere to go.
    accessories->spawnPoint2.reset();
    // Entries 0 to 3 remain, so shoes 7 is within the key's range but has no template.
    accessories->shoes.resize(4);
    wear({{"Pants", 10}, {"Bling", 1}, {"Shoes", 7}, {"Hats", 5}});
    w.step();
    // The pants list is still full, so the body piece appears although both leg pieces are
    // missing.
    EXPECT_EQ(on("BodyPoint"), (std::vector<std::string>{"Pants10(Clone)"}));
    EXPECT_EQ(on("DinoRightLeg"), kNothing);
    EXPECT_EQ(on("DinoLeftLeg"), kNothing);
    EXPECT_EQ(on("ChainPoint"), kNothing);
    EXPECT_EQ(on("SpawnPointForHeads"), (std::vector<std::string>{"Hat5(Clone)"}));
    EXPECT_FALSE(accessories->prpHT) << "no renderer for an entry the list lacks";
    EXPECT_EQ(w.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(Dressing, NothingIsDressedAgainWhileTheSceneRuns) {
    wear({{"Hats", 3}});
    w.step();
    // These writes come after dressing: the hat stays 3 and no shirt appears, even over five more
    // frames.
    wear({{"Hats", 7}, {"Shirts", 1}});
    w.step(5);
    EXPECT_EQ(on("SpawnPointForHeads"), (std::vector<std::string>{"Hat3(Clone)"}));
    EXPECT_EQ(on("BodyPoint"), kNothing);
}

}  // namespace
