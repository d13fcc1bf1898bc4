#include "story/packages/BundlesController.h"

namespace fablewick {
Result<QByteArray> BundlesController::GetUITemplate() const {
    return Error{};
}
void BundlesController::LoadBook(const QString&, bool, Callback<bool>, Callback<float>, Callback<QString>) {}
void BundlesController::LoadChapter(int, bool, Callback<bool>, Callback<float>, Callback<QString>) {}
void BundlesController::UnloadAllPackages() {
    (void)GC;
    (void)InitLoadWasContinuingChapter;
}
bool BundlesController::IsBookLoaded() const {
    return {};
}
std::vector<QString> BundlesController::GetBookCurrenciesVars() const {
    return {};
}
QString BundlesController::GetChapterEntryPoint(int) const {
    return {};
}
QString BundlesController::ConvertLowerCurNameToVariableName(const QString&) {
    return {};
}
QString BundlesController::FirstLetterToUpper(const QString&) {
    return {};
}
const AJMetaCharacterData* BundlesController::GetCHMetaDataByAID(const QString&) const {
    return {};
}
QString BundlesController::GetChAtlasNameByAID(const QString&) const {
    return {};
}
Sprite BundlesController::GetCharacterSprite(const QString&) const {
    return {};
}
QString BundlesController::IsCharacterClothesExist(const QString&, int, const std::vector<QString>&) const {
    return {};
}
QString BundlesController::GetIntroLocation() {
    return {};
}
const AJMetaLocationData* BundlesController::GetLocationMetaDataByID(int) const {
    return {};
}
const AJMetaLocationData* BundlesController::GetLocationMetaDataByAID(const QString&) const {
    return {};
}
Sprite BundlesController::GetLocationImage(const QString&) {
    return {};
}
AudioClip BundlesController::GetLocationIdle(const QString&) {
    return {};
}
AudioClip BundlesController::GetMusicClip(const QString&) const {
    return {};
}
} // namespace fablewick
