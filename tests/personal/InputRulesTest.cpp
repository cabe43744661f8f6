/*
 * Checks the rules for a typed name and a typed email. A name yields the key of the message to
 * show, or an empty string when it is fine; an email yields yes or no and is compared with a
 * regular expression over many generated texts.
 */
#include "personal/InputRules.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(InputRules, ANameIsShortAndOfOneScript) {
    // Up to 14 letters or 7 Chinese characters pass, one more is too long, with a message for each
    // script. Mixed scripts, spaces, digits and "𠮷" are a wrong format. Only the exact old name is
    // refused as unchanged, so "tom" passes.
    const std::pair<const char *, const char *> cases[] = {
        {"tom", ""},
        {"abcdefghijklmn", ""},
        {"欧阳一二三四五", ""},
        {"", "SetRealNameViewInputTxt"},
        {"ab c", "SetRealNameViewInputWrongFormatTxt"},
        {"ab1", "SetRealNameViewInputWrongFormatTxt"},
        {"a明", "SetRealNameViewInputWrongFormatTxt"},
        {"李a", "SetRealNameViewInputWrongFormatTxt"},
        {" 李", "SetRealNameViewInputWrongFormatTxt"},
        {"买买提·江", "SetRealNameViewInputWrongFormatTxt"},
        {"𠮷田", "SetRealNameViewInputWrongFormatTxt"},
        {"abcdefghijklmno", "SetRealNameViewInputLengthWrong1Txt"},
        {"欧阳一二三四五六", "SetRealNameViewInputLengthWrong2Txt"},
        {"Tom", "SetRealNameViewInputSameToOldTxt"},
    };
    for (const auto &[name, fault] : cases)
        EXPECT_EQ(InputRules::nameFault(name, "Tom").toStdString(), fault) << name;
}

TEST(InputRules, AnEmailIsWhatThePatternDescribes) {
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]+)+"));
    QStringList texts{""};
    // The list grows while it is read, so each text is extended in turn until every text of up to
    // 7 of these four characters is there, 21845 in all. An index stays valid when append moves
    // the list.
    for (qsizetype i = 0; texts[i].size() < 7; ++i)
        for (const char *next : {"a", "@", ".", "\n"})
            texts.append(texts[i] + next);
    texts << "xiao_ming-1@example.com"
          << "小明@example.com"
          << "a@b中c";
    for (const auto &text : texts)
        ASSERT_EQ(InputRules::isEmail(text), pattern.match(text).hasMatch()) << qPrintable(text);
}

TEST(InputRules, ALongNearMissOfAnEmailIsRefusedAtOnce) {
    // The final space spoils the match after 10,000 letters, which a backtracking matcher could
    // divide in a great many ways before giving up.
    EXPECT_FALSE(InputRules::isEmail("a@" + QString(10'000, u'a') + " "));
}
