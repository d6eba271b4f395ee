#pragma once
// Shared pieces of the update tests: a test signing key installed as the
// program's key, signed version files, and a stand-in for the main window.
#include "services/services_hub.h"
#include "services/update_version.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <functional>

namespace servicestest {

// Signs with a key of its own and makes the program trust it while alive.
class TestSigningKey {
public:
    // trusted: the program trusts this key until it goes.
    explicit TestSigningKey(bool trusted = true) : m_trusted(trusted)
    {
        update_make_key_pair(&public_key, &secret_key);
        if (m_trusted)
            set_update_public_key(public_key);
    }
    ~TestSigningKey()
    {
        if (m_trusted)
            set_update_public_key(QByteArray());
    }

    QByteArray version_file(const QString& version, const QByteArray& installer) const
    {
        return update_sign_version_file(version, QCryptographicHash::hash(installer, QCryptographicHash::Sha256),
                                        secret_key);
    }

    QByteArray public_key;
    QByteArray secret_key;

private:
    bool m_trusted = true;
};

// An installer's content: just over the smallest size, recognisable by its seed.
inline QByteArray installer_bytes(char seed, qint64 extra = 4096)
{
    QByteArray bytes(int(installer_min_size + extra), seed);
    for (int i = 0; i < bytes.size(); i += 4093)
        bytes[i] = char(i / 4093);
    return bytes;
}

// The main window as the service windows see it.
class FakeServicesHub : public ServicesHub {
public:
    QWidget* services_window() override { return window; }
    QString services_langue() override { return langue; }
    const VersionDatas& services_installations() override { return installations; }
    QString services_current_version() override { return current; }
    std::unique_ptr<InstallPreparation> services_save_before_install() override
    {
        ++save_questions;
        if (during_save_question)
            during_save_question();
        if (!save_answer)
            return nullptr;
        return std::make_unique<Preparation>(this);
    }
    void services_quit_for_install() override
    {
        ++quits;
        quit_while_prepared = preparations > 0;
    }

    QWidget* window = nullptr;
    QString langue = QStringLiteral("FR");
    VersionDatas installations;
    QString current;
    bool save_answer = true;
    // Runs while the save question is open, as another program might.
    std::function<void()> during_save_question;
    int save_questions = 0;
    int quits = 0;
    // Preparations still held, and whether one was at the quit.
    int preparations = 0;
    bool quit_while_prepared = false;

private:
    struct Preparation : InstallPreparation {
        explicit Preparation(FakeServicesHub* hub) : hub(hub) { ++hub->preparations; }
        ~Preparation() override { --hub->preparations; }
        FakeServicesHub* hub;
    };
};

}  // namespace servicestest
