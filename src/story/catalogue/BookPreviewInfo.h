#pragma once

#include "platform/media/Sprite.h"
#include "story/graph/AJLocalizInJSONFile.h"

namespace fablewick {

class Package;
struct BOfferUISliderData;

/// What the menu shows of a book before it is downloaded. Whatever the package lacks comes out empty.
class BookPreviewInfo {
public:
    BookPreviewInfo() = default;
    /// The language is the one that the book is shown in.
    BookPreviewInfo(QString bookId, QString language)
        : BookID(std::move(bookId)), language_(std::move(language)) {}

    /// Forgets what was read from an earlier package.
    void Attach(std::shared_ptr<Package> package);

    Sprite GetPreviewCover() const;
    Sprite GetFullCover() const { return PreviewCover; }
    Sprite Date_GetLoadingCover() const;
    Sprite GetSliderBanner() const;
    BOfferUISliderData GetSliderOfferData(const QString& spriteName, const QString& viewFileName) const;
    /// "BookName", "BookDescription", and "BookChapter" with a chapter's number.
    const AJLocalizInJSONFile& GetDescriptions() const;

    std::shared_ptr<Package> PreviewBundle;
    QString BookID;

private:
    Sprite PreviewSprite(const QString& path) const;
    QString LanguageSuffix() const;

    QString language_;
    mutable Sprite PreviewCover;
    mutable Sprite LoadingCover;
    mutable std::optional<AJLocalizInJSONFile> BookDescriptions;
};

} // namespace fablewick
