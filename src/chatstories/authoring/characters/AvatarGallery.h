#pragma once

#include "chatstories/reading/model/AvatarGalleryData.h"
#include "chatstories/reading/protocol/Reply.h"
#include "chatstories/widgets/Screen.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

/// Takes the name that comes with an avatar, which may be empty, and its picture.
using AvatarChoice = Callback<const QString&, const Sprite&>;

/// The ready-made pictures for characters: common ones, and those of known stories.
class AvatarGallery : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// Calls back when the first tab is filled.
    void Init(Action callback, AvatarChoice choose);
    Q_INVOKABLE void OpenTab(int number);
    void OnSelect(const QString& name, const Sprite& picture);

private:
    void InitTab1(Action callback);
    void InitTab2();
    Routine FillCommon(AvatarGalleryData::CommonList list, Action callback);
    Routine FillStory(AvatarGalleryData::Story story);

    AvatarChoice onSelect;
};

/// One avatar. It can be chosen once its picture is there.
class AvatarView : public Screen {
    Q_OBJECT

public:
    AvatarView(ModuleC& chatModule, AvatarGallery& gallery) : Screen(chatModule), gallery_(gallery) {}

    void Init(const QString& name, const QString& imageName);
    void Init(const QString& name, const QString& folder, QString imageName);
    Q_INVOKABLE void OnSelect();
    void OnBackKey() override { gallery_.Close(); }

private:
    Reply<Sprite> Await(const QString& name);

    AvatarGallery& gallery_;
    QString heroName;
};

} // namespace fablewick::chat
