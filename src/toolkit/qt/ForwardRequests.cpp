// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ForwardRequests.h"

#include "toolkit/Application.h"
#include "toolkit/shared/FolderKey.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace tk {
namespace {

const QByteArray kRequest = "come forward\n";
const QByteArray kAnswer = "in front\n";
constexpr int kAnswerWaitMs = 5000;

// The runtime folder is the user's own; the shared temporary folder stands in where a session has none.
QString SocketPath(const std::string& folder) {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(base) || !QDir(base).exists())
        base = QDir::tempPath();
    return base + "/tarvo-" + QString::number(getuid()) + "-" + QString::fromStdString(FolderKey(folder)) +
           ".socket";
}

// In a shared folder another user could stand in for the running program: only our own is believed.
bool RunsAsThisUser(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

} // namespace

struct ForwardRequests::Native {
    QLocalServer server;
};

ForwardRequests::ForwardRequests(const std::string& folder, Handler onRequest)
    : native_(std::make_unique<Native>()), onRequest_(std::move(onRequest)) {
    const QString path = SocketPath(folder);
    QLocalServer::removeServer(path);
    native_->server.setSocketOptions(QLocalServer::UserAccessOption);
    // Without a socket later starts are not answered, and they show their message box instead.
    if (!native_->server.listen(path))
        return;
    QObject::connect(&native_->server, &QLocalServer::newConnection, &native_->server, [this] {
        while (QLocalSocket* socket = native_->server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == kRequest) {
                    Application::Instance().RunHandler(onRequest_);
                    socket->write(kAnswer);
                }
                socket->disconnectFromServer();
            });
        }
    });
}

ForwardRequests::~ForwardRequests() = default;

bool ForwardRequests::AskRunning(const std::string& folder) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath(folder));
    if (!socket.waitForConnected(kAnswerWaitMs) || !RunsAsThisUser(socket))
        return false;
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(kAnswerWaitMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kAnswerWaitMs))
            return false;
    return socket.readLine() == kAnswer;
}

} // namespace tk
