#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace fablewick {

/// The people a person can sign in as on the desktop. The local server looks them up by their id, as a
/// social server asks the network who an id belongs to.
struct TestProfile {
    std::int64_t id;
    const char* firstName;
    const char* lastName;
    /// As the networks give it: "female" or "male".
    const char* gender;
    /// The plain name of the profile's own picture on the local server's content host.
    const char* picture;
};

/// Where the content host keeps a profile's picture.
inline QString TestProfilePicturePath(const char* picture) {
    return QString("Data/UserImages/profile_%1.jpg").arg(QLatin1String(picture));
}

inline constexpr TestProfile TestProfiles[] = {
    {10'000'000'000'000'001, "Ada", "Testwood", "female", "ada"},
    {10'000'000'000'000'003, "Ben", "Sampleton", "male", "ben"},
};

inline const TestProfile* FindTestProfile(std::int64_t id) {
    for (const TestProfile& profile : TestProfiles) {
        if (profile.id == id)
            return &profile;
    }
    return nullptr;
}

} // namespace fablewick
