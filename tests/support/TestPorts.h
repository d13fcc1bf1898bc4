#pragma once

#include <QtGlobal>

#include <optional>

namespace fablewick {

/// A loopback port for a test's own server, which no other test takes while this object lives, in this
/// process or another, even while nothing listens on it. So a server that is switched off and on again finds
/// its port still free while other tests run all around it. The port lies below the range that the system
/// hands out to outgoing connections and to listeners on port 0.
class TestPort {
public:
    /// One that no TCP or UDP socket holds now.
    TestPort();
    /// That one, unless another test has it or a socket holds it.
    static std::optional<TestPort> Take(quint16 number);

    TestPort(TestPort&& other) noexcept;
    TestPort& operator=(TestPort&& other) noexcept;
    ~TestPort();

    quint16 Number() const { return number_; }

private:
    TestPort(quint16 number, int marker) : number_(number), marker_(marker) {}

    quint16 number_ = 0;
    int marker_ = -1;
};

} // namespace fablewick
