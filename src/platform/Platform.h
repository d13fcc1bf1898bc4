#pragma once

#include "platform/base/Settings.h"
#include "platform/loop/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Random.h"
#include "platform/media/Audio.h"
#include "platform/net/Http.h"
#include "platform/scene/Stage.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace fablewick {

struct PlatformOptions {
    Settings settings;
    DeviceProfile device;
    QString dataFolder;
    QSize screenSize{450, 800};
};

/// What a phone and its engine provide. It knows nothing of stories.
struct Platform {
    /// Fails, having touched nothing, when the data folder cannot be used.
    static Result<std::unique_ptr<Platform>> Create(const PlatformOptions& options, const Clock& clock,
                                                    quint32 randomSeed);

    const Settings settings;
    const Clock& clock;
    Random random;
    const std::unique_ptr<DataFolder> dataFolder;
    const std::unique_ptr<Preferences> preferences;
    FrameLoop loop;
    Device device;
    Http http;
    Audio audio;
    Stage stage;
};

} // namespace fablewick
