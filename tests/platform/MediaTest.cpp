/*
 * Checks that PNG and JPEG bytes decode to the right size and colour, and that damaged, huge or
 * foreign input is refused. Most pictures come from the encoders. Where the data must disagree
 * with the header, a PNG is put together by hand: rows are built, compressed with zlib and wrapped
 * in chunks with their checksums. The last test counts the calls of a sprite's reader to show when
 * the bytes are fetched.
 */
#include "platform/media/Fonts.h"
#include "platform/media/Pictures.h"
#include "platform/media/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Testing.h"

#include <zlib.h>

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
        // Looks at the far corner of the smaller picture. JPEG loses a little colour, so 250 is
        // asked for and not 255.
        EXPECT_GT(sprite->Render({10, 5}).pixelColor(9, 4).red(), 250);
    }
}

TEST(Pictures, RefuseWhatIsDamagedHugeOrOfAnotherKind) {
    LogCapture::AllowWarning("libpng");
    QByteArray huge = EncodeJpeg(Red(8, 8));
    // The marker takes two bytes, the segment's length two and the sample depth one; height and
    // width follow from the fifth byte, two bytes each.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\x75\x30\x75\x30"); // 30,000 pixels each way.
    EXPECT_THAT(DecodePicture(huge).Message(), HasText("too large"));

    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";
    // The SVG is a sound picture of a kind that is not accepted. The first 70 bytes of the PNG
    // hold its header but not all of its data.
    for (const QByteArray& bytes : {QByteArray(), svg, EncodePng(Red(400, 400)).left(70)})
        EXPECT_FALSE(Sprite::Decode(bytes));
    EXPECT_FALSE(Fonts::Load("not a font"));
}

// Gives the most significant byte first, as PNG wants it: 9 becomes 0, 0, 0, 9. The length is
// passed because a zero byte would otherwise end the text.
QByteArray Number(quint32 n) {
    const char bytes[] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return {bytes, 4};
}

/// A PNG of grey pixels, written by hand: its image data is the given rows (each with its filter byte)
/// and then that many bytes of zeros more, which inflate to nothing that its pixels need.
QByteArray Png(int width, int height, int colour, int depth, bool interlaced, qsizetype extra = 0) {
    // The length counts the data alone, while the checksum covers the type and the data.
    const auto chunk = [](const char* type, const QByteArray& data) {
        const QByteArray typed = type + data;
        return Number(quint32(data.size())) + typed +
               Number(
                   quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    };
    // Samples in a pixel: grey has 1, colour 3, grey with alpha 2 and colour with alpha 4.
    const int channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : 4;
    const auto rows = [&](int w, int h) {
        // One filter byte, then the pixels' bits rounded up to whole bytes: 37 pixels of 1 bit
        // take 1 + (37 + 7) / 8 = 6 bytes.
        QByteArray row(1 + (w * channels * depth + 7) / 8, '\x60');
        row[0] = 0;
        // A pass without columns has no rows at all, not even their filter bytes.
        return w == 0 ? QByteArray() : row.repeated(h);
    };
    QByteArray raw;
    if (!interlaced) {
        raw = rows(width, height);
    } else {
        // The seven interlace passes, each with its first column, column step, first row and row
        // step. The counts round up: with a width of 5 the second pass has (5 - 4 + 7) / 8 = 1
        // column, with a width of 1 it has none.
        for (const auto& [x, dx, y, dy] : {std::array{0, 8, 0, 8},
                                           {4, 8, 0, 8},
                                           {0, 4, 4, 8},
                                           {2, 4, 0, 4},
                                           {0, 2, 2, 4},
                                           {1, 2, 0, 2},
                                           {0, 1, 1, 2}})
            raw += rows((width - x + dx - 1) / dx, (height - y + dy - 1) / dy);
    }
    raw += QByteArray(extra, 0);
    QByteArray packed(compressBound(uLong(raw.size())), 0);
    // Holds the room on entry and the length used on return, to which the buffer is then cut.
    uLongf size = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 1);
    packed.resize(qsizetype(size));
    const QByteArray header =
        Number(width) + Number(height) + char(depth) + char(colour) + '\0' + '\0' + char(interlaced);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", {});
}

// Its header says few pixels and its data inflates to gigabytes, which the decoder would inflate in full.
TEST(Pictures, APngWhoseDataInflatesPastItsPixelsIsRefusedAndEveryKindOfSoundOneDecodes) {
    for (const auto& [colour, depth] : {std::pair{0, 1}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {4, 8}, {6, 8}}) {
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "colour " << colour << ", depth " << depth << (interlaced ? ", interlaced" : ""));
            // One pixel leaves every interlace pass but the first empty; the other sizes are no
            // multiples of eight and end in partly filled bytes and passes.
            for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(37, 29)}) {
                const auto picture =
                    DecodePicture(Png(size.width(), size.height(), colour, depth, interlaced));
                ASSERT_TRUE(picture) << picture.Message();
                EXPECT_EQ(picture->size(), size);
            }
            EXPECT_THAT(DecodePicture(Png(100, 100, colour, depth, interlaced, 4 << 20)).Message(),
                        HasText("more image data than its pixels"));
        }
    }
}

TEST(Pictures, APictureReadWhenShownHoldsNoBytesAndIsMeasuredOnceForEveryCopy) {
    int reads = 0;
    // The reader refers to this variable, so changing it later changes what a sprite finds when it
    // reads.
    Result<QByteArray> stored = EncodePng(Red(40, 20));
    const Sprite sprite = Sprite::WhenShown([&] {
        ++reads;
        return stored;
    });
    const std::array copies{sprite, sprite};
    EXPECT_EQ(reads, 0);
    for (const Sprite& copy : copies)
        EXPECT_EQ(copy.Size(), QSize(40, 20));
    // The size is shared by the copies after one read. Rendering reads again, which shows that the
    // bytes were not kept.
    EXPECT_EQ(reads, 1);
    EXPECT_GT(sprite.Render({10, 5}).pixelColor(9, 4).red(), 250);
    EXPECT_EQ(reads, 2);

    // What has gone or been damaged since shows as nothing.
    for (const Result<QByteArray>& later :
         {Result<QByteArray>(Error{"gone"}), Result<QByteArray>("damaged")}) {
        stored = later;
        // Needs a new sprite, since the first already knows its size.
        const Sprite broken = Sprite::WhenShown([&] { return stored; });
        EXPECT_EQ(broken.Size(), QSize(0, 0));
        EXPECT_TRUE(broken.Render({10, 5}).isNull());
    }
}

} // namespace
} // namespace fablewick
