/*
 * Checks that the SetAsLastSibling operation, invoked through a binding, moves a card in front of
 * its siblings. Sibling order decides which card a raycast hits where two overlap, so the tests
 * compare hits and child order before and after. The card's rectangle must not change.
 */
#include <gtest/gtest.h>

#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

class UiBringToFront : public UiFixture {
protected:
    UiBringToFront() {
        cards = &create("Cards", &canvas->transform());
        element(*cards, {960, 540}, {800, 600});
        // Positions are centres. CardA covers x 750 to 1050 and y 350 to 650, CardB x 850 to 1150
        // and y 410 to 710, so (950, 530) lies in both. CardC touches neither.
        a = &panel("CardA", *cards, {900, 500}, {300, 300});
        b = &panel("CardB", *cards, {1000, 560}, {300, 300});
        c = &panel("CardC", *cards, {1500, 560}, {100, 100});
    }

    // Bound by name, as a card's click is in scene data.
    void bringToFront(Object& card) {
        Binding binding;
        binding.text = card.path() + "#RectTransform.SetAsLastSibling";
        binding.component = refTo<Component>(card.getComponent<RectTransform>());
        binding.operation = "SetAsLastSibling";
        invokeBinding(world(), binding);
    }

    Object* cards = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;
};

TEST_F(UiBringToFront, TheCardBroughtForwardTakesTheOverlapAndKeepsItsPlace) {
    const Vec2 overlap{950, 530};
    ASSERT_EQ(ui->raycast(overlap), b);
    const UiRect before = a->getComponent<RectTransform>()->worldRect();
    bringToFront(*a);
    EXPECT_EQ(ui->raycast(overlap), a);
    // The order goes from A, B, C to B, C, A: the others close the gap and keep their order.
    EXPECT_EQ(cards->transform().child(2).object().name(), "CardA");
    EXPECT_EQ(cards->transform().child(0).object().name(), "CardB");
    EXPECT_EQ(a->getComponent<RectTransform>()->worldRect(), before);
    EXPECT_EQ(log().count(LogLevel::Error), 0u);
}

TEST_F(UiBringToFront, BringingTheFrontCardForwardAgainChangesNothing) {
    // CardC is already the last child, so the move must leave all three indices as they were.
    bringToFront(*c);
    EXPECT_EQ(cards->transform().child(0).object().name(), "CardA");
    EXPECT_EQ(cards->transform().child(1).object().name(), "CardB");
    EXPECT_EQ(cards->transform().child(2).object().name(), "CardC");
}

}  // namespace
}  // namespace engine::test
