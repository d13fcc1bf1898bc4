#include "platform/json/Json.h"
#include "platform/base/Format.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

enum class Kind { Plain, Priced };

struct Inner {
    int count = 7;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (count))

struct Sample {
    std::int64_t ticks = 0;
    QString name;
    float share = 0;
    Kind kind = Kind::Plain;
    std::optional<Inner> inner;
    std::vector<bool> flags;
    std::map<QString, Inner> byName;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (ticks, name, share, kind, inner, flags, byName))

TEST(JsonRecords, RoundTripInDeclaredOrderWithExactNumbers) {
    const QByteArray text = R"({"ticks":638999999999999999,"name":"Я \"🔑\"\n\u0001","share":0.1,"kind":1,)"
                            R"("inner":null,"flags":[true,false],"byName":{"a":{"count":2}}})";
    const auto sample = Json::Read<Sample>(text);
    ASSERT_TRUE(sample) << sample.Message();
    EXPECT_EQ(Json::Write(*sample), text);
    EXPECT_EQ(Json::Write(*Json::Read<Sample>(Json::Write(*sample, {.indented = true}))), text);
}

TEST(JsonRecords, KeepDefaultsAndIgnoreUnknownKeys) {
    const auto sample = Json::Read<Sample>("\xEF\xBB\xBF"
                                           R"({"later":[1],"inner":{},"name":null})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->inner->count, 7);
    EXPECT_THAT(Json::Write(*sample, {.nullStrings = true}), HasText(R"("name":null)"));
    EXPECT_THAT(Json::Write(*sample), HasText(R"("name":"")"));
}

TEST(JsonRecords, BadInputIsAnErrorThatSaysWhere) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "Unreadable"},
        {R"({"ticks":1,"na)", "Unreadable"},
        {QByteArray(100'000, '['), "Unreadable"},
        {"null", "missing"},
        {"[]", "an object"},
        {R"({"name":5})", "$.name"},
        {R"({"flags":[true,"no"]})", "$.flags[1]"},
        {R"({"byName":{"a":{"count":3000000000}}})", "$.byName.a.count"},
        {R"({"ticks":1e300})", "$.ticks"},
    };
    for (const auto& [text, expected] : cases) {
        const auto sample = Json::Read<Sample>(text);
        ASSERT_FALSE(sample) << text.left(40).toStdString();
        EXPECT_THAT(sample.Message(), HasText(expected));
    }
}

struct Shown {
    QString title;
    std::vector<QString> lines;
    std::map<QString, QString> table;
    std::optional<std::vector<Sample>> samples;
};
BOOST_DESCRIBE_STRUCT(Shown, (), (title, lines, table, samples))

TEST(OutsideTexts, AreCutWhereverTheyLieInARecord) {
    const qsizetype longest = OutsideText::LongestText;
    const QString fits(longest, u'a');
    Shown shown{.title = fits,
                .lines = {fits + u'b', "short"},
                .table = {{QString(longest * 2, u'k'), QString(8 << 20, u'v')}},
                .samples = std::vector<Sample>{{.name = QString(longest * 3, u'x')}}};
    EXPECT_EQ(Json::CutTexts(shown), 3);
    EXPECT_EQ(shown.title, fits);
    EXPECT_EQ(shown.lines, (std::vector<QString>{QString(longest - 1, u'a') + u'…', "short"}));
    // A key names something, and a cut one would name something else.
    EXPECT_EQ(shown.table.begin()->first.size(), longest * 2);
    EXPECT_EQ(shown.table.begin()->second.size(), longest);
    EXPECT_EQ(shown.samples->at(0).name.size(), longest);
}

TEST(OutsideTexts, AreCutBetweenWholeCharacters) {
    const qsizetype longest = 10;
    const std::pair<QString, QString> cases[] = {
        {"12345678🔑", "12345678🔑"},
        {"123456789🔑🔑", "123456789…"},
        {"12345678🔑🔑", "12345678…"},
        {QString::fromUtf8("12345678e\u0301 and more"), "12345678…"},
        {QString::fromUtf8("1234567e\u0301\u0301 and more"), "1234567…"},
    };
    for (auto [text, expected] : cases) {
        OutsideText::Cut(text, longest);
        EXPECT_EQ(text, expected) << expected.toStdString();
    }
}

TEST(Formats, FillPadAndRefuseAMismatch) {
    EXPECT_EQ(Format("{1:00}:{0:D3} {{{2}}}", -5, 7, "{0}"), "07:-005 {{0}}");
    for (const char* format : {"{1}", "{0", "0}", "{x}", "{-1}"}) {
        EXPECT_FALSE(TryFormat(QString(format), {1})) << format;
        EXPECT_EQ(Format(format, 1), format);
    }
}

} // namespace
} // namespace fablewick
