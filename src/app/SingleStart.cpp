#include "app/SingleStart.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace lumivar {
namespace {

constexpr int kConnectMs = 500;
constexpr int kAnswerMs = 3000;
// A path, not a document: anything longer is not ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
const QByteArray kTaken = QByteArrayLiteral("1\n");

} // namespace

SingleStart::SingleStart(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(socketPath.isEmpty() ? DefaultSocketPath() : std::move(socketPath))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleStart::Accept);
}

QString SingleStart::DefaultSocketPath()
{
    // The runtime folder belongs to the user alone (Qt checks its permissions), so no
    // other user can listen in the program's place.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("lumivar-3.1.socket"));
}

bool SingleStart::HandOver(const QString& path) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(QFileInfo(path).absoluteFilePath().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    // A program that does not answer (busy or stuck) has not taken the file.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return false;
    }
    return socket.readLine() == kTaken;
}

bool SingleStart::Listen(std::function<void(const QString& path)> open)
{
    m_open = std::move(open);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_socketPath))
        return true;
    // Nobody answered HandOver: what is there was left by a program that did not end
    // cleanly.
    if (m_server.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(m_socketPath);
    return m_server.listen(m_socketPath);
}

void SingleStart::Accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessageBytes)
                    socket->disconnectFromServer();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine(kMaxMessageBytes)).trimmed();
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            // Opened once the socket is done with: opening may ask the user something.
            if (!path.isEmpty() && m_open)
                QTimer::singleShot(0, this, [this, path] { m_open(path); });
        });
    }
}

} // namespace lumivar
