#pragma once

#include "platform/json/Record.h"

/// The content host's lists of ready-made character pictures.
namespace fablewick::chat::AvatarGalleryData {

struct CommonList {
    std::vector<QString> avatars;
};
BOOST_DESCRIBE_STRUCT(CommonList, (), (avatars))

/// The names of the folders, each of which describes itself as a Story.
struct StoriesList {
    std::vector<QString> stories;
};
BOOST_DESCRIBE_STRUCT(StoriesList, (), (stories))

struct Hero {
    QString name;
    /// Begins with "Sec_" for a secondary character.
    QString imageName;
};
BOOST_DESCRIBE_STRUCT(Hero, (), (name, imageName))

struct Story {
    QString name;
    QString folderName;
    std::vector<Hero> heroes;
};
BOOST_DESCRIBE_STRUCT(Story, (), (name, folderName, heroes))

} // namespace fablewick::chat::AvatarGalleryData
