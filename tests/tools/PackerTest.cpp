/*
 * Packs a small book from a temporary folder and checks the published packages, versions, faults
 * and warnings. The fixture writes a set of sources that packs as it stands; a test changes some
 * of them, packs through Run or Packed, and may read the output through PackedTree. The longer
 * tests are tables: each row starts from PutBook, makes its changes and compares the report with
 * what it expects. Expected messages hold lines and columns, which ties them to the exact text
 * that PutBook writes.
 */
#include "tools/Packer.h"

#include "platform/media/Pictures.h"
#include "story/graph/AJGridAssetJSON.h"
#include "tests/support/Testing.h"
#include "tests/tools/PackedTree.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace fablewick::pack {
namespace {

class Packing : public testing::Test {
public:
    Packing() { PutBook(); }

    // Writes back every file that the sources started with, which undoes edits and removals. It
    // deletes nothing, so a file that a test adds stays until the test removes it.
    void PutBook() {
        Put("pack.json", "{}");
        // "@+3 18:00" counts days from the day of packing: with the fixed 30 December 2031 it
        // becomes 2032-01-02T18:00:00.
        Put("catalogue.json", R"({"Books": [{"UniqueID": "Tale_1", "UpdateDate_UTC": "@+3 18:00",
            "Profiles": {"Public": {"AvailableChapters": 2}}}],
            "Genres": [{"ID": "Fantasy", "Books": ["Tale_1"]}]})");
        Put("books/Tale_1/book.json",
            R"({"Languages": ["ru"], "Cover": "art/pair.svg green x2", "Meta": {"StandartizedUI": true},
            "Texts": {"UniversalPush": {"ru": "Ключи вернулись."}},
            "Characters": [{"Id": "Main"}, {"Id": "Ann", "Sprites": {"Ann_Base.png": "art/dot.svg",
                "Ann_Emotions_Standart.png": "art/dot.svg"}}],
            "Places": [{"Id": "yard", "Picture": "art/dot.svg", "Ambience": "art/hum.score"}],
            "BaseResources": {"UI/Root/plate.png": "art/dot.svg"}})");
        Put("books/Tale_1/chapter1.story", "scene a at yard\nMain: One.");
        // Ann speaks only here, so her pictures are first needed in chapter 2, while the yard is
        // needed from chapter 1 on.
        Put("books/Tale_1/chapter2.story", "scene a at yard\nAnn: Two.");
        Put("palettes/all.json", R"({"green": {"#FF0000": "#00FF00"}, "blue": {"#ff0000": "#0000FF"}})");
        Put("art/hum.score", "loop 0.1\nbass 1 0.1: C2");
        // The square is red only through the stops of a gradient, so a palette that recolours it
        // has to reach stop-color.
        Put("art/dot.svg", R"svg(<svg width="4" height="4" viewBox="0 0 4 4">
            <linearGradient id="g"><stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#FF0000"/></linearGradient>
            <rect width="4" height="4" fill="url(#g)"/></svg>)svg");
        // The dot is placed twice, side by side, and only the right one, moved by 4, names a
        // palette of its own.
        Put("art/pair.svg", R"svg(<svg width="8" height="4" viewBox="0 0 8 4"><use href="art/dot.svg"/>
            <use href="art/dot.svg" data-palette="blue" transform="translate(4 0)"/></svg>)svg");
    }

    void Put(const QString& name, const QByteArray& text) {
        ASSERT_TRUE(WriteFile(sources.filePath(name), text));
    }
    // Fails when the text to replace is absent, so that a row cannot pass with its sources
    // untouched. ASSERT_TRUE returns from this function only; the calling test goes on with the
    // file unchanged. Every occurrence of the text is replaced.
    void Change(const QString& name, const QByteArray& from, const QByteArray& to) {
        QByteArray text = *ReadFile(sources.filePath(name));
        ASSERT_TRUE(text.contains(from)) << name.toStdString() << " has no " << from.toStdString();
        Put(name, text.replace(from, to));
    }
    // The sources are given by a path relative to the current folder, and the day is fixed so that
    // dates come out the same on each run.
    PackReport Run() {
        return Pack(QDir::current().relativeFilePath(sources.path()), output.path(), QDate(2031, 12, 30));
    }
    // A failed run is recorded with EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function
    // that returns a value.
    ServerBookData Packed() {
        const Status packed = Run().status;
        EXPECT_TRUE(packed) << packed.Message();
        return tree.Catalogue().Books.at(0);
    }

    QTemporaryDir sources, output;
    // Takes its root from output, which must therefore be declared before it: members are built in
    // the order of their declaration.
    PackedTree tree{output.path()};
};

TEST_F(Packing, DatesFollowTheDayAndAssetsTravelWithTheFirstChapterThatNeedsThem) {
    const ServerBookData book = Packed();
    EXPECT_EQ(book.UpdateDate_UTC, "2032-01-02T18:00:00");
    // Asked for at every start, though these sources add no genre.
    EXPECT_TRUE(tree.OpenNewGenres());

    const auto grid = Json::Read<AJGridAssetJSON>(*tree.Open(book, "bin")->ReadText("AssetsByChapters"));
    EXPECT_THAT(grid->Chapters.at(1).CharactersIDs, testing::ElementsAre("character.Ann"));
    // Both chapters are set in the yard, but place_yard goes into the package of the first only;
    // Ann_Base waits for chapter 2, where she first speaks.
    EXPECT_TRUE(tree.Open(book, "chapter1")->Contains("place_yard"));
    EXPECT_FALSE(tree.Open(book, "chapter2")->Contains("place_yard"));
    EXPECT_TRUE(tree.Open(book, "chapter2")->Contains("Ann_Base"));
}

TEST_F(Packing, APlacedDrawingTakesThePalettesAroundItAndThenItsOwn) {
    // The 8 by 4 drawing at x2 gives 16 by 8 pixels, so each square is 8 wide and the two samples
    // sit at their centres. The left one is green from the recipe's palette; the right one is blue
    // from its own, although green surrounds it.
    const QImage cover = *DecodePicture(*tree.Open(Packed(), "preview")->Read("PreviewCover"));
    ASSERT_EQ(cover.size(), QSize(16, 8));
    EXPECT_EQ(cover.pixelColor(4, 4).name(), "#00ff00");
    EXPECT_EQ(cover.pixelColor(12, 4).name(), "#0000ff");
}

TEST_F(Packing, AnEditGivesNewVersionsOnlyToWhatItTouchesAndLeavesTheOldOnes) {
    const ServerBookData first = Packed();
    // The chapter's text is no part of the preview, so only the bin version may change, and the
    // package under the first version must still open.
    Put("books/Tale_1/chapter2.story", "scene a at yard\nAnn: Two, reworded.");
    const ServerBookData second = Packed();
    EXPECT_NE(second.Profiles.Public.Versions.BinVersion, first.Profiles.Public.Versions.BinVersion);
    EXPECT_EQ(second.Profiles.Public.Versions.PreviewVersion, first.Profiles.Public.Versions.PreviewVersion);
    EXPECT_TRUE(tree.Open(first, "chapter2"));

    // The cache must not outlive a change to a palette.
    Put("palettes/all.json", R"({"green": {"#FF0000": "#008800"}, "blue": {}})");
    // No drawing has been edited since the first run, only the palette that the cover's recipe
    // names, and the preview version must change all the same.
    EXPECT_NE(Packed().Profiles.Public.Versions.PreviewVersion,
              first.Profiles.Public.Versions.PreviewVersion);
}

TEST_F(Packing, FaultySourcesAreAllNamedAndPublishNothing) {
    // Five different faults are planted at once: an unknown speaker, a missing chapter, a drawing
    // that places itself, a palette that does not exist and a drawing cut off in its first tag.
    // One run has to name all of them rather than stop at the first.
    Put("books/Tale_1/chapter1.story", "scene a at yard\nBob: One.");
    QFile::remove(sources.filePath("books/Tale_1/chapter2.story"));
    Put("art/pair.svg", R"(<svg width="8" height="4"><use href="art/pair.svg" data-palette="mauve"/></svg>)");
    Put("art/dot.svg", "<svg");
    Put("books/Tale_1/book.json",
        R"({"Languages": ["ru"], "Cover": "art/pair.svg green x2", "Meta": {"StandartizedUI": true},
        "Characters": [{"Id": "Main"}, {"Id": "Ann", "Sprites": {"Ann_Base.png": "art/dot.svg"}}],
        "Places": [{"Id": "yard", "Picture": "art/dot.svg", "Ambience": "art/hum.score"}]})");

    const Status packed = Run().status;
    ASSERT_FALSE(packed);
    for (const char* fault :
         {"books/Tale_1/chapter1.story:2: unknown speaker Bob",
          "books/Tale_1/chapter2.story: no such file, though AvailableChapters of Tale_1 is 2",
          "art/pair.svg:1: art/pair.svg places itself", "unknown palette mauve",
          "art/dot.svg:1: Premature end of document."})
        EXPECT_THAT(packed.Message(), HasText(fault));
    EXPECT_FALSE(QFile::exists(output.filePath("content")));
}

/// Each fault is named once, by file and line, with nothing that would only follow from it; what a player
/// would miss packs with a warning.
TEST_F(Packing, EachBrokenBookIsToldWhereAndOnlyWhatIsWrong) {
    // An edit takes one of three forms: without "to" it removes the file, without "from" it writes
    // the file whole, and with both it replaces one text by the other in what the file holds by
    // then.
    struct Edit {
        const char* file;
        const char* from; ///< Nothing to write the whole file, which the next case is without.
        const char* to;   ///< Nothing to remove the file.
    };
    // The edits of a row run in order, so a later one can work on text that an earlier one put in:
    // several rows first give Main the hero's sprites and then change Main_0.png among them. Both
    // messages are compared whole, and an empty one means that nothing may be reported.
    struct Broken {
        std::vector<Edit> edits;
        const char* fault; ///< The whole error, or nothing when it packs.
        const char* warning = "";
    };
    const QByteArray book = "books/Tale_1/book.json", chapter = "books/Tale_1/chapter1.story";
    // Gives the hero a base, emotions and outfit 0 only. The wardrobe below offers outfit 1 too,
    // so the row that uses both adds Main_1.png first.
    const char* const hero = R"({"Id": "Main", "Sprites": {"Main_Base.png": "art/dot.svg", )"
                             R"("Main_Emotions_Standart.png": "art/dot.svg", "Main_0.png": "art/dot.svg"}})";
    const char* const wardrobe = "Main: One.\nwardrobe\n  * (current) Mine.\n  * (0) Plain.\n  * (1) Coat.";
    // Columns count from 1. Without its last brace palettes/all.json is 64 characters long, so its
    // end is reported at column 65; in the catalogue the missing colon is noticed at column 10,
    // where the bracket stands after the brace, the quoted Books and a space. A row with a warning
    // but no fault is a book that packs all the same.
    const Broken table[] = {
        {{{book, R"("Texts": {"UniversalPush": {"ru": "Ключи вернулись."}})", R"("Texts": {})"}},
         "",
         "books/Tale_1/book.json: warning: UniversalPush is missing, so the reminder that the keys are back "
         "falls back on the application's own words"},
        {{{book, R"("UI/Root/plate.png")", R"("UI/plate.png")"}},
         "",
         "books/Tale_1/book.json: warning: BaseResources has no UI/Root/, so the reader shows no plates or "
         "buttons; a sample book's skin.json is one to start from"},
        {{{"catalogue.json", R"("Books": ["Tale_1"])", R"("Books": [])"}},
         "",
         "catalogue.json:1: warning: Tale_1 stands in no line of Genres, so no player will come upon it"},
        {{{"catalogue.json", R"("Genres": [{"ID": "Fantasy", "Books": ["Tale_1"]}])",
           R"("DatesConfig": {"Enabled": true, "Dates": [{"ID": "Tale", "BookID": "Tale_1"}]})"}},
         ""},
        {{{book, R"(, "Ambience": "art/hum.score")", ""}}, ""},
        {{{book, R"("Meta": {"StandartizedUI": true})", R"("Meta": {})"}},
         "books/Tale_1/book.json: the reader has no template: set Meta.StandartizedUI to true for the "
         "built-in "
         "one, or give BaseResources a UI/UI_Tale_1.json"},
        {{{book, R"("Meta": {"StandartizedUI": true},)", R"("Meta": {"StandartizedUI": true})"}},
         "books/Tale_1/book.json:2:13: Unreadable JSON: syntax error"},
        {{{"catalogue.json", R"("Books": [{)", R"("Books" [{)"}},
         "catalogue.json:1:10: Unreadable JSON: syntax error"},
        {{{"palettes/all.json", "}}", "}"}}, "palettes/all.json:1:65: Unreadable JSON: incomplete JSON"},
        {{{book, R"("Picture": "art/dot.svg")", R"("Picture": "art/none.svg")"}},
         "books/Tale_1/book.json:5: art/none.svg: no such file"},
        {{{book, R"("Ambience": "art/hum.score")", R"("Ambience": "art/none.score")"}},
         "books/Tale_1/book.json:5: art/none.score: no such file"},
        {{{"art/pair.svg", R"(<use href="art/dot.svg"/>)", R"(<use href="art/none.svg"/>)"}},
         "art/pair.svg:1: art/none.svg: no such file (drawn for the recipe at books/Tale_1/book.json:1)"},
        // A drawing that four recipes use is named once, by its own line, and Qt's own lines are held back.
        {{{"art/dot.svg", R"x(fill="url(#g)")x", R"x(fill="url(#h)")x"}},
         "art/dot.svg:3: Could not resolve property: #h"},
        {{{"art/dot.svg", "</linearGradient>", ""}},
         "art/dot.svg:2: <linearGradient> is left open, so the </svg> of line 3 does not close it"},
        {{{chapter, "scene a at yard", "scene a yard"}},
         "books/Tale_1/chapter1.story:1: cannot read \"scene a yard\", which is written \"scene NAME at "
         "PLACE [as "
         "CHARACTER]\""},
        {{{chapter, "Main: One.", "Main: One.\nask Main: Well?\n\t* Yes.\n  * No."}},
         "books/Tale_1/chapter1.story:4: indentation is made of spaces, and this line's holds a tab"},

        // A field that no rule knows, and nothing of what follows from it.
        {{{book, R"("Characters": [)", R"("Charaters": [)"}},
         "books/Tale_1/book.json:3: unknown field Charaters; did you mean Characters?"},
        {{{book, R"({"StandartizedUI": true})", R"({"StandartizedUi": true})"}},
         "books/Tale_1/book.json:1: unknown field Meta.StandartizedUi; did you mean StandartizedUI?"},
        {{{book, R"("Id": "yard")", R"("Id": "yard", "Sound": "art/hum.score")"}},
         "books/Tale_1/book.json:5: unknown field Places.Sound"},
        {{{book, R"(["ru"])", R"(["ru", "eng"])"}},
         "books/Tale_1/book.json:1: unknown language eng; did you mean en?"},

        // A value of the wrong kind, named by its line as the reader's records read it, and nothing more.
        {{{book, R"({"StandartizedUI": true})", R"({"StandartizedUI": "yes"})"}},
         "books/Tale_1/book.json:1: Meta.StandartizedUI should be true or false"},
        {{{"catalogue.json", R"("AvailableChapters": 2)", R"("AvailableChapters": "2")"}},
         "catalogue.json:2: Books[0].Profiles.Public.AvailableChapters should be a whole number in range"},
        {{{book, R"("Languages")", R"("Variables": {"Story.Met": "no"}, "Languages")"},
          {chapter, "Main: One.", "Main: One.\ndo Story.Met = 1"}},
         "books/Tale_1/book.json:1: Story.Met must be a Namespace.Name with a whole number, true or false"},
        {{{"books/Tale_1/cover.svg", nullptr, "<svg/>"},
          {book, R"("Cover": "art/pair.svg green x2")", R"("Cover": "books/Tale_1/covr.svg")"}},
         "books/Tale_1/book.json:1: books/Tale_1/covr.svg: no such file"},

        // What the reader would leave still or undrawn.
        {{{chapter, "Main: One.", wardrobe}},
         "books/Tale_1/chapter1.story:3: the wardrobe answers no tap unless Meta.WardrobeEnabled is set "
         "(\"WardrobeEnabled\": true)"},
        {{{book, R"({"StandartizedUI": true})", R"({"StandartizedUI": true, "WardrobeEnabled": true})"},
          {book, R"({"Id": "Main"})", hero},
          {book, R"("Main_0.png")", R"("Main_1.png": "art/dot.svg", "Main_0.png")"},
          {chapter, "Main: One.", wardrobe},
          {chapter, "(1) Coat", "(5) Coat"}},
         "books/Tale_1/chapter1.story:6: a portrait lacks Main_5, which no Sprites make"},
        {{{book, R"({"Id": "Main"})", hero},
          {book, R"("Main_0.png")", R"("Main_Hair1.png": "art/dot.svg", "Main_0.png")"}},
         "books/Tale_1/book.json:3: Main_Hair1 is never drawn: the hero's hair is drawn only with "
         "Meta.CustomHairCount (\"CustomHairCount\": 3)"},
        {{{book, R"({"Id": "Main"})", hero}, {book, R"("Main_0.png")", R"("Main_Standart.png")"}},
         "books/Tale_1/book.json:3: Main_Standart is never drawn: outfits are drawn by number (NAME_0.png) "
         "unless Meta.ClothesSpriteNames names them (\"ClothesSpriteNames\": [\"Standart\", \"1\", \"2\"])"},
        {{{book, R"({"StandartizedUI": true})",
           R"({"StandartizedUI": true, "ClothesSpriteNames": ["Standart", "1"]})"},
          {book, R"({"Id": "Main"})", hero},
          {book, R"("Main_0.png")", R"("Main_Standart.png")"}},
         ""},
        {{{book, R"({"StandartizedUI": true})",
           R"({"StandartizedUI": true, "MainHeroHasDifferentGenders": true})"},
          {book, R"({"Id": "Main"})", hero}},
         "books/Tale_1/book.json:3: Main_0, Main_Base and Main_Emotions_Standart are never drawn: with "
         "Meta.MainHeroHasDifferentGenders the hero's pictures begin MainMale_ or MainFemale_"},
        {{{book, R"("Ann_Base.png")",
           R"("Ann_0.png": "art/dot.svg", "Ann_1.png": "art/dot.svg", "Ann_Base.png")"}},
         "",
         "books/Tale_1/book.json:3: warning: Ann_1 is never drawn: no statement puts Ann in outfit 1 (do "
         "Clothes.Ann = 1, or a wardrobe's * (1))"},
        {{{book, R"({"StandartizedUI": true})",
           R"({"StandartizedUI": true, "CurrenciesInOrderOfUI": ["keys", "premium"]})"},
          {chapter, "Main: One.", "Main: One.\nask Main: Well?\n  * [keys -= 1] Yes.\n  * No."}},
         "books/Tale_1/chapter1.story:4: the skin has no Choice/ChoiceButtons/keys/btn_idle.png in "
         "BaseResources, so an answer priced in keys is nearly invisible"},
        {{{book, R"("Languages")", R"("Variables": {"Currency.Gold": 0}, "Languages")"},
          {chapter, "Main: One.", "Main: One.\nask Main: Well?\n  * [gold >= 1] Yes.\n  * No."}},
         "books/Tale_1/chapter1.story:4: gold is not in Meta.CurrenciesInOrderOfUI, so its button looks like "
         "that of keys"},

        {{{book, R"("BaseResources")", R"("Offers": {"buy_btn.png": "art/dot.svg"}, "BaseResources")"}},
         "books/Tale_1/book.json:6: the reader drops the book's offers, since offers_data is not in its "
         "package: give Offers an offers_data.json (a sample book's offers.json is one to start from), or "
         "leave Offers out"},
        {{{book, R"({"StandartizedUI": true})", R"({"StandartizedUI": true, "IntroLocation": 2})"}},
         "books/Tale_1/book.json:1: Meta.IntroLocation is 2, but Places has 1, so the intro has no place "
         "behind it"},
        {{{book, R"({"StandartizedUI": true})",
           R"({"StandartizedUI": true, "CurrenciesInOrderOfUI": ["keys", "premium"]})"},
          {chapter, "Main: One.",
           "Main: One.\nask Main: Well?\n  * [premium -= 5] Yes.\n    do Currency.Premium -= 5\n  * No."}},
         "books/Tale_1/chapter1.story:5: [premium -= 5] charges the price as the answer is taken, so this "
         "takes Currency.Premium a second time"},

        {{{chapter, "Main: One.",
           "Main: One.\nask Main: Well?\n  * I would rather walk the whole way round the lake.\n  * No."}},
         "",
         "books/Tale_1/chapter1.story:4: warning: the ru answer \"I would rather walk the whole way round "
         "the "
         "lake.\" is wider than its button (507 of 380), so the reader runs it through the button a few "
         "letters "
         "at a time"},

        // What no player reaches.
        {{{book, R"({"Id": "Main"})", R"({"Id": "Main"}, {"Id": "Bob"})"}},
         "",
         "books/Tale_1/book.json:3: warning: Bob never speaks, so no player meets them"},
        {{{book, R"("art/hum.score"}])", R"("art/hum.score"}, {"Id": "attic", "Picture": "art/dot.svg"}])"}},
         "",
         "books/Tale_1/book.json:5: warning: no scene is at attic, so no player sees it"},
        {{{"books/Tale_1/old.svg", nullptr, "<svg/>"}},
         "",
         "books/Tale_1/old.svg: warning: nothing uses this file"},
        {{{"books/Tale_1/chapter3.story", nullptr, "scene a at yard\nAnn: Three."}},
         "",
         "books/Tale_1/chapter3.story: warning: beyond the 2 chapters of Tale_1's AvailableChapters, so no "
         "player reaches it"},
        {{{chapter, "Main: One.", "Main: One.\n  de: Eins."},
          {"books/Tale_1/chapter2.story", "Two.", "Two.\n  de: Zwei."}},
         "",
         "books/Tale_1/chapter1.story:2: warning: de is not among the book's Languages, so no player reads "
         "its "
         "de lines"},
        {{{"books/Tale_1/chapter2.story", nullptr, nullptr}},
         "books/Tale_1/chapter2.story: no such file, though AvailableChapters of Tale_1 is 2"},
    };
    for (const Broken& broken : table) {
        SCOPED_TRACE(broken.edits[0].to);
        // Comes first in every row, so that what one row changed or removed does not reach the
        // next.
        PutBook();
        for (const Edit& edit : broken.edits) {
            if (!edit.to)
                QFile::remove(sources.filePath(edit.file));
            else if (!edit.from)
                Put(edit.file, edit.to);
            else
                Change(edit.file, edit.from, edit.to);
        }
        const PackReport report = Run();
        // Files written whole are removed again: PutBook would leave an added one such as old.svg
        // in place, and the next row would report it as unused.
        for (const Edit& edit : broken.edits) {
            if (!edit.from)
                QFile::remove(sources.filePath(edit.file));
        }
        EXPECT_EQ(report.status ? QString() : report.status.Message(), QString(broken.fault));
        EXPECT_EQ(report.warnings.join(QChar(10)), QString(broken.warning));
    }
}

/// A picture that goes into a package as it is must be one that the reader decodes; what the decoder's
/// library says of it is said once, with the file's name, and not on standard error.
TEST_F(Packing, APictureCopiedAsItIsIsOneThatTheReaderDecodes) {
    // The colour values stay within a byte, since the largest is 127 * 2 = 254.
    QImage picture(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 2, (x ^ y) * 2));
    }
    const QByteArray png = EncodePng(picture), jpeg = EncodeJpeg(picture);
    QByteArray damaged = png;
    // IDAT is the four-letter type of a PNG chunk, with its data right after. Offset 6 is the
    // third data byte, the first after the two-byte zlib header, and flipping bits with 0x55
    // always changes it. The chunk's checksum then no longer fits either.
    damaged[damaged.indexOf("IDAT") + 6] = char(damaged[damaged.indexOf("IDAT") + 6] ^ 0x55);
    // Cutting 20 bytes takes the 12-byte IEND chunk and the 8 bytes before it. A JPEG cut to three
    // quarters still decodes and so earns only a warning, while its first 3 bytes hold no image
    // and are a fault.
    const struct {
        QByteArray bytes;
        const char* name;
        const char* fault;
        const char* warning = "";
    } cases[] = {
        {png, "art/p.png", ""},
        {png.first(png.size() - 20), "art/p.png",
         "books/Tale_1/book.json:5: art/p.png: the picture is cut short"},
        {damaged, "art/p.png",
         "books/Tale_1/book.json:5: art/p.png: the picture is damaged in its IDAT chunk"},
        {jpeg.first(jpeg.size() * 3 / 4), "art/p.jpg", "",
         "art/p.jpg: warning: Corrupt JPEG data: premature end of data segment"},
        {jpeg.first(3), "art/p.jpg",
         "books/Tale_1/book.json:5: art/p.jpg: The picture is damaged (JPEG datastream contains no image)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fault);
        // Restores book.json, which the row before pointed at its own picture. The picture itself
        // stays in art: the rows for art/p.jpg expect no warning about the art/p.png left there.
        PutBook();
        Put(row.name, row.bytes);
        // The place and the skin both take it, and hear of it once.
        Change("books/Tale_1/book.json", R"("Picture": "art/dot.svg")",
               QByteArray(R"("Picture": ")") + row.name + '"');
        Change("books/Tale_1/book.json", R"("UI/Root/plate.png": "art/dot.svg")",
               QByteArray(R"("UI/Root/plate.png": ")") + row.name + '"');
        const PackReport report = Run();
        EXPECT_EQ(report.status ? QString() : report.status.Message(), QString(row.fault));
        EXPECT_EQ(report.warnings.join(QChar(10)), QString(row.warning));
    }
}

/// Likewise a sound: the library through which the reader plays it must decode it. What the library says
/// of it ends the line, in its own words.
TEST_F(Packing, ASoundCopiedAsItIsIsOneThatTheReaderPlays) {
    QByteArray samples;
    // A rising saw from 0 to 252 in steps of 4, which repeats every 64 samples. At 8000 frames a
    // second the 8000 samples last one second and sound at 125 Hz.
    for (int i = 0; i < 8000; ++i)
        samples += char(i % 64 * 4);
    // A RIFF chunk is a four-letter name, the body's size as four little-endian bytes, and the
    // body. The bodies here have even sizes, so no padding byte is needed.
    const auto chunk = [](const char* name, const QByteArray& body) {
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(quint32(body.size()), size.data());
        return name + size + body;
    };
    QByteArray format(16, '\0');
    qToLittleEndian<quint16>(1, format.data());        // PCM
    qToLittleEndian<quint16>(1, format.data() + 2);    // mono
    qToLittleEndian<quint32>(8000, format.data() + 4); // frames a second
    qToLittleEndian<quint32>(8000, format.data() + 8); // bytes a second
    qToLittleEndian<quint16>(1, format.data() + 12);   // bytes a frame
    qToLittleEndian<quint16>(8, format.data() + 14);   // bits a sample
    // Chunks nest: the outer body is 4 bytes of WAVE, 24 of format and 8008 of data, so its size
    // field holds 8036.
    const QByteArray wav = chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
    QByteArray damaged = wav;
    // The first 12 bytes are RIFF, the size and WAVE, and the next 24 are the whole format chunk,
    // so only the format is wiped out and the samples stay.
    damaged.replace(12, 24, QByteArray(24, '\xFF'));
    const struct {
        QByteArray bytes;
        const char* name;
        const char* fault; ///< The beginning of the one line.
    } cases[] = {
        {wav, "art/hum.wav", ""},
        {damaged, "art/hum.wav", "books/Tale_1/book.json:5: art/hum.wav: the sound cannot be played: "},
        {"OggS" + QByteArray(60, '\x01'), "art/hum.ogg",
         "books/Tale_1/book.json:5: art/hum.ogg: the sound cannot be played: "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fault);
        PutBook();
        Put(row.name, row.bytes);
        Change("books/Tale_1/book.json", R"("Ambience": "art/hum.score")",
               QByteArray(R"("Ambience": ")") + row.name + '"');
        const PackReport report = Run();
        const QString fault = report.status ? QString() : report.status.Message();
        // Only the beginning is fixed, as the rest is the library's own wording. The check after
        // it asks that something follows exactly when a fault is expected: for an empty one, both
        // sides are false.
        EXPECT_EQ(fault.left(qsizetype(qstrlen(row.fault))), QString(row.fault));
        EXPECT_EQ(fault.size() > qsizetype(qstrlen(row.fault)), qstrlen(row.fault) > 0)
            << fault.toStdString();
        EXPECT_FALSE(fault.contains('\n')) << fault.toStdString();
        EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join(QChar(10)).toStdString();
    }
}

} // namespace
} // namespace fablewick::pack
