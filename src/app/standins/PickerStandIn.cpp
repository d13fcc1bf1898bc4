/*
 * Shows a folder's pictures and subfolders as rows and answers with the path of the file chosen.
 * Pick opens the sheet and ListFolder fills it; Choose either enters a folder and lists again, or
 * ends in Answer. folder_ is kept between calls, so the next Pick starts where the last one ended.
 */
#include "app/standins/PickerStandIn.h"

#include "platform/scene/Button.h"
#include "platform/scene/ScrollArea.h"

#include <QStandardPaths>

namespace fablewick {

PickerStandIn::PickerStandIn(const QString& folder)
    : folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : folder) {
    if (!folder_.exists())
        folder_ = QDir::home();
}

void PickerStandIn::Pick(Source, Callback<QString> onPicked) {
    onPicked_ = std::move(onPicked);
    ListFolder();
    sheet_.Show();
}

void PickerStandIn::ListFolder() {
    auto& list = sheet_.Part<ScrollArea>("Files");
    list.Content().DestroyChildren();
    // AllDirs lists folders whatever their names; otherwise the name filters would apply to them
    // too.
    const QFileInfoList entries = folder_.entryInfoList({"*.png", "*.jpg", "*.jpeg"},
                                                        QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                                        QDir::DirsFirst | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // The cast is unchecked: RowPattern has to be a Button.
        auto* row = static_cast<Button*>(sheet_.Part("RowPattern").Clone(&list.Content()));
        row->SetName(entry.fileName());
        row->SetArgument(entry.fileName());
        row->Require<Label>("Text")->SetText(entry.fileName());
        row->Require<Picture>("Icon")->SetSource(entry.isDir() ? "icons/next" : "icons/picture");
        row->SetActive(true);
    }
    list.SetVerticalPosition(1);
    sheet_.Part("EmptyState").SetActive(entries.isEmpty());
    // dirName is empty for a root such as "/", so the path is shown there.
    sheet_.SetText("Folder", folder_.isRoot() ? folder_.path() : folder_.dirName());
}

void PickerStandIn::Choose(const QString& name) {
    if (!QFileInfo(folder_, name).isDir())
        return Answer(folder_.filePath(name));
    // A folder that cannot be entered leaves folder_ and the list as they were.
    if (folder_.cd(name))
        ListFolder();
}

void PickerStandIn::Answer(const QString& path) {
    sheet_.Hide();
    After(0, [onPicked = std::exchange(onPicked_, {}), path] { Run(onPicked, path); });
}

} // namespace fablewick
