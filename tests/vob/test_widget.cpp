// The VOB editor window: edits through the pane while the table is sorted
// and searched reach the rule they were made for, the error search keeps the
// typed formula, codes missing from their list stay until a user's choice,
// the fields refuse what a rule line cannot hold, the edit commands, a save
// in an interface language that cp1252 cannot write, the close flow and the
// stored window settings.
#include "vob_fixtures.h"

#include "formula/bouton_verif.h"
#include "formula/text_formule.h"
#include "foundation/main_datas.h"
#include "foundation/tools_settings.h"
#include "support/scripted_dialogs.h"
#include "vob/vob_datas.h"
#include "vob/widgets/vob_widget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

namespace {

QByteArray lines(const QList<QByteArray>& list)
{
    QByteArray bytes = "//COMPANY=HALVERN\r\n";
    for (const QByteArray& line : list)
        bytes += line + "\r\n";
    return bytes;
}

// Five rules: two of trade 007, one of trade 002, a trade the list lacks,
// and a formula that fails the check.
QByteArray fixture()
{
    return lines({"#7#12#1#2#@209@=7;//Portes", "#2#10#0#1#@209@=2;//Dalles", "#7#12#1#5#@209@=7;//Fenetres",
                  "#99#14#2#3#1;//Inconnu", "#1#12#1#2#@9999@=1;//Erreur"});
}

// The model row whose comment is the text; -1 when none.
int rule_row(const QStandardItemModel* model, const QString& comment)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, col_vob_comment).data().toString() == comment)
            return row;
    }
    return -1;
}

QString cell(const QStandardItemModel* model, const QString& comment, int column)
{
    return model->index(rule_row(model, comment), column).data().toString();
}

}  // namespace

class TestWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<vobtest::Environment> m_env;
    QString m_path;

    std::unique_ptr<VobWidget> open_window(const QByteArray& content = fixture())
    {
        testsupport::write_file(m_path, content);
        auto window = std::make_unique<VobWidget>(m_env->tectora.get());
        if (!window->vob_show(m_path))
            return nullptr;
        return window;
    }

    // Selects the rule of a comment through the view, as a click does.
    static bool select_rule(VobWidget& window, const QString& comment)
    {
        const int row = rule_row(window.vob_model, comment);
        return row >= 0 && window.vob_table_select(window.vob_model->index(row, 0));
    }

    static QString selected_comment(const VobWidget& window)
    {
        const QModelIndexList rows = window.vob_table->selectionModel()->selectedRows();
        if (rows.size() != 1)
            return QString();
        return rows.first().sibling(rows.first().row(), col_vob_comment).data().toString();
    }

    // The row of the rule the pane edits, in the view; -1 without one.
    static int edited_view_row(const VobWidget& window)
    {
        if (!window.current_rule.isValid())
            return -1;
        return window.vob_filter->mapFromSource(window.current_rule.sibling(window.current_rule.row(), 0)).row();
    }

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<vobtest::Environment>(); }
    void cleanupTestCase() { m_env.reset(); }
    void init()
    {
        QDir(m_env->etc()).removeRecursively();
        QDir().mkpath(m_env->etc());
        m_path = m_env->etc() + "vob_fra.fra";
        QFile::remove(tqe_settings_path() + "vob_setting.ini");
    }

    void shows_the_file_with_its_first_rule_selected()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->vob_model->rowCount(), 5);
        QVERIFY(window->windowTitle().contains(" -- VOB Manager -- " + m_path));
        // Sorted by trade, ascending: trade 001 comes first.
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));
        QVERIFY(window->trade_combo->isEnabled());
        QCOMPARE(window->trade_combo->currentText(), QStringLiteral("001 = Terrassement"));
        QVERIFY(window->translation->toPlainText().contains("Terrassement"));
        QVERIFY(!window->formula_editor_bt->isEnabled());
        QVERIFY(!window->document->change_made);
    }

    void comment_goes_to_its_rule_when_a_sort_moves_it()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(select_rule(*window, "Dalles"));
        window->comment_line->setText("Zinc");
        // The click on the comment title sorts first; the typed comment then
        // reaches the rule it was typed for, not the row now in its place.
        window->vob_table->horizontalHeader()->setSortIndicator(col_vob_comment, Qt::DescendingOrder);
        QCOMPARE(cell(window->vob_model, "Zinc", col_vob_trade), QStringLiteral("002 = Gros œuvre"));
        QCOMPARE(rule_row(window->vob_model, "Dalles"), -1);
        QCOMPARE(window->vob_model->rowCount(), 5);
        QCOMPARE(selected_comment(*window), QStringLiteral("Zinc"));
        QCOMPARE(edited_view_row(*window), 0);
        QVERIFY(window->document->change_made);
    }

    void trade_change_moves_the_rule_and_later_edits_follow()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(select_rule(*window, "Dalles"));
        const int menuiseries = window->trade_combo->findText("007 = Menuiseries intérieures");
        QVERIFY(menuiseries > 0);
        window->trade_combo->setCurrentIndex(menuiseries);
        QCOMPARE(cell(window->vob_model, "Dalles", col_vob_trade), QStringLiteral("007 = Menuiseries intérieures"));
        // The sorted view moved the rule; the pane still edits it.
        window->comment_line->setText("Dalles 2");
        QVERIFY(window->vob_comment_changed());
        QCOMPARE(cell(window->vob_model, "Dalles 2", col_vob_trade), QStringLiteral("007 = Menuiseries intérieures"));
        QCOMPARE(cell(window->vob_model, "Portes", col_vob_comment), QStringLiteral("Portes"));
        QCOMPARE(selected_comment(*window), QStringLiteral("Dalles 2"));
    }

    void edit_that_leaves_the_text_search()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        window->search_filter_combo->setCurrentIndex(col_vob_unit);
        window->search->setText("m2");
        QCOMPARE(window->vob_filter->rowCount(), 3);
        QVERIFY(window->search->styleSheet().contains("orange"));
        QVERIFY(!window->add_bt->isEnabled());
        QVERIFY(!window->search_formula->isEnabled());
        QVERIFY(select_rule(*window, "Portes"));
        window->unit_combo->setCurrentIndex(window->unit_combo->findText("00 = m3"));
        // The rule leaves the view, which clears the selection and the pane.
        QCOMPARE(cell(window->vob_model, "Portes", col_vob_unit), QStringLiteral("00 = m3"));
        QCOMPARE(window->vob_filter->rowCount(), 2);
        QCOMPARE(edited_view_row(*window), -1);
        QVERIFY(!window->comment_line->isEnabled());
        QVERIFY(window->comment_line->text().isEmpty());
        window->search->clear();
        QCOMPARE(window->vob_filter->rowCount(), 5);
        QVERIFY(window->search->styleSheet().contains("#8f8f91"));
        // A text that is no valid expression shows no rule.
        window->search->setText("(");
        QCOMPARE(window->vob_filter->rowCount(), 0);
    }

    void error_search_keeps_the_typed_formula()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        window->vob_table->sortByColumn(col_vob_comment, Qt::AscendingOrder);
        window->search_formula->click();
        QVERIFY(window->search_formula->isChecked());
        QCOMPARE(window->vob_filter->rowCount(), 1);
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));
        QVERIFY(!window->search->isEnabled());
        QVERIFY(!window->add_bt->isEnabled());

        // The keystroke that makes the formula pass takes the rule out of the
        // view: what was typed is in the rule all the same.
        window->value_attrib->setPlainText("@209@=1");
        QCOMPARE(cell(window->vob_model, "Erreur", col_vob_formula), QStringLiteral("@209@=1"));
        QCOMPARE(window->vob_model->index(rule_row(window->vob_model, "Erreur"), col_vob_formula)
                     .data(user_formule_ok)
                     .toString(),
                 QStringLiteral("ok"));
        QVERIFY(window->document->change_made);
        // Nothing left to show: the search ends and the rule is selected again.
        QVERIFY(!window->search_formula->isChecked());
        QCOMPARE(window->vob_filter->rowCount(), 5);
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));
        QCOMPARE(window->value_attrib->toPlainText(), QStringLiteral("@209@=1"));

        // Now every formula passes.
        messages.answer(MessageButton::Ok);
        window->search_formula->click();
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message, QStringLiteral("Aucune formule avec erreur trouvée!"));
        QVERIFY(!window->search_formula->isChecked());
        QVERIFY(window->search->isEnabled());
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));
    }

    // Releasing the error search shows every rule again with the rule that
    // was selected still selected and shown in the pane.
    void released_error_search_keeps_the_selected_rule()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        window->search_formula->click();
        QVERIFY(window->search_formula->isChecked());
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));

        window->search_formula->click();
        QVERIFY(!window->search_formula->isChecked());
        QCOMPARE(window->vob_filter->rowCount(), 5);
        QCOMPARE(selected_comment(*window), QStringLiteral("Erreur"));
        QCOMPARE(window->value_attrib->toPlainText(), QStringLiteral("@9999@=1"));
        QCOMPARE(window->comment_line->text(), QStringLiteral("Erreur"));
        QVERIFY(window->value_attrib->isEnabled());
        QVERIFY(messages.calls().isEmpty());
    }

    // One click on the check button, one message.
    void check_button_tells_once()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(select_rule(*window, "Erreur"));
        messages.answer(MessageButton::Ok);
        window->formula_verification_bt->click();
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().first().message.contains(QStringLiteral("Attribut inconnu : @9999@")));
    }

    void missing_code_stays_until_chosen()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(select_rule(*window, "Inconnu"));
        QCOMPARE(window->trade_combo->currentText(), QStringLiteral("099 = ?"));
        // A focus passing through the combo, a save question, a copy: the code stays.
        QVERIFY(window->vob_trade_changed());
        QVERIFY(window->document->vob_save_ask());
        QVERIFY(!window->document->change_made);
        window->vob_copy();
        QCOMPARE(window->clipboard.first(), QStringLiteral("099 = ?"));
        QCOMPARE(cell(window->vob_model, "Inconnu", col_vob_trade), QStringLiteral("099 = ?"));
        // The user's choice commits.
        window->trade_combo->setCurrentIndex(0);
        QCOMPARE(cell(window->vob_model, "Inconnu", col_vob_trade), window->trade_combo->itemText(0));
        QVERIFY(window->document->change_made);
    }

    void fields_refuse_what_a_rule_line_cannot_hold_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("comment");
        QTest::newRow("hash") << "a#b" << "ab" << "ab";
        QTest::newRow("semicolon") << "1;2" << "12" << "1;2";
        QTest::newRow("comment mark") << "1//2" << "12" << "1/2";
        QTest::newRow("cyrillic") << "1Ж2" << "12" << "12";
        QTest::newRow("accepted") << "é=1" << "é=1" << "é=1";
    }

    void fields_refuse_what_a_rule_line_cannot_hold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, formula);
        QFETCH(QString, comment);
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        window->value_attrib->setPlainText(typed);
        QCOMPARE(window->value_attrib->toPlainText(), formula);
        window->comment_line->clear();
        // One character at a time, as typed (keyClicks knows no Cyrillic keys).
        for (const QChar character : typed)
            window->comment_line->insert(QString(character));
        QCOMPARE(window->comment_line->text(), comment);
        // A line break would split the rule.
        window->value_attrib->setFocus();
        QTest::keyClick(window->value_attrib, Qt::Key_Return);
        QVERIFY(!window->value_attrib->toPlainText().contains('\n'));
    }

    void add_delete_copy_paste()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        QVERIFY(select_rule(*window, "Portes"));
        window->copy_bt->click();
        QVERIFY(window->paste_bt->isEnabled());
        QVERIFY(window->paste_bt->toolTip().contains("Commentaire = Portes"));
        window->paste_bt->click();
        window->paste_bt->click();
        QCOMPARE(window->vob_model->rowCount(), 7);
        QCOMPARE(window->vob_model->index(6, col_vob_formula).data().toString(), QStringLiteral("@209@=7"));
        QCOMPARE(window->vob_model->index(6, col_vob_unit).data().toString(), QStringLiteral("01 = m2"));

        window->add_bt->click();
        QCOMPARE(window->vob_model->rowCount(), 8);
        QCOMPARE(window->vob_model->index(7, col_vob_trade).data().toString(), QStringLiteral("  -1 = Défaut"));
        QCOMPARE(selected_comment(*window), QString());
        QVERIFY(window->trade_combo->isEnabled());

        // Deleting the last row of the view selects the new last one.
        window->vob_table->sortByColumn(col_vob_comment, Qt::AscendingOrder);
        const int last = window->vob_filter->rowCount() - 1;
        window->vob_table_select(window->vob_filter->index(last, 0));
        const QString before_last =
            window->vob_filter->index(last - 1, col_vob_comment).data().toString();
        QVERIFY(window->vob_delete());
        QCOMPARE(window->vob_model->rowCount(), 7);
        QCOMPARE(selected_comment(*window), before_last);

        window->document->change_made = false;
        messages.answer(MessageButton::Cancel);
        QVERIFY(!window->vob_delete_all_clicked());
        QCOMPARE(window->vob_model->rowCount(), 7);
        QVERIFY(!window->document->change_made);
        messages.answer(MessageButton::Ok);
        QVERIFY(window->vob_delete_all_clicked());
        QCOMPARE(window->vob_model->rowCount(), 0);
        QCOMPARE(window->vob_model->headerData(col_vob_comment, Qt::Horizontal).toString(),
                 QStringLiteral("Commentaire"));
        QVERIFY(window->document->change_made);
        QVERIFY(!window->delete_all_bt->isEnabled());
        QVERIFY(!window->trade_combo->isEnabled());
        QCOMPARE(messages.calls().at(1).options.defaut_bouton, MessageButton::Cancel);
    }

    void keys_go_to_the_field_or_the_window()
    {
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(select_rule(*window, "Portes"));
        // Del in the comment field edits the text, not the table.
        window->comment_line->setFocus();
        window->comment_line->setCursorPosition(0);
        QTest::keyClick(window->comment_line, Qt::Key_Delete);
        QCOMPARE(window->comment_line->text(), QStringLiteral("ortes"));
        QCOMPARE(window->vob_model->rowCount(), 5);
        // Ctrl+S hands the field over and saves; the window stays open.
        QTest::keyClick(window->comment_line, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->document->change_made);
        QVERIFY(window->isVisible());
        const VobReadResult read = vob_read_bytes(testsupport::read_file(m_path), "saved");
        QVERIFY(std::any_of(read.rules.begin(), read.rules.end(),
                            [](const VobRule& rule) { return rule.comment == "ortes"; }));
        // Del in the table deletes the rule.
        window->vob_table->setFocus();
        QTest::keyClick(window->vob_table, Qt::Key_Delete);
        QCOMPARE(window->vob_model->rowCount(), 4);
        QCOMPARE(rule_row(window->vob_model, "ortes"), -1);
        // The next tests click without Ctrl held.
        QTest::keyClick(window->vob_table, Qt::Key_Escape);
    }

    void save_in_russian()
    {
        testsupport::ScriptedMessages messages;
        vobtest::CyrillicTranslator translator;
        QCoreApplication::installTranslator(&translator);
        auto window = open_window();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(window);
        QCOMPARE(window->trade_title->text(), QStringLiteral("Рус Métier"));
        QVERIFY(select_rule(*window, "Portes"));
        window->comment_line->setText("Portes 2");
        // The save button hands the field's value over before writing.
        window->save_file_bt->click();
        QVERIFY(!window->document->change_made);
        QCOMPARE(messages.calls().size(), 0);

        const QByteArray bytes = testsupport::read_file(m_path);
        // The labels cp1252 cannot hold are written in French.
        QVERIFY(bytes.contains("\r\n//1. -> M\xE9tier\r\n"));
        QVERIFY(bytes.contains("\r\n//6. -> Commentaire\r\n"));
        QVERIFY(!bytes.contains('?'));
        const VobReadResult read = vob_read_bytes(bytes, "saved");
        QCOMPARE(read.rules.size(), 5);
        QVERIFY(std::any_of(read.rules.begin(), read.rules.end(),
                            [](const VobRule& rule) { return rule.comment == "Portes 2"; }));
    }

    void close_flow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused_write");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("written");
        QTest::newRow("no") << int(MessageButton::No) << false << true << false;
        QTest::newRow("ok") << int(MessageButton::Ok) << false << true << true;
        QTest::newRow("ok, write refused") << int(MessageButton::Ok) << true << false << false;
        QTest::newRow("closed without a button") << int(MessageButton::Cancel) << false << false << false;
    }

    void close_flow()
    {
        QFETCH(int, answer);
        QFETCH(bool, refused_write);
        QFETCH(bool, hidden);
        QFETCH(bool, written);
        testsupport::ScriptedMessages messages;
        auto window = open_window();
        QVERIFY(window);
        const QByteArray before = testsupport::read_file(m_path);
        QVERIFY(select_rule(*window, "Portes"));
        window->comment_line->setText(refused_write ? QStringLiteral("Portes") : QStringLiteral("Portes 3"));
        if (refused_write) {
            // What only a stray edit of the model could hold: the writer refuses it.
            window->vob_model->setData(window->vob_model->index(rule_row(window->vob_model, "Dalles"),
                                                                col_vob_formula),
                                       QStringLiteral("@209@=Ж"));
            window->document->change_made = true;
        }
        messages.answer(MessageButton(answer));
        if (refused_write)
            messages.answer(MessageButton::Ok);
        window->quit_bt->click();

        QCOMPARE(window->isHidden(), hidden);
        QCOMPARE(messages.calls().first().message, QStringLiteral("Voulez-vous enregistrer les modifications?"));
        if (refused_write)
            QVERIFY(messages.calls().at(1).message.contains("Ж") || messages.calls().at(1).message.contains("U+0416"));
        QCOMPARE(testsupport::read_file(m_path) != before, written);
        // A hidden window drops what was left unsaved; one left open keeps it.
        QCOMPARE(window->document->change_made, !hidden);
        // The settings are stored at every attempt to close.
        QVERIFY(QFileInfo::exists(tqe_settings_path() + "vob_setting.ini"));
    }

    void stored_settings_are_checked_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("splitter");
        QTest::addColumn<int>("order_col");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("filter");
        QTest::newRow("in range") << R"({"splitter": 60, "order_col": 5, "order": 1, "filter": 2})" << 60 << 5 << 1 << 2;
        QTest::newRow("too wide") << R"({"splitter": 90, "order_col": 7, "order": 2, "filter": -1})" << 80 << 0 << 0 << 0;
        QTest::newRow("too narrow") << R"({"splitter": 10, "order_col": -1})" << 30 << 0 << 0 << 0;
        QTest::newRow("texts") << R"({"splitter": "x", "order_col": "3", "filter": "2"})" << 75 << 0 << 0 << 0;
    }

    void stored_settings_are_checked()
    {
        QFETCH(QString, stored);
        QFETCH(int, splitter);
        QFETCH(int, order_col);
        QFETCH(int, order);
        QFETCH(int, filter);
        QDir().mkpath(tqe_settings_path());
        testsupport::write_file(tqe_settings_path() + "vob_setting.ini", stored.toUtf8());
        VobWidget window(m_env->tectora.get());
        QCOMPARE(window.splitter_ratio, splitter);
        QCOMPARE(window.vob_table->horizontalHeader()->sortIndicatorSection(), order_col);
        QCOMPARE(int(window.vob_table->horizontalHeader()->sortIndicatorOrder()), order);
        QCOMPARE(window.search_filter_combo->currentIndex(), filter);
    }

    void window_stays_hidden_without_a_usable_file()
    {
        testsupport::ScriptedMessages messages;
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(QString());
        VobWidget window(m_env->tectora.get());
        QVERIFY(!window.vob_show(m_env->etc() + "vob_fra.fra"));
        QVERIFY(window.isHidden());
    }
};

QTEST_MAIN(TestWidget)
#include "test_widget.moc"
