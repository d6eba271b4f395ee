/*
 * Lets the user build a finishing formula from a type, a favourite attribute and a set of layers,
 * and emits its text. The constructor restores the last choices from the formula settings, but the
 * attribute list stays empty until show_finish loads it, so the window is to be opened through
 * that method. Layer clicks pass through finishing_layer_click, which decides the state of the
 * whole set. Saving emits the formula and closes; closeEvent then stores the choices, as it does
 * when the window is closed without saving.
 */
#include "formula/finishing.h"

#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "ui_finishing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>

using json = nlohmann::ordered_json;

namespace {

// Columns of finishing_model; the combo box shows the name, while the number identifies the
// attribute.
constexpr int col_finishing_name = 0;
constexpr int col_finishing_number = 1;

// The program's button look shows no checked state: the layer buttons need one.
const QString layer_checked_style = QStringLiteral(
    "QPushButton:checked{border: 1px solid #416596; font-weight: bold;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #BAD0E7);}"
    "QPushButton:checked:disabled{border: 1px solid #8f8f91; background-color: #D5D5D5;}");


// Set after the button texts, since a new text replaces a button's shortcut.
void bottom_shortcuts(QAbstractButton* ok, QAbstractButton* quit)
{
    ok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace

Finishing::Finishing(TectoraDatas* tectora_datas, QWidget* parent)
    : QWidget(parent, Qt::Window), tectora(tectora_datas), ui(new Ui_Finishing)
{
    ui->setupUi(this);
    bottom_shortcuts(ui->ok, ui->quit);
    setWindowIcon(get_icon(tqe_icon));
    apply_dialog_look(this, ui->fond, layer_checked_style);
    finishing_types_fill();
    get_look_combobox(ui->finishing);
    connect(ui->help, &QPushButton::clicked, this, &Finishing::finishing_help_show);

    finishing_model = new QStandardItemModel(0, 2, this);
    finishing_filter = new NumericSortProxyModel(col_finishing_number, this);
    finishing_filter->setSourceModel(finishing_model);
    finishing_filter->setSortLocaleAware(true);
    {
        const QSignalBlocker blocker(ui->attribute);
        ui->attribute->setModel(finishing_filter);
        ui->attribute->setModelColumn(col_finishing_name);
        ui->attribute->setCurrentIndex(-1);
    }

    const json datas = settings_read(formula_setting_file);
    const auto type = datas.find("finishing_select");
    // A missing or non-integer value selects type 0, whereas an integer out of range, including a
    // stored -1, leaves no type selected.
    const int type_index = type != datas.end() && type->is_number_integer() ? type->get<int>() : 0;
    {
        const QSignalBlocker blocker(ui->finishing);
        ui->finishing->setCurrentIndex(type_index >= 0 && type_index < finishing_type_count ? type_index : -1);
    }
    // Called by hand, since the index was set with signals blocked and before the connection
    // below; without it the layer buttons would not match the restored type.
    finishing_type_changed();
    const auto attribute = datas.find("finishing_attribute_select");
    // Only remembered here; show_finish selects it once the list is loaded.
    attribute_number =
        attribute != datas.end() && attribute->is_string() ? attribute->get<QString>() : QStringLiteral("209");
    const auto layers = datas.find("finishing_layer_select");
    set_layer_states(finishing_layers_from_stored(layers != datas.end() ? *layers : json::array({"0"})));

    connect(ui->finishing, qOverload<int>(&QComboBox::currentIndexChanged), this, &Finishing::finishing_type_changed);
    get_look_combobox(ui->attribute);
    connect(ui->attribute_add, &QPushButton::clicked, this, &Finishing::finishing_attribute_show);
    // clicked comes from the user and not from setChecked, so the states set by layer_clicked do
    // not start another round.
    for (int n = 1; n <= 10; ++n)
        connect(layer_button(n), &QAbstractButton::clicked, this, [this, n]() { layer_clicked(n); });
    connect(ui->layer_upper, &QAbstractButton::clicked, this, [this]() { layer_clicked(layer_button_upper); });
    connect(ui->layer_all, &QAbstractButton::clicked, this, [this]() { layer_clicked(layer_button_all); });
    connect(ui->ok, &QPushButton::clicked, this, &Finishing::finishing_save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

Finishing::~Finishing()
{
    // The form object is no QObject, so Qt's parent ownership does not free it; the widgets it
    // points to belong to the window.
    delete ui;
}

void Finishing::finishing_types_fill()
{
    const QSignalBlocker blocker(ui->finishing);
    // clear() loses the selection and the first item added to an empty combo box becomes current,
    // so the index is kept and put back. On the first fill it is -1, which leaves nothing
    // selected.
    const int current = ui->finishing->currentIndex();
    ui->finishing->clear();
    for (int type = 0; type < finishing_type_count; ++type)
        ui->finishing->addItem(get_icon(finishing_type_icon(type)),
                               QCoreApplication::translate("Finishing", finishing_type_label(type)));
    ui->finishing->setCurrentIndex(current);
}

void Finishing::langue_change_action()
{
    ui->retranslateUi(this);
    bottom_shortcuts(ui->ok, ui->quit);
    // Items are renamed in place, so the selected type stays and no change of index is signalled.
    for (int type = 0; type < finishing_type_count; ++type)
        ui->finishing->setItemText(type, QCoreApplication::translate("Finishing", finishing_type_label(type)));
}

// Maps a layer number or one of the two special constants to its button: 1 gives layer_01, 10
// gives layer_10. Any other value gives null.
QAbstractButton* Finishing::layer_button(int button) const
{
    QAbstractButton* const numbers[] = {ui->layer_01, ui->layer_02, ui->layer_03, ui->layer_04, ui->layer_05,
                                        ui->layer_06, ui->layer_07, ui->layer_08, ui->layer_09, ui->layer_10};
    if (button >= 1 && button <= 10)
        return numbers[button - 1];
    if (button == layer_button_upper)
        return ui->layer_upper;
    if (button == layer_button_all)
        return ui->layer_all;
    return nullptr;
}

FinishingLayers Finishing::layer_states() const
{
    FinishingLayers layers;
    for (int n = 1; n <= 10; ++n)
        layers.numbers[n - 1] = layer_button(n)->isChecked();
    layers.upper = ui->layer_upper->isChecked();
    layers.all = ui->layer_all->isChecked();
    return layers;
}

// Signals are blocked button by button, so that setting a whole state sends out no toggled signals
// for the steps in between.
void Finishing::set_layer_states(const FinishingLayers& layers)
{
    for (int n = 1; n <= 10; ++n) {
        const QSignalBlocker blocker(layer_button(n));
        layer_button(n)->setChecked(layers.numbers[n - 1]);
    }
    const QSignalBlocker upper(ui->layer_upper);
    ui->layer_upper->setChecked(layers.upper);
    const QSignalBlocker all(ui->layer_all);
    ui->layer_all->setChecked(layers.all);
}

void Finishing::layer_clicked(int button)
{
    // The button has toggled itself: the click starts from the state before it.
    if (QAbstractButton* clicked = layer_button(button)) {
        const QSignalBlocker blocker(clicked);
        clicked->setChecked(!clicked->isChecked());
    }
    // The result covers all twelve buttons, since one click may change others too; that is why the
    // full state is read and written back.
    set_layer_states(finishing_layer_click(layer_states(), button));
}

void Finishing::finishing_type_changed()
{
    const bool layered = !no_layer_list.contains(ui->finishing->currentIndex());
    // The range takes in -1 and 0 besides the numbered layers, so layer_button_upper and
    // layer_button_all must have these two values: the pointer is used without a null check.
    // Disabling leaves the checked states as they are.
    for (int button = -1; button <= 10; ++button)
        layer_button(button)->setEnabled(layered);
}

// Rebuilds the list from the host's favourites and selects the given number. Without a host the
// favourites are empty, so the loop never reaches the tectora pointer. Repeated favourites, and
// those with no definition or no name, are left out.
void Finishing::finishing_load_model(const QString& number)
{
    const QSignalBlocker blocker(ui->attribute);
    finishing_model->removeRows(0, finishing_model->rowCount());
    QSet<QString> taken;
    const QStringList favourites = tectora ? tectora->formula_favorite_list : QStringList();
    for (const QString& favourite : favourites) {
        if (taken.contains(favourite))
            continue;
        const auto definition = tectora->attributes_dict.constFind(favourite);
        if (definition == tectora->attributes_dict.constEnd() || definition->name.isEmpty())
            continue;
        taken.insert(favourite);
        auto* name = new QStandardItem(get_icon(attribute_icon), definition->name);
        // Each cell carries the other's text as its tooltip; the search below finds an attribute
        // by this one.
        name->setToolTip(favourite);
        auto* number_item = new QStandardItem(favourite);
        number_item->setToolTip(definition->name);
        bool ok = false;
        const int value = favourite.toInt(&ok);
        // Stored only when the whole text is an integer, because toInt returns 0 on failure and
        // that would pass for a real number.
        if (ok)
            number_item->setData(value, user_data_type);
        finishing_model->appendRow({name, number_item});
    }
    // Sorted before the search, because the row found is a row of the sorted proxy, which is what
    // the combo box indexes.
    finishing_filter->sort(col_finishing_name, Qt::AscendingOrder);

    // Stays -1 when the number is empty or not among the favourites, so no attribute is selected.
    int current = -1;
    if (!number.isEmpty()) {
        for (int r = 0; r < finishing_filter->rowCount(); ++r) {
            if (finishing_filter->index(r, col_finishing_name).data(Qt::ToolTipRole).toString() == number) {
                current = r;
                break;
            }
        }
    }
    ui->attribute->setCurrentIndex(current);
}

void Finishing::finishing_attribute_added(const QString& number)
{
    finishing_load_model(number);
}

QString Finishing::attribute_current_number() const
{
    // The combo box's row belongs to the sorted proxy, so the number is read from there and not
    // from finishing_model, whose rows keep the favourites' order.
    const int row = ui->attribute->currentIndex();
    if (row < 0 || row >= finishing_filter->rowCount())
        return QString();
    return finishing_filter->index(row, col_finishing_number).data().toString();
}

void Finishing::show_finish()
{
    // Reloaded at each opening, so changes to the favourites since the last one show up.
    finishing_load_model(attribute_number);
    adjustSize();
    show();
}

void Finishing::finishing_save()
{
    const QString text = finishing_call_text(ui->finishing->currentIndex(), attribute_current_number(), layer_states());
    // An empty text means there is no formula to add: nothing is emitted and the window stays
    // open.
    if (text.isEmpty())
        return;
    Q_EMIT finishing_formula_add(text);
    close();
}

void Finishing::finishing_help_show()
{
    afficher_message(windowTitle(),
                     tr("Remarques sur le second-œuvre") + QLatin1Char('\n') +
                         tr("En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de "
                            "manière alphanumérique (caractère séparateur '/')"));
}

// Only asks for a pick; the list changes when finishing_attribute_added is called with a number.
void Finishing::finishing_attribute_show()
{
    Q_EMIT attribute_pick_requested(QStringLiteral("Finishing"));
}

void Finishing::closeEvent(QCloseEvent* event)
{
    // Read afresh and then changed, so that the other settings in the same file survive the save.
    json datas = settings_read(formula_setting_file);
    datas["finishing_select"] = ui->finishing->currentIndex();
    const QString number = attribute_current_number();
    // With no attribute selected, the earlier number is kept both in the file and in memory, so an
    // opening with an empty list does not erase the choice.
    if (!number.isEmpty()) {
        datas["finishing_attribute_select"] = number;
        attribute_number = number;
    }
    // Stored for every type, also while the buttons are disabled.
    datas["finishing_layer_select"] = finishing_layers_to_stored(layer_states());
    settings_save(formula_setting_file, datas);
    QWidget::closeEvent(event);
}

void Finishing::keyPressEvent(QKeyEvent* event)
{
    // Goes through close(), so the choices are stored just as with the quit button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
