#include "app/SingleInstance.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace quandril {

namespace {

constexpr int ConnectMs = 1000;
constexpr int WriteMs = 3000;

// One request per line: "open PATH" for each file, then "raise".
constexpr char OpenPrefix[] = "open ";
constexpr char Raise[] = "raise";

} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

QString SingleInstance::nameForUser() {
    return "quandril-" + QString::number(::getuid());
}

bool SingleInstance::claim(const QStringList& files) {
    if (sendTo(files)) return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered: a socket left by a copy that crashed is stale.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) {
        // Another copy started at the same moment and won.
        if (sendTo(files)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::sendTo(const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(ConnectMs)) return false;
    QByteArray requests;
    // The running copy has its own current folder, so paths go absolute.
    for (const QString& file : files)
        requests += OpenPrefix + QFileInfo(file).absoluteFilePath().toUtf8() + '\n';
    requests += QByteArray(Raise) + '\n';
    socket.write(requests);
    const bool sent = socket.waitForBytesWritten(WriteMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readRequests(socket);
    }
}

void SingleInstance::readRequests(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().chopped(1);
        if (line.startsWith(OpenPrefix))
            emit openRequested(QString::fromUtf8(line.mid(sizeof OpenPrefix - 1)));
        else if (line == Raise)
            emit raiseRequested();
    }
}

} // namespace quandril
