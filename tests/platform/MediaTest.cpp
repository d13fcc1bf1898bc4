#include "platform/media/Fonts.h"
#include "platform/media/Pictures.h"
#include "platform/media/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

QImage Red(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

TEST(Pictures, DecodePngAndJpegAtTheSizeAskedFor) {
    for (const QByteArray& bytes : {EncodePng(Red(40, 20)), EncodeJpeg(Red(40, 20))}) {
        const auto sprite = Sprite::Decode(bytes);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->Size(), QSize(40, 20));
        EXPECT_GT(sprite->Render({10, 5}).pixelColor(9, 4).red(), 250);
    }
}

TEST(Pictures, RefuseWhatIsDamagedHugeOrOfAnotherKind) {
    LogCapture::AllowWarning("libpng");
    QByteArray huge = EncodeJpeg(Red(8, 8));
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\x75\x30\x75\x30"); // 30,000 pixels each way.
    EXPECT_THAT(DecodePicture(huge).Message(), HasText("too large"));

    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";
    for (const QByteArray& bytes : {QByteArray(), svg, EncodePng(Red(400, 400)).left(70)})
        EXPECT_FALSE(Sprite::Decode(bytes));
    EXPECT_FALSE(Fonts::Load("not a font"));
}

TEST(Pictures, APictureReadWhenShownHoldsNoBytesAndIsMeasuredOnceForEveryCopy) {
    int reads = 0;
    Result<QByteArray> stored = EncodePng(Red(40, 20));
    const Sprite sprite = Sprite::WhenShown([&] {
        ++reads;
        return stored;
    });
    const std::array copies{sprite, sprite};
    EXPECT_EQ(reads, 0);
    for (const Sprite& copy : copies)
        EXPECT_EQ(copy.Size(), QSize(40, 20));
    EXPECT_EQ(reads, 1);
    EXPECT_GT(sprite.Render({10, 5}).pixelColor(9, 4).red(), 250);
    EXPECT_EQ(reads, 2);

    // What has gone or been damaged since shows as nothing.
    for (const Result<QByteArray>& later :
         {Result<QByteArray>(Error{"gone"}), Result<QByteArray>("damaged")}) {
        stored = later;
        const Sprite broken = Sprite::WhenShown([&] { return stored; });
        EXPECT_EQ(broken.Size(), QSize(0, 0));
        EXPECT_TRUE(broken.Render({10, 5}).isNull());
    }
}

} // namespace
} // namespace fablewick
