#include "story/catalogue/BookPreviewInfo.h"

#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "economy/offers/model/BOfferViewFile.h"
#include "platform/base/OutsideText.h"
#include "platform/json/Json.h"
#include "platform/storage/Package.h"

#include <QStringBuilder>

namespace fablewick {

namespace {

/// The texts of a preview are shown as they stand, so they are held to what a label can show, and a
/// table too long to hold only such texts is not read at all.
template <class Record>
Record ReadRecord(const std::shared_ptr<Package>& package, const QString& name) {
    if (!package)
        return {};
    const auto text = package->ReadText(name, OutsideText::LongestTable);
    if (!text && package->Contains(name, Package::Kind::Text))
        OwnDebug::LogError("A preview's texts cannot be read: " + text.Message());
    auto record = Json::Read<Record>(text.ValueOr({})).ValueOr({});
    if (const int cut = Json::CutTexts(record))
        OwnDebug::LogWarning(Format("{0} texts of {1} in a preview were too long and are cut", cut, name));
    return record;
}

} // namespace

void BookPreviewInfo::Attach(std::shared_ptr<Package> package) {
    *this = BookPreviewInfo(BookID, language_);
    PreviewBundle = std::move(package);
}

Sprite BookPreviewInfo::GetPreviewCover() const {
    if (!PreviewCover)
        PreviewCover = PreviewSprite(u"Covers/" % language_ % u"/PreviewCover" % LanguageSuffix());
    return PreviewCover;
}

Sprite BookPreviewInfo::Date_GetLoadingCover() const {
    if (!LoadingCover)
        LoadingCover = PreviewSprite("Covers/" + Localiz::CurrentLanguage() + "/LoadingCover");
    return LoadingCover;
}

Sprite BookPreviewInfo::GetSliderBanner() const {
    const QString folder = language_ == Localiz::ru ? QString() : language_ + u'/';
    return PreviewSprite("Banners/" + folder + "slider_banner" + LanguageSuffix());
}

BOfferUISliderData BookPreviewInfo::GetSliderOfferData(const QString& spriteName,
                                                       const QString& viewFileName) const {
    if (!PreviewBundle)
        return {};
    const auto view = ReadRecord<BOfferViewFile>(PreviewBundle, viewFileName);
    return {.ViewJSON = view,
            .SlideBckg = PreviewBundle->LoadSprite(view.SliderSpritePrefix + "banner_offer_" + spriteName),
            .Font = PreviewBundle->LoadFont("offers_font")};
}

const AJLocalizInJSONFile& BookPreviewInfo::GetDescriptions() const {
    if (!BookDescriptions)
        BookDescriptions = ReadRecord<AJLocalizInJSONFile>(PreviewBundle, language_);
    return *BookDescriptions;
}

Sprite BookPreviewInfo::PreviewSprite(const QString& path) const {
    // A catalogue has many books and the screen shows a few: their pictures are read as they come into view.
    // The menu asks for each book's cover, so the path is put together in one piece.
    return PreviewBundle ? PreviewBundle->LoadSpriteWhenShown(u"Assets/Bundles/" % BookID % u"/Preview/" %
                                                              path % u".png")
                         : Sprite();
}

QString BookPreviewInfo::LanguageSuffix() const {
    return language_ == Localiz::ru ? QString() : u'_' + language_;
}

} // namespace fablewick
