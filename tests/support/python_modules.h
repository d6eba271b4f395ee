#pragma once
// The Python interpreter a test hands a job to, found once per module.
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace testsupport {

// The Debian interpreter first (the one with Debian's python3-* packages),
// then the one on the search path; empty when none imports module.
inline QString python_with(const QString& module)
{
    static QHash<QString, QString> found;
    const auto known = found.constFind(module);
    if (known != found.cend())
        return *known;
    QString chosen;
    QStringList candidates = {QStringLiteral("/usr/bin/python3")};
    candidates << QStandardPaths::findExecutable(QStringLiteral("python3"));
    for (const QString& python : qAsConst(candidates)) {
        if (python.isEmpty() || !QFileInfo(python).isExecutable())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
            chosen = python;
            break;
        }
    }
    found.insert(module, chosen);
    return chosen;
}

}  // namespace testsupport
