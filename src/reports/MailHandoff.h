#pragma once
// Hands exported report files to the user's mail program as attachments of a new
// message (no recipients, subject or body), the way the desktop does it.
//
// Attachments are written into a folder of their own under the per-user temporary
// folder. The mail program reads them after we hand them over, often after the hand-over
// returned, so they are not deleted then: CleanUp, called when the program starts and
// when it ends, removes folders of earlier hand-overs once they are old enough. It only
// ever removes folders that carry our marker, i.e. that we created.

#include "base/Result.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace lumivar {

class MailHandoff {
public:
    // `tempRoot`: where hand-over folders are made (the system's temporary folder when
    // empty). `program`: the hand-over program (xdg-email on the PATH when empty).
    explicit MailHandoff(QString tempRoot = {}, QString program = {});

    // A new, private folder for one message's attachments.
    Result<QString> NewAttachmentFolder() const;

    // Starts the mail program with the files attached. Waits up to `wait` for the
    // hand-over program to finish and reports its failure; a program still running after
    // that is left running (it is then the mail program itself).
    Status Send(const QStringList& attachments, std::chrono::milliseconds wait = std::chrono::seconds(5)) const;

    // Removes hand-over folders older than `minimumAge`; returns how many it removed.
    int CleanUp(std::chrono::seconds minimumAge = std::chrono::hours(12)) const;

    const QString& TempRoot() const { return m_tempRoot; }

private:
    QString m_tempRoot;
    QString m_program;
};

} // namespace lumivar
