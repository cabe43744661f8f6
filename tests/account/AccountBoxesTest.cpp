/*
 * Places each input box of the account forms in turn and checks its placeholder's size, text and
 * right edge.
 */
#include "account/AccountBoxes.h"
#include "account/LoginForm.h"

#include "support/AppTest.h"

namespace {

// Walks the whole subtree and keeps the nodes that are a T or derived from it, in the order of the
// walk. The cast gives null for the others.
template <class T>
std::vector<Ref<T>> inside(Node &node) {
    std::vector<Ref<T>> found;
    for (const auto &child : node.subtree()) {
        if (auto match = std::dynamic_pointer_cast<T>(child))
            found.push_back(std::move(match));
    }
    return found;
}

class AccountBoxesTest : public AppTest {};

// Every placeholder of the account forms is shown whole in the body size, from beside the icon to the box's end.
TEST_F(AccountBoxesTest, PlaceholdersAreWholeInTheBodySize) {
    for (const auto &options : {AccountBoxes::account(), AccountBoxes::password("input_passwordTxt"),
                                AccountBoxes::newPassword(), AccountBoxes::phone(), AccountBoxes::smsCode()}) {
        const auto box = place<BaseInput>({90, 200}, options);
        const auto labels = inside<BaseText>(*box);
        const auto placeholder =
            std::ranges::find_if(labels, [&](const auto &label) { return label->text() == options.defaultTxt; });
        // Stops the test here, because the lines below dereference the iterator.
        ASSERT_NE(placeholder, labels.end()) << qPrintable(options.defaultTxt);
        EXPECT_EQ((*placeholder)->format().size, 40) << qPrintable(options.defaultTxt);
        // The label was found by its full text, so this compares what is really shown and fails if
        // it was cut.
        EXPECT_EQ((*placeholder)->shownText().text, options.defaultTxt);
        EXPECT_NEAR((*placeholder)->x() + (*placeholder)->boxSize().width(), 900, 0.01);
        // Clears the way for the next box, so that only one is in place at a time.
        box->removeFromParent();
    }
}

} // namespace
