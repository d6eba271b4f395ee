#pragma once
// Hand-made attribute definitions and a host-data object in a private home
// for the formula tests.
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "support/folder_copy.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>

namespace formulatest {

// Registers a definition directly in the host-data object, as the definition
// reader does: the record, its model row, its name for the name conversion.
inline AttributeDatas& define_attribute(TectoraDatas& tectora, const QString& number, const QString& name,
                                        const QString& option = code_attr_dbl,
                                        const QList<QPair<QString, QString>>& options = {}, bool unknown = false)
{
    AttributeDatas definition;
    definition.number = number;
    definition.name = name;
    definition.option = option;
    definition.datatype = QStringLiteral("R");
    definition.unknown = unknown;
    definition.enumeration = std::make_shared<QStandardItemModel>();
    QHash<QString, QString> translations;
    for (const auto& option_row : options) {
        definition.enumeration->appendRow({new QStandardItem(option_row.first), new QStandardItem(option_row.second)});
        translations.insert(option_row.first, option_row.second);
    }
    if (!options.isEmpty())
        tectora.enumeration_translations.insert(number, translations);
    definition.tooltips = QStringLiteral("<p style='white-space:pre'>tooltip of ") + number;
    tectora.attributes_dict.insert(number, definition);
    tectora.attribute_model->appendRow({new QStandardItem(number), new QStandardItem(name),
                                        new QStandardItem(definition.datatype), new QStandardItem()});
    tectora.attribute_name_list.append(QRegularExpression::escape(name));
    tectora.conversions_dict.insert(name, QLatin1Char('@') + number + QLatin1Char('@'));
    return tectora.attributes_dict[number];
}

// The name look-up of the attribute definitions comes with their reader;
// tests that need it skip until it finds the hand-made definitions.
inline bool name_lookup_available(const TectoraDatas& tectora, const QString& name)
{
    return !tectora.formula_match_name(name).isEmpty();
}

using testsupport::copy_folder;

// A private home for the whole test case, with a message box that answers at once.
class Environment {
public:
    Environment()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        reset_program_folders();
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }
    ~Environment()
    {
        set_message_presenter({});
        m_home.reset();
        reset_program_folders();
    }
    const testsupport::TestHome& home() const { return *m_home; }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

}  // namespace formulatest
