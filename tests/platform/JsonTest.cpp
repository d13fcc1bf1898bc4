/*
 * Checks that JSON text becomes described structs and comes back unchanged, that bad input gives
 * an error naming its place, and that long texts are cut or reported. The Boost.Describe lists
 * tell the reader and writer which members a struct has, and records may nest in optionals, lists
 * and maps. Reading gives a result that holds either a value or a message, so the tests check it
 * before they use the value. The last test covers the filling of numbered placeholders in format
 * strings.
 */
#include "platform/base/Format.h"
#include "platform/json/FieldLimits.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

// Travels as its number: Priced is 1 in the text below, so a new order of the values would change
// what stored text means.
enum class Kind { Plain, Priced };

struct Inner {
    // Not zero, so that a default that was kept can be told from a number that was merely cleared.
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
// Members are written in the order of this list, which the round trip compares byte for byte.
BOOST_DESCRIBE_STRUCT(Sample, (), (ticks, name, share, kind, inner, flags, byName))

TEST(JsonRecords, RoundTripInDeclaredOrderWithExactNumbers) {
    // A text or key may begin with a byte order mark, which is a character like any other there.
    const QByteArray text = R"({"ticks":638999999999999999,"name":")"
                            "\xEF\xBB\xBF"
                            R"(Я \"🔑\"\n\u0001","share":0.1,"kind":1,)"
                            R"("inner":null,"flags":[true,false],"byName":{"a":{"count":2},")"
                            "\xEF\xBB\xBF"
                            R"(b":{"count":3}}})";
    // The ticks lie beyond 2^53, so a detour through double would round them. The share must come
    // back as 0.1 and not as the longer digits that a float shows once widened to double.
    const auto sample = Json::Read<Sample>(text);
    ASSERT_TRUE(sample) << sample.Message();
    EXPECT_EQ(Json::Write(*sample), text);
    EXPECT_EQ(Json::Write(*Json::Read<Sample>(Json::Write(*sample, {.indented = true}))), text);
}

TEST(JsonRecords, KeepDefaultsAndIgnoreUnknownKeys) {
    // Here the byte order mark stands before the document and is skipped, unlike one inside a
    // text.
    const auto sample = Json::Read<Sample>("\xEF\xBB\xBF"
                                           R"({"later":[1],"inner":{},"name":null})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->inner->count, 7);
    // The name was read from null and is a null string; it is written as null only on request and
    // otherwise as an empty text.
    EXPECT_THAT(Json::Write(*sample, {.nullStrings = true}), HasText(R"("name":null)"));
    EXPECT_THAT(Json::Write(*sample), HasText(R"("name":"")"));
}

TEST(JsonRecords, BadInputIsAnErrorThatSaysWhere) {
    // Each case pairs an input with a part of its message: first text that cannot be parsed, then
    // a root of the wrong kind, then members given by their path. 3000000000 does not fit an int,
    // nor 1e300 a 64-bit integer.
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
        // Shows only the first 40 bytes, since one case is 100,000 brackets long.
        ASSERT_FALSE(sample) << text.left(40).toStdString();
        EXPECT_THAT(sample.Message(), HasText(expected));
    }
}

// Holds texts in every place that the cutting has to reach: a member, a list, a map's values and
// records inside an optional list.
struct Shown {
    QString title;
    std::vector<QString> lines;
    std::map<QString, QString> table;
    std::optional<std::vector<Sample>> samples;
};
BOOST_DESCRIBE_STRUCT(Shown, (), (title, lines, table, samples))

TEST(JsonParser, ReadsATextInPiecesAsParseReadsItWhole) {
    const QByteArray text =
        "\xEF\xBB\xBF{\"Data\":{\"BookName\":\"Stars \\u00fcber Selwyn\",\"n\":[1,2.5,true,null]}}";
    const auto whole = Json::Parse(text);
    ASSERT_TRUE(whole);
    for (const qsizetype size : {qsizetype(4), qsizetype(7), text.size()}) {
        Json::Parser parser;
        for (qsizetype at = 0; at < text.size(); at += size)
            ASSERT_TRUE(parser.Feed(QByteArrayView(text).sliced(at, std::min(size, text.size() - at))));
        const auto parsed = parser.Finish();
        ASSERT_TRUE(parsed) << size;
        EXPECT_EQ(*parsed, *whole) << size;
    }
    Json::Parser cut;
    // These 20 bytes end inside the key BookName. That is no error while more may come, only once
    // the text is declared finished.
    EXPECT_TRUE(cut.Feed(QByteArrayView(text).first(20)));
    EXPECT_FALSE(cut.Finish());
    Json::Parser deep;
    // Too deep a nesting is refused while feeding, without waiting for the end.
    EXPECT_FALSE(deep.Feed(QByteArray(200, '[')));
}

TEST(OutsideTexts, AreCutWhereverTheyLieInARecord) {
    const qsizetype longest = OutsideText::LongestText;
    const QString fits(longest, u'a');
    Shown shown{.title = fits,
                .lines = {fits + u'b', "short"},
                .table = {{QString(longest * 2, u'k'), QString(8 << 20, u'v')}},
                .samples = std::vector<Sample>{{.name = QString(longest * 3, u'x')}}};
    // Three texts are too long: the first line by one character, the table's value and the
    // sample's name. The title is exactly as long as allowed and does not count.
    EXPECT_EQ(Json::CutTexts(shown), 3);
    EXPECT_EQ(shown.title, fits);
    // The ellipsis counts towards the limit, so one letter more has to go.
    EXPECT_EQ(shown.lines, (std::vector<QString>{QString(longest - 1, u'a') + u'…', "short"}));
    // A key names something, and a cut one would name something else.
    EXPECT_EQ(shown.table.begin()->first.size(), longest * 2);
    EXPECT_EQ(shown.table.begin()->second.size(), longest);
    EXPECT_EQ(shown.samples->at(0).name.size(), longest);
}

TEST(OutsideTexts, ShortenedInTheTreeAreCutAsTheWholeTextsAre) {
    // A UTF-16 unit takes at most three bytes in UTF-8, so four bytes for each leave more units
    // than the cut keeps, and it still sees that the text was too long.
    const std::size_t bytes = std::size_t(OutsideText::LongestText) * 4;
    for (const QString& text : {QString(10'000, u'a'), QString(5000, u'é'), QString("😀").repeated(3000),
                                QString("ab😀").repeated(1500), QString(100, u'a')}) {
        Json::Value tree = {{"Data", {{"Key", Json::FromText(text)}}}, {"List", {Json::FromText(text)}}};
        Json::ShortenTexts(tree, bytes);
        for (const Json::Value* shortened : {&tree.at("Data").at("Key"), &tree.at("List").at(0)}) {
            EXPECT_LE(shortened->get_string().size(), bytes);
            QString cut = Json::TextOf(*shortened), wholeCut = text;
            OutsideText::Cut(cut);
            OutsideText::Cut(wholeCut);
            EXPECT_EQ(cut, wholeCut) << text.size();
        }
    }
}

TEST(OutsideTexts, AreCutBetweenWholeCharacters) {
    const qsizetype longest = 10;
    // With a limit of 10, eight digits and one emoji of two units just fit. A longer text keeps at
    // most nine units before the ellipsis, and fewer where the ninth would part an emoji or take a
    // letter from its accents: "1234567e" with two accents goes back to seven.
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

TEST(FieldLimits, FindTheFirstFieldBeyondItsLimitAnywhereAndShowNoSecret) {
    // The third member marks a secret, whose value is left out of the message.
    constexpr Json::FieldLimit named[] = {{"code", 4}, {"token", 4, true}, {"rows", 2}};
    // The 8 holds for fields that are not named. Texts are measured in UTF-8 bytes and lists in
    // items.
    const Json::FieldLimits limits{named, 8};
    // A text in a list goes by the list's key, and one at the root has an empty name. "Привет!" is
    // 6 * 2 + 1 = 13 bytes. Control characters are shown as spaces, and a long key is cut after 24
    // characters.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":"ABCD","token":"1234","other":"12345678","rows":[{"code":"A"},{}]})", ""},
        {R"({"code":"ABCDE"})", R"(code is 5 bytes long, above 4, beginning "ABCDE")"},
        {R"({"token":"12345"})", "token is 5 bytes long, above 4"},
        {R"({"deep":[{"deeper":{"token":"123456"}}]})", "token is 6 bytes long, above 4"},
        {R"({"rows":[{},{},{}]})", "rows has 3 items, above 2"},
        {R"({"rows":[{"code":"ABCDE"}]})", R"(code is 5 bytes long, above 4, beginning "ABCDE")"},
        {R"({"names":["ab","123456789"]})", R"(names is 9 bytes long, above 8, beginning "123456789")"},
        {R"({"other":"Привет!"})", R"(other is 13 bytes long, above 8, beginning "Привет!")"},
        {R"(["123456789"])", R"( is 9 bytes long, above 8, beginning "123456789")"},
        {R"({"lines":"a\nb\tc\u0000defgh"})", R"(lines is 11 bytes long, above 8, beginning "a b c defgh")"},
        {R"({"a_key_that_goes_on_and_on_and_on":"123456789"})",
         R"(a_key_that_goes_on_and_o... is 9 bytes long, above 8, beginning "123456789")"},
    };
    for (const auto& [json, found] : cases)
        EXPECT_EQ(Json::Oversized(*Json::Parse(json), limits), found) << json;
    // Only a short start of a long field is shown.
    const QString start(24, u'x');
    EXPECT_EQ(Json::Oversized(Json::FromText(QString(1 << 20, u'x')), limits),
              " is 1048576 bytes long, above 8, beginning \"" + start + '"');
}

TEST(Formats, FillPadAndRefuseAMismatch) {
    // The sign is not one of the three digits, so -5 becomes -005. Doubled braces give single
    // ones, and the inserted "{0}" is not filled in again.
    EXPECT_EQ(Format("{1:00}:{0:D3} {{{2}}}", -5, 7, "{0}"), "07:-005 {{0}}");
    // With a single argument, {1} points past the end. TryFormat reports such a mismatch, while
    // Format hands the format back as it was.
    for (const char* format : {"{1}", "{0", "0}", "{x}", "{-1}"}) {
        EXPECT_FALSE(TryFormat(QString(format), {1})) << format;
        EXPECT_EQ(Format(format, 1), format);
    }
}

} // namespace
} // namespace fablewick
