// A private D-Bus session for one launch of a peer game, with the accessibility bus already running on it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace korv::bench {

// A session bus of its own, on which the accessibility bus and its registry have been activated, as on a
// desktop where both run before any game starts. Every process of it is ended with the object, so that a
// launch neither finds the previous launch's bus nor leaves one behind.
class PeerSessionBus {
public:
    PeerSessionBus() = default;
    ~PeerSessionBus();
    PeerSessionBus(const PeerSessionBus&) = delete;
    PeerSessionBus& operator=(const PeerSessionBus&) = delete;

    // Starts the bus and activates the accessibility bus on it; every process of it gets the NAME=VALUE
    // entries of `changes` in its environment. False with `error` set if any step fails.
    bool Start(const std::vector<std::string>& changes, std::string& error);
    // The environment entry that sends a program to this bus.
    std::string environmentEntry() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

private:
    pid_t leader_ = -1;  // the session bus, leader of a process group that its services inherit
    std::string address_;
};

}  // namespace korv::bench
