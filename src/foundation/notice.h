#pragma once
// What a reader, a writer or the host data have to tell the user, handed to
// their caller, which shows it (show_notice in tools_message.h).
#include <QList>
#include <QString>
#include <QVariant>

struct Notice {
    // The icon the message is shown with.
    enum Level { Information, Success, Warning, Error };

    Level level = Information;
    QString text;
    // The fold-out area: a list, a mapping or any value as text.
    QVariant details;
    // Open with the details unfolded.
    bool show_details = false;
};

using Notices = QList<Notice>;
