/*
 * Checks that texts are found by key, filled with arguments and read from each form of XML entry.
 */
#include "core/base/LanguageManager.h"

#include "support/Loop.h"

#include <gmock/gmock.h>

using LanguageManager::getString;

TEST(LanguageManager, TheShippedTextsAreThereWhenItReportsCompletion) {
    EXPECT_TRUE(getString("choseXX").isNull());
    QString atCompletion;
    // Registered before Init(), because the notice is sent while Init() is still running.
    LanguageManager::Dis.once(LanguageManager::COMPLATE, Owner::forever(),
                              [&] { atCompletion = getString("choseXX", 3); });
    LanguageManager::Init();
    EXPECT_EQ(atCompletion, "已选择3项");
}

TEST(LanguageManager, ReadsEveryFormOfEntry) {
    ASSERT_TRUE(LanguageManager::addTexts(R"(<root>
        <data name="twice">first</data>
        <data name="twice">{0} &amp; {0}</data>
        <data name="markup"><![CDATA[ <b>粗</b> ]]></data>
        <data name="empty"/>
    </root>)"));
    // The later entry of a name wins, and one argument fills only the first {0}.
    EXPECT_EQ(getString("twice", "甲"), "甲 & {0}");
    EXPECT_EQ(getString("markup", "unused"), " <b>粗</b> ");
    EXPECT_EQ(getString("empty"), "");
    // Null is kept for unknown keys.
    EXPECT_FALSE(getString("empty").isNull());
    EXPECT_FALSE(LanguageManager::addTexts("<root><data"));
}
