#include "chatstories/authoring/model/Censor.h"
#include "platform/base/UserText.h"
#include "tests/support/Testing.h"

namespace fablewick::chat {
namespace {

const std::vector<StoryModel::BadWord> BadWords{
    {1, "idiot"}, {2, "Cock"}, {3, "идиот"}, {4, "сука"}, {5, "ano"}};

TEST(BadWordFilter, FindsAWordHoweverItIsDisguised) {
    const struct {
        const char16_t* text;
        bool bad;
    } cases[] = {
        {u"You IDIOT", true},
        {u"xidiotx", true},
        {u"idi ot", false},
        // Invisible characters inside the word.
        {u"idi\u00adot", true},
        {u"id\u200biot", true},
        {u"id\u200ci\u200dot", true},
        {u"i\u2060d\ufeffiot", true},
        {u"idi\u2028ot", true},
        {u"i\u2066dio\u2069t", true},
        // Behind a right-to-left override, as written and as it is shown.
        {u"\u202eidiot", true},
        {u"a \u202etoidi\u202c b", true},
        {u"\u202eto idi", false},
        // Look-alike letters of another script, either way, in either case.
        {u"idi\u043et", true},
        {u"\u0456diot", true},
        {u"ID\u0406\u041eT", true},
        {u"\u0438\u0434\u0438o\u0442", true},
        {u"\u0438\u0434\u0438\u043e\u0442", true},
        {u"cyk\u0430", true},
        {u"\u03b9\u03b4\u03b9\u03bf\u03c4", false},
        {u"\u0441\u043e\u0441k", true},
        // Full-width and styled letters, and marks that make no letter of their own.
        {u"ｉｄｉｏｔ", true},
        {u"𝐢𝐝𝐢𝐨𝐭", true},
        {u"idio\u0336t", true},
        {u"и\u0301диот", true},
        // A letter with its accent is another letter, however it is written: "año" is no "ano".
        {u"a\u0303no a\u00f1o", false},
        // A word wholly in one script stays in it: "соска" (a baby's dummy) is no "cocka", and "cyka" written
        // in Latin letters alone is no Russian word.
        {u"\u0441\u043e\u0441\u043a\u0430", false},
        {u"cyka", false},
        {u"Ёжик, café, año", false},
    };
    for (const auto& [text, bad] : cases)
        EXPECT_EQ(Censor::HaveBadWords(QString::fromUtf16(text), BadWords), bad)
            << UserText::Visible(QString::fromUtf16(text));
}

TEST(BadWordFilter, AnEmptyWordMatchesEverythingAndAnInvisibleOneNothing) {
    EXPECT_TRUE(Censor::HaveBadWords("", {{1, ""}}));
    EXPECT_FALSE(Censor::HaveBadWords("anything", {{1, "\u200b"}}));
    EXPECT_FALSE(Censor::HaveBadWords("anything", {}));
}

} // namespace
} // namespace fablewick::chat
