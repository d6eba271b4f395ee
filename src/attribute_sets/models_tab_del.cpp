/*
 * Asks for confirmation before a tab is deleted and answers with a signal. The owner calls
 * del_ask_show(), which keeps the index; the button or the Enter key then leads to
 * bt_supprimer_clicked(), which sends that index back. Cancelling just closes the popup, without a
 * signal.
 */
#include "attribute_sets/models_tab_del.h"

#include "foundation/widgets/tools_look.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void Ui_ModelTabDel::setupUi(QWidget* ModelTabDel)
{
    ModelTabDel->setObjectName(QStringLiteral("ModelTabDel"));
    ModelTabDel->resize(316, 80);
    ModelTabDel->setFont(QFont(look_font_family, 9));
    QPalette palette = ModelTabDel->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#F8F8F8")));
    palette.setColor(QPalette::Base, Qt::white);
    ModelTabDel->setPalette(palette);
    ModelTabDel->setAutoFillBackground(true);

    layout = new QVBoxLayout(ModelTabDel);
    titre = new QLabel(ModelTabDel);
    titre->setObjectName(QStringLiteral("titre"));
    layout->addWidget(titre);
    buttons = new QHBoxLayout();
    buttons->addStretch();
    bt_supprimer = new QPushButton(ModelTabDel);
    bt_supprimer->setObjectName(QStringLiteral("bt_supprimer"));
    bt_annuler = new QPushButton(ModelTabDel);
    bt_annuler->setObjectName(QStringLiteral("bt_annuler"));
    for (QPushButton* button : {bt_supprimer, bt_annuler}) {
        button->setMinimumSize(100, 24);
        button->setIconSize(QSize(20, 20));
        button->setStyleSheet(button_look_style);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    retranslateUi(ModelTabDel);
}

void Ui_ModelTabDel::retranslateUi(QWidget*)
{
    titre->setText(QCoreApplication::translate("ModelTabDel", "Voulez-vous vraiment supprimer l'onglet?"));
    bt_supprimer->setText(QCoreApplication::translate("ModelTabDel", "Supprimer"));
    // Setting a button's text replaces its shortcut, so the shortcut must be set after this, at
    // each change of language too.
    bt_annuler->setText(QCoreApplication::translate("ModelTabDel", "Annuler"));
    // Delete cancels: the key that opened the question must not confirm it.
    bt_annuler->setShortcut(QKeySequence(Qt::Key_Delete));
}

ModelsTabDel::ModelsTabDel(QWidget* parent) : QWidget(parent, Qt::Popup), ui(new Ui_ModelTabDel)
{
    ui->setupUi(this);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &ModelsTabDel::bt_supprimer_clicked);
    connect(ui->bt_annuler, &QPushButton::clicked, this, &QWidget::close);
}

ModelsTabDel::~ModelsTabDel()
{
    // Frees only the struct of pointers; the label and buttons are children of the popup and go
    // with it.
    delete ui;
}

void ModelsTabDel::del_ask_show(int index)
{
    tab_index = index;
    show();
    ui->bt_supprimer->setFocus();
}

void ModelsTabDel::bt_supprimer_clicked()
{
    // Closing first means the popup no longer holds the mouse and keyboard when the receiver acts.
    // tab_index survives the close.
    close();
    Q_EMIT validation_supprimer(tab_index);
}

void ModelsTabDel::retranslate()
{
    ui->retranslateUi(this);
}

void ModelsTabDel::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused button does not take arrive here. QWidget may already close a popup on
    // Escape, and the close() below then does no harm.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        bt_supprimer_clicked();
    else if (event->key() == Qt::Key_Escape)
        close();
}
