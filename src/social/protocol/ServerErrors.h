#pragma once

namespace fablewick::SocialErrors {

/// What the social server says to a request whose account it does not know, as when it was restored from
/// an older copy: the application registers again with the identity that it holds.
inline constexpr auto UnknownAccount = "unknown id or wrong secret token";

} // namespace fablewick::SocialErrors
