// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ForwardRequests.h"

#include "toolkit/Application.h"
#include "toolkit/shared/FolderKey.h"

#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// A local socket of the system's own, watched by the event loop: Qt's network module would cost the program
// its libraries at every start, for one line each way.
namespace tk {
namespace {

const std::string kRequest = "come forward\n";
const std::string kAnswer = "in front\n";
constexpr auto kRequestWait = std::chrono::seconds(5);

// The runtime folder is the user's own; the shared temporary folder stands in where a session has none.
std::string SocketPath(const std::string& folder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base = runtime != nullptr ? runtime : "";
    std::error_code error;
    if (!base.starts_with('/') || !std::filesystem::is_directory(base, error))
        base = std::filesystem::temp_directory_path(error).string();
    return base + "/tarvo-" + std::to_string(getuid()) + "-" + FolderKey(folder) + ".socket";
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// In a shared folder another user could stand in for the running program: only our own is believed.
bool RunsAsThisUser(int socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// Reads until a line has come, the other side closed or the time is up.
std::string ReadLine(int socket, std::chrono::steady_clock::time_point until) {
    std::string line;
    while (!line.ends_with('\n')) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
            return line;
        char byte = 0;
        if (read(socket, &byte, 1) != 1)
            return line;
        line += byte;
    }
    return line;
}

// Nothing at the name, or a socket there that no one listens on (a crashed one's, or one that the holder
// of the folder is about to take over): no one listens for the folder yet.
ForwardRequests::Asked Ask(int asker, const sockaddr_un& address,
                           std::chrono::steady_clock::time_point until) {
    if (connect(asker, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno == ENOENT || errno == ECONNREFUSED ? ForwardRequests::Asked::NoListener
                                                        : ForwardRequests::Asked::NoAnswer;
    const bool answered =
        RunsAsThisUser(asker) &&
        send(asker, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) == ssize_t(kRequest.size()) &&
        ReadLine(asker, until) == kAnswer;
    return answered ? ForwardRequests::Asked::InFront : ForwardRequests::Asked::NoAnswer;
}

} // namespace

// One asker at a time: each writes its line at once, and a connection that does not is ended after the
// wait, so that a stranger cannot hold the window thread long.
struct ForwardRequests::Native {
    ~Native() {
        notifier.reset();
        if (server >= 0) {
            close(server);
            unlink(path.c_str());
        }
    }

    std::string path;
    int server = -1;
    std::unique_ptr<QSocketNotifier> notifier;
};

ForwardRequests::ForwardRequests(const std::string& folder, Handler onRequest)
    : native_(std::make_unique<Native>()), onRequest_(std::move(onRequest)) {
    native_->path = SocketPath(folder);
    sockaddr_un address{};
    // Without a socket later starts are not answered, and they show their message box instead.
    if (!AddressOf(native_->path, address))
        return;
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return;
    // Only the holder of the folder's lock listens: a socket left at the name is a crashed one's.
    unlink(native_->path.c_str());
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(native_->path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(server, 4) != 0) {
        close(server);
        return;
    }
    native_->server = server;
    native_->notifier = std::make_unique<QSocketNotifier>(server, QSocketNotifier::Read);
    QObject::connect(native_->notifier.get(), &QSocketNotifier::activated, [this] {
        for (int asker; (asker = accept4(native_->server, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            if (ReadLine(asker, std::chrono::steady_clock::now() + kRequestWait) == kRequest) {
                Application::Instance().RunHandler(onRequest_);
                [[maybe_unused]] const ssize_t written =
                    send(asker, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
            }
            close(asker);
        }
    });
}

ForwardRequests::~ForwardRequests() = default;

ForwardRequests::Asked ForwardRequests::AskRunning(const std::string& folder,
                                                   std::chrono::steady_clock::time_point until) {
    sockaddr_un address{};
    if (!AddressOf(SocketPath(folder), address))
        return Asked::NoAnswer;
    const int asker = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (asker < 0)
        return Asked::NoAnswer;
    const Asked asked = Ask(asker, address, until);
    close(asker);
    return asked;
}

} // namespace tk
