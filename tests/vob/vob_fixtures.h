#pragma once
// A host-data object with a trade list, a few attributes and an installation
// made of plain folders, in a private home, for the VOB rule editor tests.
#include "foundation/main_datas_folders.h"
#include "host/tectora_manage.h"
#include "platform/services.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTranslator>

#include <memory>

namespace vobtest {

// Registers a definition as the definition reader does.
inline void define_attribute(TectoraDatas& tectora, const QString& number, const QString& name,
                             const QList<QPair<QString, QString>>& options = {}, bool with_list = true)
{
    AttributeDatas definition;
    definition.number = number;
    definition.name = name;
    definition.option = QStringLiteral("Nombre entier");
    definition.datatype = QStringLiteral("I");
    if (with_list) {
        definition.enumeration = std::make_shared<QStandardItemModel>();
        for (const auto& row : options)
            definition.enumeration->appendRow({new QStandardItem(row.first), new QStandardItem(row.second)});
    }
    tectora.attributes_dict.insert(number, definition);
    tectora.attribute_model->appendRow({new QStandardItem(number), new QStandardItem(name),
                                        new QStandardItem(definition.datatype), new QStandardItem()});
    tectora.attribute_name_list.append(QRegularExpression::escape(name));
    tectora.conversions_dict.insert(name, QLatin1Char('@') + number + QLatin1Char('@'));
}

// The trades of the tests: a code that is no number, an empty name and a
// code given twice are there to be left out or replaced.
inline QList<QPair<QString, QString>> trade_options()
{
    return {{"1", "Terrassement"},
            {"2", "Gros œuvre"},
            {"7", "Menuiseries intérieures"},
            {"abc", "Faux code"},
            {"9", ""},
            {"5", "Premier nom"},
            {"5", "Menuiseries extérieures"}};
}

// A fixed time for the header's VERSION line.
inline QDateTime fixed_time()
{
    return QDateTime(QDate(2025, 3, 14), QTime(9, 5, 0));
}

// The home, an installation whose Etc folder is "<root>Etc/", and a
// host-data object that knows 209 (with trade_options), 44 and 229.
class Environment {
public:
    Environment()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        reset_program_folders();
        tectora = std::make_unique<TectoraDatas>(QStringLiteral("FR"));
        root = m_home->path() + QStringLiteral("install/");
        auto paths = std::make_shared<TectoraPaths>(QStringLiteral("2025"), QStringLiteral("2025"),
                                                    QStringLiteral("SOFTWARE\\QUILLON_TEST\\NONE"));
        paths->etc_path = root + QStringLiteral("Etc/");
        paths->std_path = root + QStringLiteral("Std/");
        paths->std_obj000 = root + QStringLiteral("Std/objekt.000");
        paths->tectora_country = QStringLiteral("fra");
        paths->tectora_language = QStringLiteral("fra");
        QDir().mkpath(paths->etc_path);
        testsupport::write_file(paths->std_obj000, "Objekte\r\nNr Name\r\n            10 Dalle\r\n"
                                                   "            12 Mur\r\n            14 Poteau\r\n");
        tectora->tectora_paths = paths;
        tectora->attributes_dict.clear();
        define_attribute(*tectora, QStringLiteral("209"), QStringLiteral("Corps d'état"), trade_options());
        define_attribute(*tectora, QStringLiteral("44"), QStringLiteral("Hauteur"));
        define_attribute(*tectora, QStringLiteral("229"), QStringLiteral("Surface"));
        platform::set_clock([] { return fixed_time(); });
        // Backups beyond the count go to a trash that only deletes.
        platform::set_trash_function([](const QString& path, QString*) { return QFile::remove(path); });
    }
    ~Environment()
    {
        platform::set_clock({});
        platform::set_trash_function({});
        tectora.reset();
        m_home.reset();
        reset_program_folders();
    }

    QString etc() const { return tectora->tectora_paths->etc_path; }

    std::unique_ptr<TectoraDatas> tectora;
    QString root;

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

// Stands for an interface language whose texts cp1252 cannot hold: every
// text of the program comes back in Cyrillic letters before its French source.
class CyrillicTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("Рус ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace vobtest
