#pragma once
// One material in the attributes panel, shown and active, for the value
// editors: typing goes through the real fields, leaving a field gives the
// focus to the panel, messages are recorded, and the undo entries read back.
#include "panel_bench.h"

#include "foundation/tools_message.h"

#include <QApplication>
#include <QtTest>

namespace attributestest {

struct EditorBench : PanelBench {
    Material* material = nullptr;
    Folder* folder = nullptr;
    QStringList messages;
    // A widget that takes the focus while a message shows, as a modal box would.
    QWidget* message_steals_focus = nullptr;

    EditorBench()
    {
        folder = catalogtest::add_folder(root(), "Murs");
        material = catalogtest::add_material(folder, "MUR-01", "Mur béton");
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions&, bool*) {
            messages.append(message);
            if (message_steals_focus)
                message_steals_focus->setFocus();
            return MessageButton::Ok;
        });
    }
    // Rows destroyed with the bench may still end an editing: their messages
    // go nowhere rather than to a modal box.
    ~EditorBench()
    {
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }

    // The value cell of a new attribute row of the material.
    QStandardItem* add(const QString& number, const QString& value, const QString& index = QStringLiteral("-1"))
    {
        const QList<QStandardItem*> cells = catalogtest::attribute_row(number, value, index);
        material->appendRow(cells);
        return cells.first();
    }
    QStandardItem* cell(const QString& number, int column) const
    {
        return material->child(material->get_row_attribute_by_number(number), column);
    }

    // Shows the element's rows in an active panel.
    void open(QStandardItem* element = nullptr)
    {
        show({element ? element : material});
        panel.resize(900, 700);
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
    }

    // The editor of a number's row (not the code row).
    template <class Editor>
    Editor* row(const QString& number) const
    {
        for (int i = 0; i < panel.count(); ++i) {
            if (panel.item(i)->data(user_data_number).toString() == number
                && panel.item(i)->data(user_data_type).toString() != type_code)
                return qobject_cast<Editor*>(editor(i));
        }
        return nullptr;
    }

    // Gives the focus to the field, types, then leaves the field.
    void type_into(QWidget* field, const QString& text, bool replace = true)
    {
        field->setFocus();
        QVERIFY(field->hasFocus());
        if (replace)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (replace && text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        leave();
    }
    // A click elsewhere closes an open completion list first.
    void leave()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        panel.setFocus();
        QCoreApplication::processEvents();
    }

    // The names of the undo entries, oldest first, and the newest one's tooltip.
    QStringList records() const
    {
        QStringList names;
        for (int id : catalog.undo_list.action_get_list())
            names.append(catalog.undo_list.action_dict.value(id)->action_name);
        return names;
    }
    QString last_tooltip() const
    {
        const QList<int> ids = catalog.undo_list.action_get_list();
        return ids.isEmpty() ? QString() : catalog.undo_list.action_dict.value(ids.last())->action_tooltips;
    }
    bool undo_last()
    {
        const QList<int> ids = catalog.undo_list.action_get_list();
        return !ids.isEmpty() && catalog.history_pressed(ids.last(), true);
    }
};

}  // namespace attributestest
