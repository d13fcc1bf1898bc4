#include "platform/base/UserText.h"
#include "platform/json/FieldLimits.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

/// What arrives, what the others see, and what the moderator reads.
struct Hostile {
    const char16_t* arrived;
    const char16_t* shown;
    const char16_t* visible;
};

const Hostile HostileTexts[] = {
    {u"\u202emaeT kciwelbaF", u"maeT kciwelbaF", u"<U+202E>maeT kciwelbaF"},
    {u"\u202aa\u202bb\u202cc\u202dd", u"abcd", u"<U+202A>a<U+202B>b<U+202C>c<U+202D>d"},
    {u"\u2066news\u2069 \u2067x\u2068y\u2069", u"news xy",
     u"<U+2066>news<U+2069> <U+2067>x<U+2068>y<U+2069>"},
    {u"\u200eleft\u200f\u061c", u"left", u"<U+200E>left<U+200F><U+061C>"},
    {u"idi\u00adot", u"idiot", u"idi<U+00AD>ot"},
    {u"id\u200biot\u2060\ufeff", u"idiot", u"id<U+200B>iot<U+2060><U+FEFF>"},
    {u"mo\u200dro\u200cn", u"moron", u"mo<U+200D>ro<U+200C>n"},
    {u"one\u2028two\u2029three", u"onetwothree", u"one<U+2028>two<U+2029>three"},
    {u"\u3164\u115f\u1160\uffa0blank", u"blank", u"<U+3164><U+115F><U+1160><U+FFA0>blank"},
    {u"bell\u0007\u001b[2Jesc\r\u0085", u"bell[2Jesc", u"bell<U+0007><U+001B>[2Jesc<U+000D><U+0085>"},
    {u"a\U000E0041b", u"ab", u"a<U+E0041>b"},
    // A line feed and a tab stay in a message, but the moderator's listing keeps to one line a text.
    {u"two\nlines\tand a tab", u"two\nlines\tand a tab", u"two<U+000A>lines<U+0009>and a tab"},
    // Emoji keep the joiners and the tags that make them one picture; a joiner beside a letter goes.
    {u"👩\u200d💻 👨🏽\u200d👩\u200d👧 🏳\ufe0f\u200d🌈",
     u"👩\u200d💻 👨🏽\u200d👩\u200d👧 🏳\ufe0f\u200d🌈",
     u"👩<U+200D>💻 👨🏽<U+200D>👩<U+200D>👧 🏳\ufe0f<U+200D>🌈"},
    {u"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
     u"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
     u"🏴<U+E0067><U+E0062><U+E0065><U+E006E><U+E0067><U+E007F>"},
    {u"👩\u200da \u200d💻 👩\u200d\u200b💻 👩\u200d", u"👩a 💻 👩💻 👩\u200d",
     u"👩<U+200D>a <U+200D>💻 👩<U+200D><U+200B>💻 👩<U+200D>"},
    // What is plain stays as it is: accents, Russian, marks that compose, other spaces.
    {u"Ёжик in café, mañana\u00a0— año", u"Ёжик in café, mañana\u00a0— año",
     u"Ёжик in café, mañana\u00a0— año"},
};

TEST(UserTexts, LoseWhatChangesHowTheyReadAndShowItToTheModerator) {
    for (const Hostile& text : HostileTexts) {
        const QString arrived = QString::fromUtf16(text.arrived);
        const QString clean = UserText::Clean(arrived);
        EXPECT_EQ(clean, QString::fromUtf16(text.shown)) << UserText::Visible(arrived);
        EXPECT_EQ(UserText::Clean(clean), clean) << "cleaning twice changes nothing";
        EXPECT_EQ(UserText::Visible(arrived), QString::fromUtf16(text.visible));
    }
}

TEST(UserTexts, AreCleanedWhereverTheyLieInATreeAndTheFirstIsKeptAsItArrived) {
    const QString poster = QString("QUJD").repeated(100'000);
    Json::Value tree = {{"name", Json::FromText("\u202emaeT kciwelbaF")},
                        {"poster", Json::FromText(poster)},
                        {"list", {{{"text", Json::FromText("id\u200biot")}}, Json::FromText("plain")}},
                        {"key\u200b", 3}};
    const Json::Cleaned cleaned = Json::CleanTexts(tree);
    EXPECT_EQ(cleaned.texts, 2);
    EXPECT_EQ(cleaned.first, "\u202emaeT kciwelbaF");
    EXPECT_EQ(Json::TextOf(tree.at("name")), "maeT kciwelbaF");
    EXPECT_EQ(Json::TextOf(tree.at("list").at(0).at("text")), "idiot");
    EXPECT_EQ(Json::TextOf(tree.at("poster")), poster);
    EXPECT_TRUE(tree.as_object().contains("key\u200b")) << "a key is not shown";
}

} // namespace
} // namespace fablewick
