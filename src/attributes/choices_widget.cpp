/*
 * Runs a fixed-size modal dialog that lists the keys of a table and reports one of them with its
 * list. choice_show fills the view, selects the first row and blocks in exec until the dialog
 * closes. The answer travels through the signal save_modif_choice, not a return value, so a
 * receiver has to be connected before choice_show is called. Confirming goes through choices_save,
 * while closing and rejecting go through answer_empty; both share save_ok, which records that an
 * answer was sent and is reset at each opening.
 */
#include "attributes/choices_widget.h"

#include "foundation/widgets/bounded_text_delegate.h"
#include "foundation/widgets/tools_look.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

ChoicesWidget::ChoicesWidget(QWidget* tqe_window) : QDialog(tqe_window), tqe(tqe_window)
{
    setObjectName(QStringLiteral("Choices"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(500, 225);
    setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    setWindowTitle(application_title);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0, 0);
    grid->setVerticalSpacing(15);
    // The side margins are zero, so 6-pixel spacers in columns 0 and 2 hold the table off the
    // edges, while the button bar spans the three columns and reaches both edges.
    grid->addItem(new QSpacerItem(6, 6, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("search_in_widget"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    title = new QLabel(QStringLiteral("Title"), content);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(qstandarditem_font(true));
    column->addWidget(title);
    choices_table = new QTableView(content);
    choices_table->setObjectName(QStringLiteral("choices_table"));
    choices_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    choices_table->setAlternatingRowColors(true);
    choices_table->setSelectionMode(QAbstractItemView::SingleSelection);
    choices_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    choices_table->horizontalHeader()->setVisible(false);
    choices_table->verticalHeader()->setVisible(false);
    choices_table->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(choices_table);
    grid->addWidget(content, 0, 1);
    grid->addItem(new QSpacerItem(6, 6, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("fond"));
    bar->setFixedHeight(38);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    ok = new QPushButton(bar);
    ok->setObjectName(QStringLiteral("ok"));
    quit = new QPushButton(bar);
    quit->setObjectName(QStringLiteral("quit"));
    for (QPushButton* button : {ok, quit}) {
        button->setMinimumSize(120, 24);
        button->setFixedHeight(24);
        changer_police(button, 9);
        row->addWidget(button);
    }
    row->addItem(new QSpacerItem(15, 6, QSizePolicy::Fixed, QSizePolicy::Minimum));
    grid->addWidget(bar, 1, 0, 1, 3);
    apply_dialog_look(this, bar, QStringLiteral("QPushButton{padding-left: 10px; padding-right: 10px;}"));
    retranslate();

    choices_model = new QStandardItemModel(this);
    choices_table->setModel(choices_model);
    changer_selection_apparence(choices_table);
    bound_view_texts(choices_table);

    connect(choices_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The row double-clicked is the one chosen.
        if (index.isValid())
            choices_table->selectRow(index.row());
        choices_save();
    });
    connect(ok, &QPushButton::clicked, this, &ChoicesWidget::choices_save);
    connect(quit, &QPushButton::clicked, this, &ChoicesWidget::close);
}

void ChoicesWidget::retranslate()
{
    ok->setText(QCoreApplication::translate("Choices", "Valider"));
    // Set after the text, because setText on a button replaces its shortcut; in the other order
    // each retranslation would drop Ctrl+S.
    ok->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    quit->setText(QCoreApplication::translate("Choices", "Annuler"));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

void ChoicesWidget::choice_show(const OrderedTable<QStringList>& dict, const QString& title_text)
{
    // An earlier opening leaves this true; without the reset, closing without a choice would send
    // no answer.
    save_ok = false;
    choice_dict = dict;
    title->setText(title_text);

    choices_model->clear();
    // One row per choice.
    for (const auto& entry : dict)
        choices_model->appendRow(new QStandardItem(entry.first));
    // Preselecting the first row lets the user confirm at once. An empty table has no selection,
    // so confirming then ends in the empty answer.
    if (choices_model->rowCount() > 0) {
        const QModelIndex first = choices_model->index(0, 0);
        choices_table->setCurrentIndex(first);
        choices_table->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    ok->setFocus();
    move_window_tool(tqe ? tqe : parentWidget(), this);
    exec();
}

void ChoicesWidget::choices_save()
{
    const QModelIndexList rows = choices_table->selectionModel()->selectedRows();
    if (rows.size() == 1 && rows.first().isValid()) {
        const QString key = rows.first().data().toString();
        if (choice_dict.contains(key)) {
            // Set before the signal goes out, so that a receiver that closes the dialog cannot
            // cause a second, empty answer.
            save_ok = true;
            emit save_modif_choice(key, choice_dict.value(key));
        }
    }
    // Reached with or without a valid selection. With keys A and B and row B selected, B and its
    // list have been sent and closing adds nothing; with no row selected, closing sends the empty
    // answer.
    close();
}

void ChoicesWidget::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
    // A plain Escape was already rejected by the base class, so this second close finds save_ok
    // set and sends nothing more.
    if (event->key() == Qt::Key_Escape)
        close();
}

void ChoicesWidget::answer_empty()
{
    if (!save_ok) {
        // Exactly one answer per opening.
        save_ok = true;
        emit save_modif_choice(QString(), QStringList());
    }
}

void ChoicesWidget::closeEvent(QCloseEvent* event)
{
    // The base handler rejects a dialog that is still visible, which runs done and answer_empty
    // again; save_ok makes that second call do nothing.
    answer_empty();
    QDialog::closeEvent(event);
}

void ChoicesWidget::done(int result)
{
    // Accept and reject can arrive here without a close event. Answering before the base call
    // means the receiver has the answer before exec returns to choice_show.
    answer_empty();
    QDialog::done(result);
}
