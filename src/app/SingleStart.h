#pragma once
// One program per user for the files it opens: a start with a project file first offers
// the file to a program already running for this user, whose frame brings the project
// to the front (or opens it). Two programs on one file would save over each other's
// edits, as two windows of one frame would.
//
// The programs meet at a local socket in the user's private runtime folder; what passes
// is one absolute path, answered with one acknowledgement.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace lumivar {

class SingleStart : public QObject {
    Q_OBJECT

public:
    // `socketPath`: where the programs meet (DefaultSocketPath when empty).
    explicit SingleStart(QString socketPath = {}, QObject* parent = nullptr);

    // The socket in the user's runtime folder.
    static QString DefaultSocketPath();

    // Offers `path` (made absolute here) to a running program. True when one took it:
    // this start then has nothing left to do. Blocks for at most a few seconds.
    bool HandOver(const QString& path) const;

    // Takes the files of later starts: each path received goes to `open`, from the event
    // loop. A socket left behind by a program that ended abnormally is replaced. False
    // when nothing can listen (later starts then open their own frame).
    bool Listen(std::function<void(const QString& path)> open);

private:
    void Accept();

    QString m_socketPath;
    QLocalServer m_server;
    std::function<void(const QString&)> m_open;
};

} // namespace lumivar
