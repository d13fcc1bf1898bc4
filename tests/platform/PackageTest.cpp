#include "platform/storage/Package.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "tests/support/Testing.h"
#include <QTemporaryDir>
#include <zip.h>

namespace fablewick {
namespace {

QByteArray Png(int width) {
    QImage picture(width, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return EncodePng(picture);
}

class Packages : public testing::Test {
protected:
    Packages() {
        const std::pair<const char*, QByteArray> entries[] = {
            {"Assets/Book/Sounds/Lake.wav", "the sound of waves"},
            {"Assets/Book/Places/Lake.png", Png(2)},
            {"Assets/Book/People/Ada/Ada_Happy.png", Png(3)},
            {"Assets/Book/People/Ada/Old/Ada_Sad.png", Png(4)},
            {"Assets/Book/People/Nada/Nada_Sad.png", Png(5)},
            {"Assets/Book/Strings/English.json", "{}"},
        };
        zip_t* zip = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            const auto index =
                zip_file_add(zip, name, zip_source_buffer(zip, bytes.constData(), bytes.size(), 0), 0);
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        }
        zip_close(zip);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("package");
};

TEST_F(Packages, FindAnAssetByPathOrPlainNameAndKind) {
    const auto package = *Package::Open(path);
    for (const char* name :
         {"Assets/Book/Strings/English.json", "assets/book/strings/ENGLISH", "English.json", "english"})
        EXPECT_EQ(package->ReadText(name).ValueOr({}), "{}") << name;
    for (const char* name :
         {"", "Strings", "../package", "Assets/Book/People/../Strings/English.json", "Lake"})
        EXPECT_FALSE(package->ReadText(name)) << name;

    EXPECT_EQ(package->LoadSprite("lake").Size().width(), 2);
    EXPECT_FALSE(package->LoadSpriteWhenShown("lake.wav"));
    const Sprite later = (*Package::Open(path))->LoadSpriteWhenShown("ada_happy");
    EXPECT_EQ(later.Size().width(), 3) << "the sprite keeps its package open";
    EXPECT_EQ(package->LoadAudio("lake").bytes, "the sound of waves");
    EXPECT_THAT(package->LoadAtlas("ada"), testing::ElementsAre(testing::Key("Ada_Happy")));

    package->Unload();
    EXPECT_FALSE(package->Contains("english"));
}

TEST_F(Packages, NeverPassDamageOn) {
    QByteArray bytes = *ReadFile(path);
    EXPECT_TRUE((*Package::FromBytes(bytes))->Verify());
    for (const QByteArray& broken : {QByteArray(), QByteArray("<html>"), bytes.first(bytes.size() / 2)})
        EXPECT_FALSE(Package::FromBytes(broken));

    const auto flipped = *Package::FromBytes(bytes.replace("waves", "wives"));
    EXPECT_FALSE(flipped->Verify());
    EXPECT_FALSE(flipped->LoadAudio("Lake"));
    EXPECT_TRUE(flipped->LoadSprite("Lake"));
}

} // namespace
} // namespace fablewick
