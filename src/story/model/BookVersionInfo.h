#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// The versions of a book's packages. They are compared for equality only and carry no order.
struct BookVersionInfo {
    QString BinVersion; ///< Also the version of every chapter package.
    QString PreviewVersion;
    QString BaseResourcesVersion;
    QString OffersVersion; ///< Empty when the book has no offers package.
};
BOOST_DESCRIBE_STRUCT(BookVersionInfo, (), (BinVersion, PreviewVersion, BaseResourcesVersion, OffersVersion))

} // namespace fablewick
