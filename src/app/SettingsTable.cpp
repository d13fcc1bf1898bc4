#include "app/SettingsTable.h"

namespace fablewick {

Settings DefaultSettings() {
    using enum Setting::Kind;
    // clang-format off
    return Settings({
        // The device.
        {"audio.enabled", Flag, "true", "play sound"},
        {"net.timeout", Number, "15", "seconds of silence after which a request fails"},

        // Testers' builds.
        {"tester", Flag, "false", "a build for testers, with their tools and keys"},

        // Content and time.
        {"content.url", WebAddress, "http://127.0.0.1:47810/", "the content server's base address"},

        // Reading.

        // The economy.

        // Analytics and the cloud.

        // The social server.

        // Chat stories.

        // Pages that open outside the application.
        {"links.privacy", WebAddress, "https://fablewick.example/privacy", "the privacy policy"},
    });
    // clang-format on
}

} // namespace fablewick
