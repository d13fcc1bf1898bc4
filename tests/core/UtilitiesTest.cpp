/*
 * Covers the shared helpers: the log, formatting, JSON and picture files, the image downloader and
 * the camera. Pictures are shown in nodes on a test canvas, web replies come from ScriptedWeb, and
 * LogCapture collects the lines that the code logs. Downloads finish while the test waits, so
 * those tests wait for a picture or a log entry before they check. Most failures are expected to
 * leave a node without the wanted picture and to say so in the log.
 */
#include "core/log/OwnDebug.h"
#include "core/sound/SoundController.h"
#include "core/util/Extensions.h"
#include "core/util/IMG2Sprite.h"
#include "core/util/ImageDownloader.h"
#include "core/util/JsonHelper.h"
#include "platform/base/Log.h"
#include "platform/media/Pictures.h"
#include "platform/net/Http.h"
#include "platform/scene/Picture.h"
#include "platform/services/PicturePicker.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScriptedWeb.h"

#include <QScopedValueRollback>
#include <QTemporaryDir>

namespace fablewick {
namespace {

using Utilities = SceneTest;

TEST(TheLog, MarksLinesAndObeysItsSwitches) {
    // The second argument of 3 keeps this line out of the log. The next call lacks an argument, so
    // its format is logged unfilled.
    OwnDebug::Log("unheard", 3);
    OwnDebug::LogWarningFormat("{0} of {1}", 1);
    OwnDebug::LogColor("hi", OwnDebug::red);
    // Puts the switch back when the test ends, even on an early exit, so that later tests still
    // log.
    const QScopedValueRollback off(OwnDebug::logAll, false);
    OwnDebug::LogError("unheard");
    EXPECT_EQ(LogCapture::Lines(), (QStringList{"⚠️ {0} of {1}", "<color=red>💬 hi</color>"}));
}

TEST(TheLog, KeepsOnlyTheFirstPartOfAPayloadInAnyLine) {
    const QString catalogue = "{\"Books\": [" + QString("{},").repeated(1 << 20);
    OwnDebug::Log("got stories.json file" + catalogue);
    // The single letter in front shifts each emoji to an odd position. A plain cut at an even
    // length would split one in half, and the line must still end in a whole one.
    Log::Warning("a" + QString("😀").repeated(Log::LongestLine));
    LogCapture::AllowWarning("QML");
    // Extends the limit to lines that come through Qt's own logging, such as the qWarning below.
    Log::CapEveryLine();
    qWarning("QML %s", QByteArray(1 << 20, 'q').constData());
    const QStringList& lines = LogCapture::Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("💬 got stories.json file{\"Books\": [{},{},")) << lines[0].left(60);
    // The total includes the mark: 3 for the speech bubble and its space, 21 for the words, 11 for
    // the opening JSON and 3 × 1048576 for the pairs make 3145763.
    EXPECT_TRUE(lines[0].endsWith("{},{}… (3145763 characters in all)")) << lines[0].right(60);
    EXPECT_TRUE(lines[1].endsWith("😀… (8193 characters in all)")) << lines[1].right(60);
    EXPECT_TRUE(lines[2].endsWith("qqq… (1048580 characters in all)")) << lines[2].right(60);
    for (const QString& line : lines)
        EXPECT_LT(line.size(), Log::LongestLine + 40);

    // Each é takes two bytes in UTF-8. The head is measured in characters and the note in bytes:
    // 6144 bytes are 3072 letters, of which a third is kept.
    const QByteArray accents = QString("é").repeated(3 * Log::PayloadHead).toUtf8();
    EXPECT_EQ(Log::Head(accents), QString("é").repeated(Log::PayloadHead) + "… (6144 bytes in all)");
    // A hundred bytes fit, so they come back whole and without the note.
    EXPECT_EQ(Log::Head(accents.first(100)), QString("é").repeated(50));
    LogCapture::Clear();
    OwnDebug::Log("got " + Log::Head(accents));
    // A shortened payload passes through the log without being cut again, so its note still tells
    // the true size.
    EXPECT_TRUE(LogCapture::Lines().value(0).endsWith("é… (6144 bytes in all)"));
}

TEST_F(Utilities, FormatSpansAndDatesAndReadExactIntegers) {
    // Days and hours are not padded when they lead or follow a day: 190989 seconds are 2 days, 5
    // hours, 3 minutes and 9 seconds.
    const std::pair<int, const char*> spans[] = {
        {59, "0:59"}, {3600, "1:00:00"}, {86'400, "1:0:00:00"}, {190'989, "2:5:03:09"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(Extensions::FormatedDateTime(TimeSpan::FromSeconds(seconds)), text);
    // This is noon on a leap day, 789 and a half days after the start of 1970.
    EXPECT_EQ(Extensions::ToFormatedDateTime(68'212'800), "29.02 1972");

    // 16777217 is the first whole number that a 32-bit float cannot hold. Fractions are cut
    // towards zero, and a number in quotes is not converted.
    const Json::Value message = *Json::Parse(R"({"id":16777217,"part":-2.9,"text":"4"})");
    EXPECT_EQ(Extensions::GetInt(message, "id"), 16'777'217);
    EXPECT_EQ(Extensions::GetInt(message, "part"), -2);
    EXPECT_EQ(Extensions::GetInt(message, "text"), 0);
}

TEST_F(Utilities, ResizeCutsOutTheCentre) {
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::black);
    // Whitens columns 100 to 299, the middle square of the 400 by 200 picture. A cut taken
    // elsewhere would bring in black and fail the comparison.
    for (int y = 0; y < 200; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(wide.scanLine(y)) + 100, 200, qRgb(255, 255, 255));
    QImage white(240, 240, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(Extensions::MyResize(wide, 240, 240), white);
}

TEST_F(Utilities, FilesOfRecordsAndPicturesRoundTripOrGiveNothing) {
    const QTemporaryDir folder;
    using Counts = std::map<QString, int>;
    EXPECT_FALSE(JsonHelper::LoadDataFromPath<Counts>(folder.filePath("a")));
    EXPECT_TRUE(LogCapture::Contains("Cannot load game data!"));
    ASSERT_TRUE(JsonHelper::SaveDataToPath(Counts{{"keys", 5}}, folder.filePath("a")));
    EXPECT_EQ(JsonHelper::LoadDataFromPath<Counts>(folder.filePath("a")), (Counts{{"keys", 5}}));

    // The file exists by now but holds the JSON saved above, so this is a failure to decode and
    // not to find.
    EXPECT_FALSE(IMG2Sprite::LoadNewSprite(folder.filePath("a")));
    EXPECT_TRUE(LogCapture::Contains("Can't load texture"));
    ASSERT_TRUE(IMG2Sprite::SaveSprite(Sprite::Builtin("currency/key"), folder.filePath("b")));
    EXPECT_EQ(IMG2Sprite::LoadNewSprite(folder.filePath("b")).Size(), QSize(64, 64));
}

TEST_F(Utilities, ADownloadShowsAPictureOnlyFromOurServersOrThePublicInternetAndElseTheDefault) {
    const QTemporaryDir folder;
    const QByteArray png = EncodePng(Sprite::Builtin("currency/key").Image());
    ASSERT_TRUE(WriteFile(folder.filePath("private.png"), png));
    ScriptedWeb web;
    ScriptedWeb stranger;
    web.Answer("good", png);
    web.Answer("page", "<html>");
    // The picture itself is good, and the 3 MiB appended to it make the reply too big.
    web.Answer("huge", png + QByteArray(3 << 20, 'x'));
    // One plain colour packs into few bytes, so this one is refused for its 1.1 million pixels and
    // not for the length of the reply.
    QImage vast(1100, 1000, QImage::Format_RGB32);
    vast.fill(Qt::gray);
    web.Answer("vast", EncodePng(vast));
    web.Redirect("away", stranger.Address("good"));
    stranger.Answer("good", png);
    Http http(15);
    // Just the first server is listed as ours. The stranger runs on the same machine but is not in
    // the list.
    ImageDownloader downloader(http, {QUrl(web.Address())});
    auto& picture = Add<Picture>(canvas, "Photo", {50, 50});
    picture.SetSource("social/nobody");
    const Sprite nobody = picture.GetSprite();
    ASSERT_TRUE(nobody);

    const QString refused[] = {web.Address("page"),      web.Address("huge"),
                               web.Address("vast"),      web.Address("away"),
                               stranger.Address("good"), "file://" + folder.filePath("private.png")};
    for (const QString& address : refused) {
        // A good picture is shown first, so that the return to the default can be seen. The log is
        // then cleared, or an earlier failure would satisfy the wait below.
        downloader.Load(picture, web.Address("good"));
        WaitUntil("our picture", [&] { return picture.GetSprite() != nobody; });
        LogCapture::Clear();
        downloader.Load(picture, address);
        EXPECT_EQ(picture.GetSprite(), nobody) << "at once, while it waits";
        WaitUntil("the failure", [] { return LogCapture::Contains("gave no picture"); });
        EXPECT_EQ(picture.GetSprite(), nobody) << address.toStdString();
    }
    // The redirect was not followed either: no request reached the stranger at all.
    EXPECT_TRUE(stranger.requests.isEmpty()) << stranger.requests.join(", ").toStdString();

    // A node that is filled again shows what it was asked for last.
    downloader.Load(picture, web.Address("page"));
    downloader.Load(picture, web.Address("good"));
    WaitUntil("the picture", [&] { return picture.GetSprite() != nobody; });
    // An empty address brings the default back at once, without waiting.
    downloader.Load(picture, QString());
    EXPECT_EQ(picture.GetSprite(), nobody);
}

TEST_F(Utilities, ManyDownloadsGoAFewAtATimeAndEachPictureIsKeptNoLargerThanShown) {
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    ScriptedWeb web;
    web.Stall("slow");
    web.Answer("wide", EncodePng(wide));
    // The short time limit makes the stalled requests give up and free their places for those that
    // wait.
    Http http(0.5);
    ImageDownloader downloader(http, {QUrl(web.Address())});
    std::vector<Picture*> rows;
    for (int row = 0; row < 7; ++row) {
        rows.push_back(&Add<Picture>(canvas, "Photo", {50, 50}));
        downloader.Load(*rows.back(), web.Address("slow/" + QString::number(row)));
    }
    auto& last = Add<Picture>(canvas, "Photo", {50, 50});
    downloader.Load(last, web.Address("wide"));
    // Eight loads are asked for and four go out. Rows 4, 5 and 6 and the last picture are still
    // waiting.
    WaitUntil("the first requests", [&] { return web.requests.size() == 4; });
    // The rows that are gone before their turn are never asked for.
    for (Picture* gone : {rows[4], rows[5]})
        delete gone;
    WaitUntil("the picture", [&] { return bool(last.GetSprite()); });
    // The longer side is brought down to 256 and the shape is kept, so 1000 by 500 becomes 256 by
    // 128.
    EXPECT_EQ(last.GetSprite().Size(), QSize(256, 128));
    // Rows 0 to 3 and row 6 were asked for, while the two deleted rows were not.
    EXPECT_EQ(web.requests.filter("slow").size(), 5) << web.requests.join(", ").toStdString();
}

/// Hands back one file and answers the cropper with a quarter of the picture, or with nothing.
struct CameraThatAnswers : PicturePicker {
    QString path;
    bool confirmCrop = true;
    // Stays empty unless the cropper is reached.
    std::optional<CropOptions> asked;

    void Pick(Source source, Callback<QString> onPicked) override {
        EXPECT_EQ(source, Source::Camera);
        onPicked(path);
    }
    void Crop(const QImage& picture, CropOptions options, Callback<QImage> onCropped) override {
        asked = options;
        // Both callbacks run before their call returns, so a test can check the result straight
        // away. A null image stands for a crop that was given up.
        onCropped(confirmCrop ? picture.copy(0, 0, picture.width() / 2, picture.height() / 2) : QImage());
    }
};

TEST_F(Utilities, ACameraPictureReplacesTheImageOnlyWhenItsOvalCropIsConfirmed) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("photo.png"), EncodePng(Sprite::Builtin("currency/key").Image())));
    ASSERT_TRUE(WriteFile(folder.filePath("note.png"), "not a picture"));
    // The rows are a cancelled pick, a file that is no picture, a crop that is given up and one
    // that is confirmed. The last shows half of 64 pixels each way.
    const struct {
        QString file;
        bool confirmCrop;
        QSize shown;
    } cases[] = {{"", true, {0, 0}},
                 {"note.png", true, {0, 0}},
                 {"photo.png", false, {0, 0}},
                 {"photo.png", true, {32, 32}}};
    for (const auto& c : cases) {
        CameraThatAnswers camera;
        camera.path = c.file.isEmpty() ? QString() : folder.filePath(c.file);
        camera.confirmCrop = c.confirmCrop;
        // A new node has no sprite, so a size of 0 by 0 shows that nothing was put in.
        auto& image = Add<Picture>(canvas, "Photo", {50, 50});
        IMG2Sprite(camera).CameraTakePicture(image);
        EXPECT_EQ(image.GetSprite().Size(), c.shown) << c.file.toStdString();
        EXPECT_TRUE(!camera.asked || camera.asked->oval);
    }
    EXPECT_TRUE(LogCapture::Contains("Couldn't load texture from " + folder.filePath("note.png")));
}

} // namespace
} // namespace fablewick
