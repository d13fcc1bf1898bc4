#pragma once

#include "core/state/model/SaveLoadData.h"
#include "platform/base/Result.h"
#include "platform/json/JsonWriter.h"

#include <functional>

namespace fablewick {

/// A new player's state, before the A/B groups and the balances that depend on them.
SaveLoadData FirstLaunchState(bool foreignLanguage);

/// What a document that is being read may need from the running application.
struct DocumentContext {
    bool foreignLanguage = false;
    CurrenciesData startBalances;
    std::function<std::vector<ABTestUserData>()> groupsOfAnOldPlayer;
};

/// Refuses what is no saved state, and brings one that an older version wrote up to date.
Result<SaveLoadData> ReadSaveDocument(QByteArrayView document, const DocumentContext& context);
/// The document holds the player's secret token: never log it.
QByteArray WriteSaveDocument(const SaveLoadData& state);

/// Writes the same text as WriteSaveDocument, again and again, the faster for it: into a buffer of the
/// last document's size, and with the text that it wrote before for each snapshot, since snapshots never
/// change. Most of a large state is snapshots of chapters long read.
class SaveDocumentWriter {
public:
    QByteArray Write(const SaveLoadData& state);

private:
    Json::TextMemo snapshots_;
    QByteArray last_;
    QByteArray older_;
};

/// Scrambles a text against casual editing; the negated key undoes it. This is not encryption.
QString Crypt(QString text, int key);

} // namespace fablewick
