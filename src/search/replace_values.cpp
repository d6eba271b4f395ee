// The search-and-replace window's value editors (one per attribute kind) and
// the replace run with its end message.
#include "search/replace.h"

#include "foundation/widgets/formatting.h"
#include "attributes/widget_calendar.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

void log_values(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("replace"), QStringLiteral("Replace"), where, text});
}

// Gives file-local code a tr() bound to the "Replace" translation context, so its strings are
// looked up under that name.
struct ReplaceTr {
    Q_DECLARE_TR_FUNCTIONS(Replace)
};

// The kinds edited in the line edit that have a look of their own. editor_kind_texts passes these
// on as they are, dates excepted, and shows anything else as plain text.
bool line_kind(const QString& kind)
{
    return kind == code_attr_str || kind == code_attr_formule_str || kind == code_attr_int
           || kind == code_attr_formule_int || kind == code_attr_dbl || kind == code_attr_formule_float
           || kind == code_attr_date;
}

// Kinds edited in the combo box. The first three accept typing; code_attr_combo_int is the locked
// one, and replace_by_manage gives it a lock icon and a validator tied to its entries.
bool list_kind(const QString& kind)
{
    return kind == code_attr_combo_str_edit || kind == code_attr_combo_int_edit || kind == code_attr_combo_float_edit
           || kind == code_attr_combo_int;
}

// Shared by the validator choice in replace_by_manage and by lineedit_float_formatting, so a field
// that accepts decimals is also the one that gets reformatted.
bool decimal_kind(const QString& kind)
{
    return kind == code_attr_dbl || kind == code_attr_formule_float;
}

// The unit list takes a typed unit it lacks, as the attributes panel does.
const QString number_unit = QStringLiteral("202");

}  // namespace

// ---------------------------------------------------------------------------
// Editors

void Replace::replace_by_manage(const QString& number)
{
    if (!tectora)
        return;
    // An unknown number leaves the current editor and editor_number as they were.
    const auto definition = tectora->attributes_dict.constFind(number);
    if (definition == tectora->attributes_dict.constEnd())
        return;
    // Kept for later calls: replace_by_combo_changed compares it with the unit list's number, and
    // lineedit_float_formatting looks up its kind.
    editor_number = number;
    const QString kind = definition->option;
    if (kind == code_attr_chk) {
        // Exactly one of the three editor widgets stays unhidden. replace_action and
        // library_changed rely on this, as they use isHidden() to find out which editor holds the
        // value.
        ui->lineedit_widget->hide();
        ui->combo_widget->hide();
        ui->checkbox_widget->show();
        replace_buttons_manage();
        return;
    }
    if (list_kind(kind)) {
        ui->lineedit_widget->hide();
        ui->checkbox_widget->hide();
        ui->combo_widget->show();
        const bool locked = kind == code_attr_combo_int;
        ui->combo_type->setIcon(get_icon(locked ? lock_icon : attribute_editable_icon));
        editor_kind_texts(kind);
        // This pointer is borrowed from the attribute's definition and may be null. Rows added to
        // the list later are therefore added to the definition's own list, not to a copy.
        QStandardItemModel* list = definition->enumeration.get();
        QValidator* validator = nullptr;
        if (kind == code_attr_combo_int_edit)
            validator = new ValidatorInt(QVariant(), QVariant(), ui->combo_value);
        else if (kind == code_attr_combo_float_edit)
            validator = new ValidatorDouble(QVariant(), QVariant(), ui->combo_value);
        else if (locked && list)
            validator = new ValidatorModel(list, col_enum_valeur, ui->combo_value);
        // Validators are children of the box, so without this delete one more would pile up at
        // each attribute change. The new one, or null for free text, is installed before the old
        // one goes, so the box never refers to a deleted validator.
        const QValidator* old_validator = ui->combo_value->validator();
        ui->combo_value->setValidator(validator);
        delete old_validator;
        // The model, completer and selection are rebuilt only when the list differs, so coming
        // back to the same list keeps the entry chosen before.
        if (list != combo_list) {
            // While this flag is up replace_by_combo_changed returns at once. Changing the model
            // and the current row makes the box emit signals, and handling them here would resolve
            // text against a half-installed list.
            m_combo_setting = true;
            ui->combo_value->setModel(list);
            ui->combo_value->setModelColumn(col_enum_valeur);
            replace_by_filter->setSourceModel(list);
            auto* completer = new QCompleter(replace_by_filter, ui->combo_value);
            completer->setCompletionColumn(col_enum_valeur);
            // In this mode the completer shows every row of its model, so any narrowing of the
            // suggestions has to come from the replace_by_filter proxy.
            completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            ui->combo_value->setCompleter(completer);
            combo_list = list;
            ui->combo_value->setCurrentIndex(list && list->rowCount() > 0 ? 0 : -1);
            m_combo_setting = false;
            // The change handler was muted during the swap, so the index label has to be brought
            // up to date by hand.
            replace_by_combo_set_index(ui->combo_value->currentIndex());
        }
        replace_buttons_manage();
        return;
    }
    ui->combo_widget->hide();
    ui->checkbox_widget->hide();
    ui->lineedit_widget->show();
    // Dates trade the formatting button for the calendar button; the two are never offered
    // together.
    const bool date = kind == code_attr_date;
    ui->calendar_bt->setVisible(date);
    ui->lineedit_format_bt->setVisible(!date);
    editor_kind_texts(kind);
    QValidator* validator = nullptr;
    if (kind == code_attr_int || kind == code_attr_formule_int)
        validator = new ValidatorInt(QVariant(), QVariant(), ui->lineedit_value);
    else if (decimal_kind(kind))
        validator = new ValidatorDouble(QVariant(), QVariant(), ui->lineedit_value);
    else if (date)
        validator = new ValidatorDate(ui->lineedit_value);
    // Same exchange as for the combo box: install first, then delete. A plain text kind installs
    // null, which lifts the limits left by an earlier number or date attribute.
    const QValidator* old_validator = ui->lineedit_value->validator();
    ui->lineedit_value->setValidator(validator);
    delete old_validator;
    replace_buttons_manage();
}

// Adapts the shown editor's type hint to the kind: a tooltip telling whether the list is editable,
// or the line edit's type look.
void Replace::editor_kind_texts(const QString& kind)
{
    if (list_kind(kind)) {
        ui->combo_type->setToolTip(kind == code_attr_combo_int ? ReplaceTr::tr("Cette liste déroulante n'est pas éditable")
                                                               : ReplaceTr::tr("Cette liste déroulante est éditable"));
        return;
    }
    // A date shows as text; a kind outside the known ones is plain text too.
    set_appearence_type(ui->lineedit_type, line_kind(kind) && kind != code_attr_date ? kind : code_attr_str);
}

// Sorts the typed text into one of three members and returns which: 0 for str_save, 1 for
// int_save, 2 for float_save. " 12 " gives 1 with 12, "1.5" gives 2, and "1,5" gives 0 with the
// text unchanged. Empty text also returns 0 but leaves str_save untouched, so a caller can't take
// str_save as fresh on 0 alone.
int Replace::replace_by_save()
{
    const QString text = ui->lineedit_value->text();
    if (text.isEmpty())
        return 0;
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (whole.match(text).hasMatch()) {
        bool ok = false;
        const qint64 number = text.trimmed().toLongLong(&ok);
        // A whole number too large for 64 bits fails here and goes on to the decimal test:
        // "99999999999999999999" ends up as a double with return value 2.
        if (ok) {
            int_save = number;
            return 1;
        }
    }
    // A point is the only decimal mark here (a comma is no group separator
    // either); infinities and NaN are no values.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    bool ok = false;
    const double number = decimal.match(text.trimmed()).hasMatch() ? QLocale::c().toDouble(text.trimmed(), &ok) : 0.0;
    // Matching the pattern is not enough: "1e400" has the right form but exceeds a double's range,
    // so it is kept as text.
    if (ok && std::isfinite(number)) {
        float_save = number;
        return 2;
    }
    str_save = text;
    return 0;
}

void Replace::replace_by_lineedit_changed()
{
    replace_buttons_manage();
}

void Replace::formatting_show()
{
    formatting_widget->formatting_show(ui->lineedit_format_bt, ui->value_search->text(), ui->lineedit_value->text(),
                                       false, true);
}

void Replace::lineedit_formatting_changed(const QString& text)
{
    ui->lineedit_value->setText(text);
}

// Rewrites the field in the number format of the current Tectora version. It acts only when the
// edited attribute is decimal and the line edit is the editor in use, so text and whole numbers
// are not touched.
void Replace::lineedit_float_formatting()
{
    if (!tectora || !decimal_kind(attribute_kind(editor_number)) || ui->lineedit_widget->isHidden())
        return;
    ui->lineedit_value->setText(format_float_value(ui->lineedit_value->text(), tectora->version_tectora_current));
}

void Replace::calendar_show()
{
    move_widget_ss_bouton(ui->calendar_bt, calendar_widget, true);
    calendar_widget->calendar_loading(ui->lineedit_value->text());
}

// Settles the combo box on a real entry. The text is resolved to a row (blank entry, exact match,
// new unit, or snap back), a leftover invalid row is dropped, then selection, text and index label
// are set together. replace_action calls it before reading the value, so it must also work when no
// signal triggered it.
void Replace::replace_by_combo_changed()
{
    QStandardItemModel* list = combo_list;
    // The flag stops the handler from re-entering itself through the model and selection changes
    // it makes below.
    if (m_combo_setting || ui->combo_widget->isHidden())
        return;
    if (!list || list->rowCount() == 0) {
        // An empty option list has no index to offer.
        ui->combo_index->setText(QStringLiteral("-1"));
        return;
    }
    // With the popup open the choice is not final yet, so nothing is resolved.
    if (ui->combo_value->view()->isVisible())
        return;
    auto entry_text = [list](int row) {
        // A row without a value cell reads as empty text and so counts as a blank entry.
        const QStandardItem* cell = list->item(row, col_enum_valeur);
        return cell ? cell->text() : QString();
    };
    const QString text = ui->combo_value->currentText();
    int found = -1;
    // Text made only of spaces counts as blank. It selects the first blank entry; if there is
    // none, found stays -1 and the selection is cleared.
    if (text.trimmed().isEmpty()) {
        for (int row = 0; row < list->rowCount() && found < 0; ++row) {
            if (entry_text(row).isEmpty())
                found = row;
        }
    } else {
        for (int row = 0; row < list->rowCount() && found < 0; ++row) {
            // The exact match is tried before the one that ignores case, so entries differing only
            // in case stay distinct. With duplicates the first row wins.
            if (entry_text(row) == text)
                found = row;
        }
        if (found < 0 && editor_number == number_unit) {
            // A new unit takes the largest index plus one.
            qint64 largest = -1;
            for (int row = 0; row < list->rowCount(); ++row) {
                bool ok = false;
                const QStandardItem* index = list->item(row, col_enum_index);
                const qint64 value = index ? index->text().toLongLong(&ok) : 0;
                // Indexes that are not numbers are skipped. Indexes 0, 1 and 5 give the new unit
                // 6; a list without a single numeric index gives 0, since the search starts from
                // -1.
                if (ok)
                    largest = std::max(largest, value);
            }
            m_combo_setting = true;
            // The cells land in columns 0 and 1, index then text, and col_enum_index and
            // col_enum_valeur must agree with that order. The unit enters the attribute's list
            // now, even if no replacement follows.
            list->appendRow(QList<QStandardItem*>{new QStandardItem(QString::number(largest + 1)), new QStandardItem(text)});
            m_combo_setting = false;
            found = list->rowCount() - 1;
        } else if (found < 0) {
            // Other lists never take a typed text: it snaps back to an entry
            // of that text in another case, else to the entry chosen before.
            for (int row = 0; row < list->rowCount() && found < 0; ++row) {
                if (entry_text(row).compare(text, Qt::CaseInsensitive) == 0)
                    found = row;
            }
            if (found < 0)
                found = ui->combo_value->currentIndex();
        }
    }
    // The invalid row is recognised by its displayed text, so this translation must be the same
    // one the row was created with.
    const QString invalid = QCoreApplication::translate("Creation", "Index non valide !");
    for (int row = list->rowCount() - 1; row >= 0; --row) {
        // The row is spared when it is the chosen entry. At most one is removed per call, the last
        // in the list.
        if (row != found && entry_text(row) == invalid) {
            m_combo_setting = true;
            list->removeRow(row);
            m_combo_setting = false;
            // Removing a row above the chosen one shifts it up: with found at 3 and the invalid
            // row at 1, the entry is then at 2.
            if (row < found)
                --found;
            break;
        }
    }
    m_combo_setting = true;
    ui->combo_value->setCurrentIndex(found);
    if (found < 0)
        ui->combo_value->setEditText(QString());
    else
        ui->combo_value->setEditText(entry_text(found));
    m_combo_setting = false;
    replace_by_combo_set_index(found);
    replace_buttons_manage();
}

// Shows the index of a row, or "-1" when there is no list, no row or no index cell. replace_action
// uses the same "-1" for values that come from no list.
void Replace::replace_by_combo_set_index(int row)
{
    const QStandardItem* index = combo_list && row >= 0 ? combo_list->item(row, col_enum_index) : nullptr;
    ui->combo_index->setText(index ? index->text() : QStringLiteral("-1"));
}

void Replace::library_show()
{
    if (parts.library_show)
        parts.library_show(this);
}

void Replace::library_changed(const QString& number, const QString& value)
{
    // This must come first: the branches below fill whichever editor is shown once the attribute
    // has changed.
    attribute_changed(number);
    if (!ui->checkbox_widget->isHidden()) {
        ui->checkbox_value->setChecked(value == QLatin1String("1"));
    } else if (!ui->lineedit_widget->isHidden()) {
        ui->lineedit_value->setText(value);
    } else if (!ui->combo_widget->isHidden() && combo_list) {
        for (int row = 0; row < combo_list->rowCount(); ++row) {
            const QStandardItem* cell = combo_list->item(row, col_enum_valeur);
            // A value that matches no entry leaves the current selection alone.
            if (cell && cell->text() == value) {
                ui->combo_value->setCurrentIndex(row);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The run

void Replace::replace_selected()
{
    if (results_model->rowCount() == 0)
        return;
    // These indexes come from the view's selection, and replace_action uses their row numbers
    // directly on results_model. The view must therefore show that model without a sorting or
    // filtering proxy between them.
    const QModelIndexList rows = ui->results_view->selectionModel()->selectedRows(col_path);
    if (rows.isEmpty())
        return;
    replace_action(rows);
}

void Replace::replace_all()
{
    const int count = results_model->rowCount();
    if (count == 0)
        return;
    // A single result is replaced without asking. For more, Cancel is the default button, so a
    // stray Enter changes nothing.
    if (count > 1) {
        MessageOptions options;
        options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
        options.defaut_bouton = MessageButton::Cancel;
        options.icone_avertissement = true;
        if (afficher_message(windowTitle(), ReplaceTr::tr("Voulez - vous vraiment remplacer tous les éléments?"), options)
            != MessageButton::Ok)
            return;
    }
    QList<QModelIndex> rows;
    for (int row = 0; row < count; ++row)
        rows.append(results_model->index(row, col_path));
    replace_action(rows);
}

// Reads the new value from the shown editor, hands the chosen elements to the catalog in one run,
// reports the outcome and takes the handled rows off the results.
void Replace::replace_action(const QList<QModelIndex>& rows)
{
    const QString number = get_combo_current_number();
    const QString searched = ui->value_search->text();
    if (!catalog || number.isEmpty())
        return;
    QString value_new;
    QString index_new = QStringLiteral("-1");
    if (!ui->checkbox_widget->isHidden()) {
        value_new = ui->checkbox_value->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else if (!ui->lineedit_widget->isHidden()) {
        value_new = ui->lineedit_value->text();
    } else if (!ui->combo_widget->isHidden()) {
        // What was typed is taken (or snapped back) before it is written.
        replace_by_combo_changed();
        value_new = ui->combo_value->currentText();
        // With an empty or missing list the text goes out as it is, with index "-1". With a filled
        // list the value must be an entry, otherwise the run stops here.
        if (combo_list && combo_list->rowCount() > 0) {
            if (ui->combo_value->currentIndex() < 0) {
                log_values(QStringLiteral("replace_action"), QStringLiteral("the text is no entry of the list"));
                return;
            }
            index_new = ui->combo_index->text();
        }
    } else {
        return;
    }
    // Equal texts would change nothing, and an empty new value is refused, so this run can't be
    // used to clear an attribute.
    if (value_new == searched || value_new.isEmpty() || searched.isEmpty())
        return;

    // Persistent indexes follow their element when rows move in the catalog model, which a plain
    // QModelIndex does not. Paths are collected in the same order, so position i means the same
    // result in elements, paths and outcomes.
    QList<QPersistentModelIndex> elements;
    QStringList paths;
    for (const QModelIndex& row : rows) {
        const QModelIndex path = results_model->index(row.row(), col_path);
        elements.append(path.data(user_replace_element).value<QPersistentModelIndex>());
        paths.append(path.data().toString());
    }
    const QList<ReplaceOutcome> outcomes = catalog->replace_run(elements, number, searched, value_new, index_new);
    QStringList success;
    QStringList failure;
    for (int i = 0; i < paths.size(); ++i) {
        // If the catalog returns fewer outcomes than elements, the remaining ones read as missing
        // and are listed as failures.
        const ReplaceOutcome outcome = outcomes.value(i, ReplaceOutcome::missing);
        if (outcome == ReplaceOutcome::done)
            success.append(paths.at(i));
        else if (outcome == ReplaceOutcome::code_used)
            failure.append(paths.at(i) + QStringLiteral(" : ")
                           + ReplaceTr::tr("Ce titre est déjà utilisé."));
        else
            failure.append(paths.at(i));
    }
    show_end_message(success, failure);

    // Handled rows leave the results whether they succeeded or failed; the end message is where
    // failures are named.
    if (rows.size() >= results_model->rowCount()) {
        results_clear();
        return;
    }
    QList<int> row_numbers;
    for (const QModelIndex& row : rows)
        row_numbers.append(row.row());
    // Removal runs from the bottom up because each removed row shifts those below it: rows 2, 5
    // and 7 go as 7, 5, 2. Sorting also puts duplicates side by side, as std::unique needs.
    std::sort(row_numbers.begin(), row_numbers.end(), std::greater<int>());
    row_numbers.erase(std::unique(row_numbers.begin(), row_numbers.end()), row_numbers.end());
    for (int row : qAsConst(row_numbers))
        results_model->removeRow(row);
    replace_buttons_manage();
}

// A single failure turns the whole message into an error, and its details then list the successes
// too, so the user can see what was already changed.
void Replace::show_end_message(const QStringList& success, const QStringList& failure)
{
    MessageOptions options;
    options.type_bouton = MessageButton::Ok;
    if (failure.isEmpty()) {
        options.icone_valide = true;
        options.details = success;
        afficher_message(windowTitle(),
                         ReplaceTr::tr("La valeur") + QLatin1Char(' ') + ReplaceTr::tr("a correctement été remplacé par"),
                         options);
        return;
    }
    options.icone_critique = true;
    options.details = ReplaceTr::tr("Réussite") + QStringLiteral(" : \n") + success.join(QStringLiteral("\n - "))
                      + QStringLiteral("\n\n") + ReplaceTr::tr("Echec") + QStringLiteral(" : \n")
                      + failure.join(QStringLiteral("\n - "));
    afficher_message(windowTitle(),
                     ReplaceTr::tr("Une ou des erreurs ont été détectées") + QStringLiteral("! \n")
                         + ReplaceTr::tr("Afficher les détails pour plus d'informations"),
                     options);
}
