#pragma once

namespace fablewick {

/// The kinds of content package.
enum class BundleTypeE { Preview, BaseResources, Bin, Chapter, Offers };

} // namespace fablewick
