// The pick lists of the formula editor: functions, object types and trades
// searched, sorted and picked; the text each hands over; the settings each
// keeps under its own keys; and the lists read again when the host data of
// another version are loaded.
#include "formula/formula_function_table.h"
#include "formula/formula_tool.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/formula_fixtures.h"
#include "host/tectora_manage.h"
#include "platform/registry.h"
#include "platform/sample.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

// Stands in for a language file: it marks the texts of the FormulaTool context with "EN ", so a
// test can tell which ones went through translation. For other contexts the null string tells Qt
// that there is no translation here.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator then returns
    // false without announcing a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "FormulaTool") != 0)
            return QString();
        // Source texts arrive as UTF-8 bytes; the French ones contain accents that another
        // decoding would garble.
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
};

// The widgets are found by object name, so those names are part of what the tests depend on. With
// another name findChild returns null, and the helpers below use the pointer unchecked.
QTableView* table(FormulaTool& tool)
{
    return tool.findChild<QTableView*>("table");
}

QLineEdit* search(FormulaTool& tool)
{
    return tool.findChild<QLineEdit*>("search");
}

QPushButton* button(QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(name);
}

// The texts of one column as the table shows them, top to bottom.
QStringList shown(FormulaTool& tool, int column = col_obj_code)
{
    QStringList texts;
    // Reads the model set on the view, so the rows come filtered and sorted. Row numbers taken
    // from this list fit that same model and go stale after a new search, sort or reload.
    const QAbstractItemModel* model = table(tool)->model();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

// An exact match in the first column, or -1 when the row is filtered out or absent. Callers use
// the result directly as a row, so the name must be on show.
int shown_row(FormulaTool& tool, const QString& name)
{
    return shown(tool).indexOf(name);
}

void click_row(FormulaTool& tool, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTableView* view = table(tool);
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // An item view receives its mouse events on the viewport, and visualRect is in viewport
    // coordinates; sending the click to the table itself would miss the row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
}

void double_click_row(FormulaTool& tool, int row)
{
    QTableView* view = table(tool);
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // A double click is a press and release followed by a second press and the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

json formula_settings()
{
    // Reads the settings anew on each call, so a test sees what has been saved up to that moment.
    return settings_read(formula_setting_file);
}

// Object types file in the host's form: two header lines, then 12 characters
// before "number code", Windows-1252.
QByteArray objekt_file(const QList<QPair<int, QString>>& objects)
{
    QByteArray bytes = "OBJEKT.000  Tectora\r\nIndex       Nr Name\r\n";
    int index = 1;
    for (const auto& object : objects) {
        // The number padded to 4 digits and the 8 characters after it make the 12 before the code:
        // the second object {12, "Mur"} becomes "0002 OBJ    12 Mur". Latin-1 and Windows-1252
        // agree on the accented letters but not on 0x80 to 0x9F, so names here must avoid
        // characters such as "œ".
        bytes += QString("%1 OBJ    %2 %3\r\n").arg(index++, 4, 10, QChar('0')).arg(object.first).arg(object.second)
                     .toLatin1();
    }
    return bytes;
}

}  // namespace

// The sample copy, the registry and the message presenter are set up once and shared; the settings
// and the caught messages are reset before each test. Tools take a raw pointer to the host data,
// so a test declares the data first and thereby destroys them last.
class TestFormulaTool : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Ends with a slash, so sub-paths are appended directly. Tests may write below it, since it is
    // a copy and not the sample folder itself.
    QString m_sample;
    struct Shown {
        QString title;
        QString message;
    };
    // Filled by the presenter installed in initTestCase, in the order of the messages, and emptied
    // by init so that a test counts only its own.
    QList<Shown> m_messages;

    // The sample copy's host data at a version.
    std::unique_ptr<TectoraDatas> host(const QString& version)
    {
        auto tectora = std::make_unique<TectoraDatas>("FR");
        // An unknown version yields a null entry and so a null result; callers check it with
        // QVERIFY before they build a tool.
        const auto paths = tectora->version_datas.value(version);
        if (!paths)
            return nullptr;
        // The version and both paths must be in place before tectora_loading is called, as it
        // takes no arguments. The reload test repeats these steps on data that are already loaded.
        tectora->version_tectora_current = version;
        tectora->catalog_user_path = paths->std_path;
        tectora->user_attributes_xml_path = paths->std_path + "Xml/";
        tectora->tectora_loading();
        return tectora;
    }

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
        m_sample = m_home->path() + "sample/";
        // The copy comes before the registry, which is loaded from a file inside it. If a check
        // fails here, Qt Test does not run the test functions.
        QVERIFY(formulatest::copy_folder(platform::sample_folder(), m_sample));
        QVERIFY(platform::Registry::instance().load(m_sample + "registry.json"));
        // Answers a message at once with Ok and records it, so a test never waits for somebody to
        // close a dialog.
        set_message_presenter([this](const QString& title, const QString& message, const MessageOptions&, bool*) {
            m_messages.append({title, message});
            return MessageButton::Ok;
        });
    }
    void cleanupTestCase()
    {
        // The presenter holds a pointer to this object and would outlive it, so it is replaced by
        // an empty one. The registry is a single shared instance and is cleared before its folder
        // goes.
        set_message_presenter({});
        platform::Registry::instance().clear();
        m_home.reset();
    }
    void init()
    {
        m_messages.clear();
        // Every test starts from the stored defaults.
        QVERIFY(settings_save(formula_setting_file, json::object()));
    }

    // The functions need no host version: a TectoraDatas on which nothing was loaded is enough for
    // the whole list.
    void function_list()
    {
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        QCOMPARE(tool.windowTitle(), QString("Fonctions"));
        QVERIFY(tool.isWindow());
        QCOMPARE(tool.windowModality(), Qt::ApplicationModal);
        QCOMPARE(table(tool)->model()->rowCount(), 63);
        const QAbstractItemModel* model = table(tool)->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Fonctions"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Usage"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString());
        // Sorted by word at first; the example is the tooltip of the third cell.
        QCOMPARE(shown(tool).first(), QString("ABS"));
        const int row = shown_row(tool, "Obj_Floor");
        QCOMPARE(model->index(row, 1).data().toString(),
                 QString("Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec '/'"));
        // The third column shows no text in its cells or its header; the example is reachable only
        // through the tooltip role and through the help button tested further down.
        QCOMPARE(model->index(row, 2).data(Qt::ToolTipRole).toString(), QString("Obj_Floor(@229@; 1]"));
        QCOMPARE(model->index(row, 2).data().toString(), QString());
        QCOMPARE(tool.tool_get_function_list().size(), 63);
    }

    void function_search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("descriptions are searched") << "arrondi" << QStringList{"CEIL", "INT", "NINT", "ROUND"};
        QTest::newRow("ignoring case") << "HYPERBOLIQUE" << QStringList{"COSH", "SINH", "TANH"};
        // Only the description column is searched, so the name of an existing function finds
        // nothing.
        QTest::newRow("the word itself is not searched") << "SQRT" << QStringList{};
        QTest::newRow("a regular expression") << "^Arc " << QStringList{"ACOS", "ASIN", "ATAN"};
        // The open bracket makes the pattern invalid. The list is then expected to be empty, not
        // unfiltered and not matched as plain text.
        QTest::newRow("an expression that does not compile") << "Arc (" << QStringList{};
        QTest::newRow("digits search the descriptions too") << "3.14" << QStringList{"PI"};
    }
    void function_search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        tool.tool_show();
        search(tool)->setText(text);
        QCOMPARE(shown(tool), words);
        // The orange style marks an active search, even one without results, and must go again
        // once the field is cleared.
        QVERIFY(search(tool)->styleSheet().contains("orange"));
        if (!words.isEmpty()) {
            // The row that was current may have been filtered out, so a search with results has to
            // leave a valid current row.
            QVERIFY(table(tool)->currentIndex().isValid());
            // Every row shown has its help button.
            for (int r = 0; r < words.size(); ++r)
                QVERIFY(table(tool)->indexWidget(table(tool)->model()->index(r, 2)));
        }
        search(tool)->clear();
        QCOMPARE(shown(tool).size(), 63);
        QVERIFY(!search(tool)->styleSheet().contains("orange"));
    }

    // A pick closes the window, stores its settings, then hands the word
    // with its opening bracket over.
    void function_pick()
    {
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        QStringList handed;
        QString stored_when_handed;
        // The checks sit inside the receiver because the order matters: at the moment of the
        // signal the window must already be hidden and the settings saved. After the signal
        // returns, a wrong order could no longer be seen.
        connect(&tool, &FormulaTool::add_formula, this, [&](const QString& text) {
            handed << text;
            QVERIFY(!tool.isVisible());
            stored_when_handed = QString::fromStdString(formula_settings().value("function_select", ""));
        });

        tool.tool_show();
        double_click_row(tool, shown_row(tool, "ABS"));
        QCOMPARE(handed, QStringList{"ABS("});
        QCOMPARE(stored_when_handed, QString("ABS"));

        // A constant is handed over with a bracket all the same.
        tool.tool_show();
        QCOMPARE(tool.tool_find_current_name(), QString("ABS"));  // the row survives the closing
        // The second way to pick: one click selects the row and the button hands it over. The same
        // tool is shown again after its closing, so its connection is still in place.
        click_row(tool, shown_row(tool, "PI"));
        button(tool, "ok")->click();
        QCOMPARE(handed, (QStringList{"ABS(", "PI("}));
        QCOMPARE(stored_when_handed, QString("PI"));
    }

    void help_button()
    {
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        tool.tool_show();
        const int row = shown_row(tool, "VALUE");
        auto* help = qobject_cast<QPushButton*>(table(tool)->indexWidget(table(tool)->model()->index(row, 2)));
        QVERIFY(help);
        QVERIFY(help->text().isEmpty());
        help->click();
        // Clicking the button is not a click on the table, so the row is not selected by the view
        // itself. The tool has to make it current and selected.
        QCOMPARE(tool.tool_find_current_name(), QString("VALUE"));
        QVERIFY(table(tool)->selectionModel()->isRowSelected(row, QModelIndex()));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().title, QString("Fonctions"));
        QString example;
        for (const QStringList& function : formula_function_table()) {
            if (function.at(col_function_word) == "VALUE")
                example = function.at(col_function_example);
        }
        // Without this check a missing word would leave the expected text empty, and an empty
        // message would pass.
        QVERIFY(!example.isEmpty());
        QCOMPARE(m_messages.first().message, example);
    }

    // Without a selected row neither "Ajouter" nor Ctrl+S hands anything over.
    void nothing_selected()
    {
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        QSignalSpy handed(&tool, &FormulaTool::add_formula);
        tool.tool_show();
        // Key shortcuts work only in the active window, so the test waits for activation before it
        // sends any.
        QApplication::setActiveWindow(&tool);
        QVERIFY(QTest::qWaitForWindowActive(&tool));
        const int row = table(tool)->currentIndex().row();
        QVERIFY(button(tool, "ok")->isEnabled());
        // Ctrl with a click takes the row out of the selection. A current index can remain without
        // a selection, so the tool must look at the selection before handing over.
        click_row(tool, row, Qt::ControlModifier);
        QVERIFY(!table(tool)->selectionModel()->hasSelection());
        QVERIFY(!button(tool, "ok")->isEnabled());
        QTest::keyClick(&tool, Qt::Key_S, Qt::ControlModifier);
        // Calls the action directly as well: the disabled button stops the mouse and the shortcut,
        // but not this path.
        tool.tool_add_formula();
        QTest::qWait(300);  // a button's key clicks it after a short animation
        QCOMPARE(handed.count(), 0);
        QVERIFY(tool.isVisible());
        click_row(tool, row);
        QVERIFY(button(tool, "ok")->isEnabled());
        QTest::keyClick(&tool, Qt::Key_S, Qt::ControlModifier);
        // The click that the shortcut sets off comes after a delay, so the count is polled. This
        // one pick also proves that the shortcut works, which gives the zero above its meaning.
        QTRY_COMPARE(handed.count(), 1);
        // Escape closes without handing anything over.
        tool.tool_show();
        QApplication::setActiveWindow(&tool);
        QVERIFY(QTest::qWaitForWindowActive(&tool));
        QTest::keyClick(&tool, Qt::Key_Escape);
        QTRY_VERIFY(!tool.isVisible());
        QCOMPARE(handed.count(), 1);
    }

    void object_list()
    {
        auto tectora = host("2025");
        QVERIFY(tectora);
        FormulaTool tool(tectora.get(), tool_mode_object);
        QCOMPARE(tool.windowTitle(), QString("Objet"));
        const QAbstractItemModel* model = table(tool)->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Nom objet"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Formule"));
        QCOMPARE(model->rowCount(), 12);
        const int wall = shown_row(tool, "Mur");
        QCOMPARE(model->index(wall, 1).data().toString(), QString("@OBJ@=12"));
        // The number is kept as an integer beside the text "@OBJ@=12", under its own role.
        QCOMPARE(model->index(wall, 1).data(user_data_type), QVariant(12));

        tool.tool_show();
        // Digits search the formula column, letters the code column, ignoring case.
        search(tool)->setText("3");
        QStringList found = shown(tool, 1);
        // Only which rows are found matters here, so the result is put in plain text order, where
        // "@OBJ@=1023" comes before "@OBJ@=30".
        found.sort();
        QCOMPARE(found, (QStringList{"@OBJ@=1023", "@OBJ@=1030", "@OBJ@=1031", "@OBJ@=30", "@OBJ@=35"}));
        // Digits match anywhere in the number: two objects contain 102, one of them 1023. They are
        // listed by name, as the list is still sorted by its first column.
        search(tool)->setText("102");
        QCOMPARE(shown(tool), (QStringList{"Fenêtre", "Porte"}));
        search(tool)->setText("po");
        QCOMPARE(shown(tool), (QStringList{"Porte", "Poteau", "Poutre"}));
        search(tool)->setText("MUR");
        QCOMPARE(shown(tool), QStringList{"Mur"});
        search(tool)->clear();

        // Sorted by "Formule", the numbers count: 12 before 1023.
        table(tool)->sortByColumn(1, Qt::AscendingOrder);
        // As text, "@OBJ@=1023" would come before "@OBJ@=12"; the expected order holds only if the
        // numbers are compared.
        QCOMPARE(shown(tool, 1).mid(0, 3), (QStringList{"@OBJ@=10", "@OBJ@=12", "@OBJ@=14"}));
        QCOMPARE(shown(tool, 1).last(), QString("@OBJ@=1031"));
        table(tool)->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(shown(tool, 1).first(), QString("@OBJ@=1031"));

        QSignalSpy handed(&tool, &FormulaTool::add_formula);
        click_row(tool, shown_row(tool, "Mur"));
        button(tool, "ok")->click();
        QCOMPARE(handed.count(), 1);
        // What is handed over is the formula of the row and not its name. The first emission's
        // first argument is read.
        QCOMPARE(handed.first().first().toString(), QString("@OBJ@=12"));
    }

    void trade_rows_data()
    {
        // The first two columns run in parallel, the option's index and its text at the same
        // place; the last two are the rows expected, sorted by text and not by index.
        QTest::addColumn<QStringList>("indexes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("formulas");
        // The index is read as a number and written back, so "07" gives "@209@=7" without the
        // zero. The options are given in reverse to show the sorting.
        QTest::newRow("leading zero") << QStringList{"07", "1"} << QStringList{"Peinture", "Gros œuvre"}
                                      << QStringList{"Gros œuvre", "Peinture"}
                                      << QStringList{"@209@=1", "@209@=7"};
        // "x", "1.5" and the empty index are not whole numbers and drop out together with their
        // texts; only "2" remains.
        QTest::newRow("index not a number skipped")
            << QStringList{"x", "2", "1.5", ""} << QStringList{"Vitrerie", "Charpente", "Plomberie", "Divers"}
            << QStringList{"Charpente"} << QStringList{"@209@=2"};
        QTest::newRow("empty text skipped") << QStringList{"3", "4"} << QStringList{"", "Couverture"}
                                            << QStringList{"Couverture"} << QStringList{"@209@=4"};
        // Blanks around the number and a plus sign are accepted and do not reach the formula. A
        // negative index is a number too and gives "@209@=-1".
        QTest::newRow("blanks and sign") << QStringList{" 12 ", "+5", "-1"}
                                         << QStringList{"Chauffage", "Menuiseries", "Aucun"}
                                         << QStringList{"Aucun", "Chauffage", "Menuiseries"}
                                         << QStringList{"@209@=-1", "@209@=12", "@209@=5"};
    }
    void trade_rows()
    {
        QFETCH(QStringList, indexes);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, formulas);
        TectoraDatas tectora("FR");
        QList<QPair<QString, QString>> options;
        for (int i = 0; i < indexes.size(); ++i)
            options.append({indexes.at(i), texts.at(i)});
        // Defines attribute 209 directly in the data, so these rows run without loading a host
        // version. It has to be done before the tool is built, since the list is read without any
        // further call.
        formulatest::define_attribute(tectora, "209", "Corps d'état", code_attr_combo_int, options);
        FormulaTool tool(&tectora, tool_mode_trade);
        QCOMPARE(tool.windowTitle(), QString("Métier"));
        QCOMPARE(shown(tool), codes);
        QCOMPARE(shown(tool, 1), formulas);
    }

    void trades_without_list()
    {
        // Attribute 209 is not defined in these data. The list is then empty but keeps its
        // headers, and the button has nothing to hand over.
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_trade);
        QCOMPARE(table(tool)->model()->rowCount(), 0);
        QCOMPARE(table(tool)->model()->headerData(0, Qt::Horizontal).toString(), QString("Code"));
        QCOMPARE(table(tool)->model()->headerData(1, Qt::Horizontal).toString(), QString("Formule"));
        tool.tool_show();
        QSignalSpy handed(&tool, &FormulaTool::add_formula);
        button(tool, "ok")->click();
        QCOMPARE(handed.count(), 0);
    }

    void trade_list()
    {
        auto tectora = host("2025");
        QVERIFY(tectora);
        FormulaTool tool(tectora.get(), tool_mode_trade);
        QVERIFY(shown(tool).contains("Peinture"));
        tool.tool_show();
        search(tool)->setText("1");
        // The first 6 characters are the prefix "@209@=", so only the index itself is judged. The
        // message names the formula that fails.
        for (const QString& formula : shown(tool, 1))
            QVERIFY2(formula.mid(6).contains('1'), qPrintable(formula));
        search(tool)->clear();
        table(tool)->sortByColumn(1, Qt::AscendingOrder);
        const QStringList formulas = shown(tool, 1);
        // indexOf gives -1 for a missing row, which would satisfy the comparison below; the row is
        // therefore checked to exist first. As text "10" would come before "9".
        QVERIFY(formulas.indexOf("@209@=9") >= 0);
        QVERIFY(formulas.indexOf("@209@=9") < formulas.indexOf("@209@=10"));

        QSignalSpy handed(&tool, &FormulaTool::add_formula);
        double_click_row(tool, shown_row(tool, "Peinture"));
        QCOMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), QString("@209@=9"));
    }

    // Each list keeps its size, state, sort and row under its own keys.
    void settings_per_mode()
    {
        auto tectora = host("2025");
        QVERIFY(tectora);
        {
            // The inner block destroys this tool before a new one is built, so the later values
            // can come only from the settings. They are read after close has run.
            FormulaTool objects(tectora.get(), tool_mode_object);
            objects.tool_show();
            objects.resize(640, 420);
            table(objects)->sortByColumn(1, Qt::DescendingOrder);
            click_row(objects, shown_row(objects, "Mur"));
            objects.close();
        }
        const json stored = formula_settings();
        QCOMPARE(stored.value("object_select", ""), std::string("Mur"));
        // 1 is the value of Qt::DescendingOrder. The fallbacks given to value() differ from the
        // expected values, so an absent key cannot pass for a stored one.
        QCOMPARE(stored.value("object_order", -1), 1);
        QCOMPARE(stored.value("object_order_col", -1), 1);
        QCOMPARE(stored.value("object_width", 0), 640);
        QCOMPARE(stored.value("object_height", 0), 420);
        QCOMPARE(stored.value("object_ismaximized_on", true), false);
        // Closing the object list leaves the other two modes at their defaults: no trade selected
        // and functions sorted by column 0.
        QCOMPARE(stored.value("trade_select", "x"), std::string(""));
        QCOMPARE(stored.value("function_order_col", -1), 0);
        // Keys of the other windows survive.
        QCOMPARE(stored.value("finishing_attribute_select", ""), std::string("209"));

        FormulaTool objects(tectora.get(), tool_mode_object);
        QCOMPARE(objects.size(), QSize(640, 420));
        QCOMPARE(objects.tool_find_current_name(), QString("Mur"));
        QCOMPARE(table(objects)->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(table(objects)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The header's indicator could be restored without the rows being sorted, so the first row
        // is checked as well.
        QCOMPARE(shown(objects, 1).first(), QString("@OBJ@=1031"));

        FormulaTool trades(tectora.get(), tool_mode_trade);
        QCOMPARE(trades.size(), QSize(500, 500));
        QVERIFY(!table(trades)->currentIndex().isValid());
        QCOMPARE(table(trades)->horizontalHeader()->sortIndicatorSection(), 0);
    }

    void settings_of_another_type()
    {
        auto tectora = host("2025");
        QVERIFY(tectora);
        json datas = formula_settings();
        // Each wrong value falls back on its own, without spoiling the others: a text and a
        // decimal for the size both give 500, and a number is no row name.
        datas["object_width"] = "wide";
        datas["object_height"] = 12.5;
        datas["object_order"] = 1;
        datas["object_order_col"] = 7;  // no such column
        datas["object_select"] = 12;
        datas["object_ismaximized_on"] = "yes";
        QVERIFY(settings_save(formula_setting_file, datas));
        FormulaTool objects(tectora.get(), tool_mode_object);
        QCOMPARE(objects.size(), QSize(500, 500));
        QVERIFY(!objects.ismaximized_on);
        QCOMPARE(table(objects)->horizontalHeader()->sortIndicatorSection(), 0);
        // The stored order is valid and is kept, although the column stored beside it is replaced
        // by 0.
        QCOMPARE(table(objects)->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(!table(objects)->currentIndex().isValid());
    }

    // A language change reloads the list in the new language: the current
    // row is lost, the title is the mode's.
    void language_change()
    {
        TectoraDatas tectora("FR");
        FormulaTool tool(&tectora, tool_mode_function);
        tool.tool_show();
        // Selects a row other than the first, so that the loss of the current row after the reload
        // can be told from a row that was never chosen.
        click_row(tool, shown_row(tool, "ROUND"));
        tool.close();

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Called after the translator is installed, because the texts are translated while the
        // list is being rebuilt.
        tool.langue_change_action();
        QCOMPARE(tool.windowTitle(), QString("EN Fonctions"));
        QCOMPARE(table(tool)->model()->headerData(1, Qt::Horizontal).toString(), QString("EN Usage"));
        const int abs_row = shown_row(tool, "ABS");
        QCOMPARE(table(tool)->model()->index(abs_row, 1).data().toString(), QString("EN Valeur absolue"));
        // The description of PI is a number and carries no "EN ", so it is shown without
        // translation. The row is looked up again because the list has been rebuilt.
        QCOMPARE(table(tool)->model()->index(shown_row(tool, "PI"), 1).data().toString(), QString("3.14"));
        // Removed here so that the second language change below finds the source texts again. It
        // is also a local object and must not stay installed after the test.
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(!table(tool)->currentIndex().isValid());
        tool.tool_show();
        // With no row left from before, showing the window selects the first one.
        QCOMPARE(table(tool)->currentIndex().row(), 0);
        tool.langue_change_action();
        QCOMPARE(tool.windowTitle(), QString("Fonctions"));
        // Setting a new text on a button discards its shortcut, so both shortcuts have to be set
        // again after retranslation.
        QCOMPARE(button(tool, "ok")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(button(tool, "quit")->shortcut(), QKeySequence(Qt::Key_Escape));
    }

    // Opening a catalog of another host version reloads the host data: the
    // object and trade lists show that version's lists, and the completion
    // list holds that version's objects once.
    void reload_of_another_version()
    {
        const QString std_2023 = m_sample + "2023/Data/STD/";
        // Written before either version is loaded. Only 10 and 12 carry over in the expected list,
        // while 40 exists in this version alone and so proves which file was read.
        QVERIFY(testsupport::write_file(std_2023 + "objekt.000",
                                        objekt_file({{10, "Dalle"}, {12, "Mur"}, {40, "Mur-rideau"}})));
        QVERIFY(testsupport::write_file(std_2023 + "Asw/attrib_209.asw", "30|Ascenseurs\r\n"));

        auto tectora = host("2025");
        QVERIFY(tectora);
        FormulaTool objects(tectora.get(), tool_mode_object);
        FormulaTool trades(tectora.get(), tool_mode_trade);
        QCOMPARE(shown(objects).size(), 12);
        QVERIFY(!shown(trades).contains("Ascenseurs"));

        const auto paths = tectora->version_datas.value("2023");
        QVERIFY(paths);
        // The same data object is loaded again while both tools are open, so their lists have to
        // follow without being rebuilt by the test.
        tectora->version_tectora_current = "2023";
        tectora->catalog_user_path = paths->std_path;
        tectora->user_attributes_xml_path = paths->std_path + "Xml/";
        tectora->tectora_loading();

        table(objects)->sortByColumn(1, Qt::AscendingOrder);
        // The file names three objects, yet a fourth row is expected: number 1023 with "?" as its
        // name. Sorted by number it comes last.
        QCOMPARE(shown(objects), (QStringList{"Dalle", "Mur", "Mur-rideau", "?"}));
        QCOMPARE(shown(objects, 1), (QStringList{"@OBJ@=10", "@OBJ@=12", "@OBJ@=40", "@OBJ@=1023"}));
        QVERIFY(shown(trades).contains("Ascenseurs"));
        // The row is found by name first, because the position of the new trade among the others
        // depends on the rest of the list.
        QCOMPARE(shown(trades, 1).at(shown_row(trades, "Ascenseurs")), QString("@209@=30"));

        objects.tool_show();
        QSignalSpy handed(&objects, &FormulaTool::add_formula);
        double_click_row(objects, shown_row(objects, "Mur-rideau"));
        QCOMPARE(handed.first().first().toString(), QString("@OBJ@=40"));

        // Gathers the object rows of the completion list as label and inserted text. The model
        // pointer is fetched on each call, so a list that has been replaced is read as well.
        auto object_rows = [&tectora]() {
            QStringList rows;
            const QStandardItemModel* model = tectora->model_autocompletion;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, 0).data().toString();
                if (text.startsWith("@OBJ@="))
                    rows << text + " -> " + model->index(r, 1).data().toString();
            }
            return rows;
        };
        const QStringList expected = {"@OBJ@=Dalle -> @OBJ@=10", "@OBJ@=Mur -> @OBJ@=12",
                                      "@OBJ@=Mur-rideau -> @OBJ@=40", "@OBJ@=? -> @OBJ@=1023"};
        // Whole lists are compared, so an object left over from 2025, a duplicate or a missing one
        // would show, and so would a changed order.
        QCOMPARE(object_rows(), expected);
        // A language change and a rebuild by the picker neither add nor drop them.
        objects.langue_change_action();
        tectora->autocompletion_loading();
        QCOMPARE(object_rows(), expected);
    }
};

// Widgets need a QApplication, which this main creates; the guiless variant would not do here.
QTEST_MAIN(TestFormulaTool)
#include "test_formula_tool.moc"
