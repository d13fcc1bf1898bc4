#pragma once

#include <QHostAddress>

namespace fablewick {

/// Whether the address belongs to the internet at large: not loopback, private, shared, link-local,
/// unique-local, unspecified, multicast, broadcast or reserved. An IPv4 address inside IPv6 counts as itself.
bool IsPublicAddress(const QHostAddress& address);

} // namespace fablewick
