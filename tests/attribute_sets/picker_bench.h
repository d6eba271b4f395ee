#pragma once
// A host-data object with hand-made attributes in a few groups and the
// default favourites, in a private home with its settings files, and the
// messages shown, for the attribute picker's tests.
#include "attribute_sets/attributes_widget.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "support/test_env.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>

namespace pickertest {

// Group masks: bit 1 quantities, bit 2 general, bit 4 plan index, bit 6
// DIN 277, bit 7 layer, bit 14 plan.
inline constexpr const char* general = "4";
inline constexpr const char* quantities = "2";
inline constexpr const char* layer = "128";
inline constexpr const char* din = "64";
inline constexpr const char* plan = "16384";
inline constexpr const char* plan_index = "16";

struct Definition {
    const char* number;
    const char* name;
    const char* mask;
};

inline const Definition definitions[] = {
    {"12", "Mur béton", general},        {"83", "Code", general},
    {"96", "Code composant", general},   {"99", "Quantité formule", quantities},
    {"110", "Prix", general},            {"111", "Remplissage motif", layer},
    {"118", "Type remplissage", layer},  {"120", "Unité", general},
    {"141", "Calque", layer},            {"202", "Unité composant", general},
    {"209", "Corps d'état", general},    {"220", "Longueur", quantities},
    {"221", "Hauteur", quantities},      {"222", "Épaisseur", quantities},
    {"223", "Volume", quantities},       {"229", "Surface", quantities},
    {"231", "Pièce", din},               {"232", "Type de pièce", din},
    {"233", "Revêtement sol", din},      {"235", "Usage", din},
    {"252", "Couleur remplissage", layer}, {"264", "Facteur", din},
    {"266", "Facteur surface", din},     {"267", "Quantité composant", general},
    {"312", "Longueur de plan", plan},   {"335", "Mur extérieur", general},
    {"336", "Style de surface", layer},  {"345", "Type de ligne", layer},
    {"346", "Plume", layer},             {"347", "Couleur", layer},
    {"349", "Depuis calque", layer},     {"505", "MURET hauteur", general},
    {"506", "Hauteur mur", general},     {"684", "Type IFC", general},
    {"1200", "Index", plan_index},       {"1201", "Index date", plan_index},
};

// Registers a definition's row as the definition reader does: the number
// with its integer, the name, the data type and the group text.
inline void define(TectoraDatas& tectora, const Definition& definition)
{
    const QString number = QString::fromLatin1(definition.number);
    auto* number_item = new QStandardItem(number);
    number_item->setData(number.toInt(), user_data_type);
    tectora.attribute_model->appendRow(
        {number_item, new QStandardItem(QString::fromUtf8(definition.name)), new QStandardItem(QStringLiteral("R")),
         new QStandardItem(tectora.get_group_by_number(QString::fromLatin1(definition.mask), number))});
    AttributeDatas datas;
    datas.number = number;
    datas.name = QString::fromUtf8(definition.name);
    tectora.attributes_dict.insert(number, datas);
}

// One home, one host-data object, the messages shown and, on demand, the picker.
struct PickerHost {
    std::unique_ptr<testsupport::ProgramHome> home;
    std::unique_ptr<TectoraDatas> tectora;
    std::unique_ptr<AttributesWidget> picker;
    struct Shown {
        QString title;
        QString message;
        MessageOptions options;
    };
    QList<Shown> messages;

    explicit PickerHost(const nlohmann::ordered_json& attribute_setting = nullptr)
    {
        home = std::make_unique<testsupport::ProgramHome>();
        if (!attribute_setting.is_null())
            settings_save(attribute_setting_file, attribute_setting);
        set_message_presenter([this](const QString& title, const QString& message, const MessageOptions& options,
                                     bool*) {
            messages.append({title, message, options});
            return MessageButton::Ok;
        });
        tectora = std::make_unique<TectoraDatas>("FR");
        tectora->tectora_group_loading();
        tectora->favorite_loading();
        for (const Definition& definition : definitions)
            define(*tectora, definition);
    }
    ~PickerHost()
    {
        picker.reset();
        set_message_presenter({});
        tectora.reset();
        home.reset();
    }

    AttributesWidget* make_picker()
    {
        picker = std::make_unique<AttributesWidget>(tectora.get());
        return picker.get();
    }

    // The group text of a number's row in the host's attribute list.
    QString group_text(const QString& number) const
    {
        const QList<QStandardItem*> found =
            tectora->attribute_model->findItems(number, Qt::MatchExactly, col_attr_number);
        return found.isEmpty() ? QString() : tectora->attribute_model->item(found.first()->row(), col_attr_group)->text();
    }
};

}  // namespace pickertest
