#include "platform/Platform.h"

namespace fablewick {

Result<std::unique_ptr<Platform>> Platform::Create(const PlatformOptions& options, const Clock& clock,
                                                   quint32 randomSeed) {
    auto folder = DataFolder::Open(options.dataFolder);
    if (!folder)
        return folder.Failure();
    auto preferences = Preferences::Open((*folder)->PathOf("preferences.db"));
    if (!preferences)
        return preferences.Failure();

    return std::unique_ptr<Platform>(new Platform{
        .settings = options.settings,
        .clock = clock,
        .random = Random(randomSeed),
        .dataFolder = std::move(*folder),
        .preferences = std::move(*preferences),
        .device = Device(options.device),
        .http = Http(options.settings.Number("net.timeout"), options.settings.Number("net.deadline")),
        .audio = Audio(options.settings.Flag("audio.enabled")),
        .stage = Stage(options.screenSize),
    });
}

} // namespace fablewick
