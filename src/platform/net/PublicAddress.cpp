#include "platform/net/PublicAddress.h"

namespace fablewick {
namespace {

struct Range {
    const char* network;
    int prefix;
};

constexpr Range NotPublic[] = {
    {"0.0.0.0", 8},       // this network, and the unspecified address
    {"10.0.0.0", 8},      // private
    {"100.64.0.0", 10},   // shared by carriers
    {"127.0.0.0", 8},     // loopback
    {"169.254.0.0", 16},  // link-local
    {"172.16.0.0", 12},   // private
    {"192.0.0.0", 24},    // protocol assignments
    {"192.0.2.0", 24},    // documentation
    {"192.168.0.0", 16},  // private
    {"198.18.0.0", 15},   // benchmarking
    {"198.51.100.0", 24}, // documentation
    {"203.0.113.0", 24},  // documentation
    {"224.0.0.0", 4},     // multicast
    {"240.0.0.0", 4},     // reserved, and broadcast
    {"::", 128},          // unspecified
    {"::1", 128},         // loopback
    {"::", 96},           // IPv4-compatible, long given up
    {"64:ff9b:1::", 48},  // local translation
    {"100::", 64},        // discard
    {"2001:db8::", 32},   // documentation
    {"fc00::", 7},        // unique-local
    {"fe80::", 10},       // link-local
    {"fec0::", 10},       // site-local, given up
    {"ff00::", 8},        // multicast
};

} // namespace

bool IsPublicAddress(const QHostAddress& address) {
    if (address.isNull())
        return false;
    bool isIpv4 = false;
    quint32 ipv4 = address.toIPv4Address(&isIpv4);
    // A carrier's translator passes the well-known prefix on to the IPv4 address in its last four bytes.
    if (!isIpv4 && address.isInSubnet(QHostAddress("64:ff9b::"), 96)) {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        ipv4 = quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15];
        isIpv4 = true;
    }
    const QHostAddress plain = isIpv4 ? QHostAddress(ipv4) : address;
    return std::ranges::none_of(NotPublic, [&](const Range& range) {
        return plain.isInSubnet(QHostAddress(range.network), range.prefix);
    });
}

} // namespace fablewick
