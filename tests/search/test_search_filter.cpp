// The search options popup: options to fields, the settings file it reads
// and writes, export and import, cancel semantics and the attribute list.
#include "../catalog/catalog_host.h"

#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "search/bar_search_filter.h"
#include "support/marking_translator.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"
#include "support/widget_parts.h"

#include "attribute_sets/numeric_sort_proxy.h"

#include <QCheckBox>
#include <QTableView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using json = nlohmann::ordered_json;

// Each test writes the options file first, then builds a popup on it and compares the popup's
// public fields, its child widgets or the file it wrote back. The options are read while the popup
// is constructed, so the file has to be complete before that line. The home and the host from
// initTestCase serve the whole run, and what one test leaves in the options file is still there
// for the next. Child widgets are found by object name through testsupport::part, so renaming one
// in the form breaks the tests that use it.
class TestSearchFilter : public QObject {
    Q_OBJECT

private:
    // Declared before the host, and members are destroyed in reverse order, so the host goes while
    // its home still exists.
    std::unique_ptr<catalogtest::SampleHome> home;
    std::unique_ptr<TectoraDatas> tectora;

    // A failing QVERIFY in a helper returns from the helper only: the failure is recorded, but the
    // calling test runs on.
    void store(const json& datas)
    {
        QVERIFY(testsupport::write_file(SearchFiterWidget::settings_file_path(), settings_dump(datas)));
    }
    // A file that cannot be opened gives a null value. Text that is no JSON gives a discarded
    // value instead of an exception, because of the false passed to parse.
    static json stored()
    {
        QFile file(SearchFiterWidget::settings_file_path());
        if (!file.open(QIODevice::ReadOnly))
            return json();
        return json::parse(file.readAll().toStdString(), nullptr, false);
    }
    // Picks the entry of the options file out of the default settings, which are keyed by file
    // name. The result is a copy, so a test can change it without touching the defaults of the
    // next one.
    static json defaults()
    {
        json all = settings_names();
        return all[search_setting_file.toStdString()];
    }

private Q_SLOTS:
    void initTestCase()
    {
        home = std::make_unique<catalogtest::SampleHome>();
        tectora = catalogtest::sample_host(QStringLiteral("2025"));
        QVERIFY(tectora);
        // Rows further down use 207 as an attribute the host knows. Without it they would fail for
        // a reason that has nothing to do with the popup.
        QVERIFY(tectora->attributes_dict.contains(QStringLiteral("207")));
    }

    void fields_data()
    {
        // Holds only the keys that differ from the defaults. An empty object therefore tests the
        // defaults themselves.
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<bool>("ok_enabled");
        QTest::newRow("defaults") << R"({})" << "^(Folder|Material|Component|Link)$" << 0 << "83" << 0 << false << true;
        // The four flags stand for Folder, Material, Component and Link in that order, so true,
        // false, false, true gives the pattern ^(Folder|Link)$. Option 1 leaves the attribute
        // number empty, while the column stays 0.
        QTest::newRow("folders and links, all attributes")
            << R"({"ele_type":[true,false,false,true],"search_option":1})" << "^(Folder|Link)$" << 0 << "" << 0
            << false << true;
        // With no type ticked the pattern is an empty string, not an empty group between the
        // anchors, and the ok button is off.
        QTest::newRow("no type") << R"({"ele_type":[false,false,false,false]})" << "" << 0 << "83" << 0 << false
                                 << false;
        // Option 2 takes the number from search_number, here 207 in place of the 83 of the default
        // row.
        QTest::newRow("one attribute") << R"({"search_option":2,"search_number":"207"})"
                                       << "^(Folder|Material|Component|Link)$" << 0 << "207" << 0 << false << true;
        // Option 3 is the one that moves the search to column 2. It carries no number.
        QTest::newRow("attribute numbers, exact, case")
            << R"({"search_option":3,"search_mode":1,"search_case":true})" << "^(Folder|Material|Component|Link)$" << 2
            << "" << 1 << true << true;
        // In mode 4 the case box is disabled, but the stored tick still counts: the search stays
        // case sensitive.
        QTest::newRow("regex keeps its mode and the case tick")
            << R"({"search_mode":4,"search_case":true})" << "^(Folder|Material|Component|Link)$" << 0 << "83" << 4
            << true << true;
        // An unknown mode goes back to 0. It is not cut down to the nearest valid one.
        QTest::newRow("mode out of range") << R"({"search_mode":9})" << "^(Folder|Material|Component|Link)$" << 0
                                           << "83" << 0 << false << true;
        // Every value has the wrong shape: a list of one flag instead of four, numbers written as
        // strings, and 1 where a boolean belongs. Nothing is converted, so the 1 does not count as
        // true and each option falls back by itself.
        QTest::newRow("wrong types give defaults")
            << R"({"ele_type":[true],"search_option":"2","search_mode":"1","search_case":1})"
            << "^(Folder|Material|Component|Link)$" << 0 << "83" << 0 << false << true;
    }
    void fields()
    {
        QFETCH(QString, settings);
        QFETCH(QString, type);
        QFETCH(int, column);
        QFETCH(QString, number);
        QFETCH(int, mode);
        QFETCH(bool, sensitive);
        QFETCH(bool, ok_enabled);
        json datas = defaults();
        const json changes = json::parse(settings.toStdString());
        // Keys are replaced whole, so a short ele_type list really reaches the file short and is
        // not filled up from the defaults.
        for (const auto& item : changes.items())
            datas[item.key()] = item.value();
        store(datas);
        // Declared before the popup, which is given its address, so that it outlives the popup.
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        QCOMPARE(popup.search_type, type);
        QCOMPARE(popup.search_column, column);
        QCOMPARE(popup.search_number, number);
        QCOMPARE(popup.search_mode, mode);
        QCOMPARE(popup.search_case == Qt::CaseSensitive, sensitive);
        QCOMPARE(testsupport::part<QPushButton>(&popup, "ok")->isEnabled(), ok_enabled);
        // The case box depends on the mode alone. In mode 4 it is off even when the tick is
        // stored.
        QCOMPARE(testsupport::part<QCheckBox>(&popup, "search_mode_case")->isEnabled(), mode != 4);
    }

    void attribute_list_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("rows");
        // Only 83 and 207 survive. "083" is dropped although its value is 83, so entries are
        // judged by their spelling too, and 99999 is refused like the zero, the text and the
        // six-digit number.
        QTest::newRow("bad entries skipped")
            << R"(["083","83","123456","0","abc","207","99999"])" << QStringList{"83", "207"};
        // An empty list and a value that is no list both end in the default pair, so the combo box
        // is not left without a row.
        QTest::newRow("empty list") << R"([])" << QStringList{"83", "207"};
        QTest::newRow("not a list") << R"("83")" << QStringList{"83", "207"};
        // The order is numeric: 83, 120, 207. Sorted as text, 83 would come last.
        QTest::newRow("sorted by number") << R"(["207","120","83"])" << QStringList{"83", "120", "207"};
    }
    void attribute_list()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, rows);
        json datas = defaults();
        datas["attributes_list"] = json::parse(list.toStdString());
        store(datas);
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        QStringList shown;
        const QComboBox* attributes = testsupport::part<QComboBox>(&popup, "search_in_attribute_list");
        // Rows are collected as displayed, so the comparison covers their order as well as their
        // content.
        for (int row = 0; row < attributes->count(); ++row)
            shown << attributes->itemText(row);
        QCOMPARE(shown, rows);
    }

    void close_writes_and_keeps_unknown_keys()
    {
        json datas = defaults();
        // A key the popup does not know. It has to survive the rewrite of the file when the popup
        // closes.
        datas["someone_else"] = "kept";
        store(datas);
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        popup.search_show(QStringLiteral("abc"));
        testsupport::part<QPushButton>(&popup, "search_type_link")->setChecked(false);
        testsupport::part<QComboBox>(&popup, "search_mode_list")->setCurrentIndex(2);
        // Leaving without ok still writes the widgets' state to the file. Cancelling concerns the
        // search, not the stored options.
        popup.search_quit_clicked();
        const json written = stored();
        QCOMPARE(written["someone_else"], json("kept"));
        QCOMPARE(written["ele_type"], json({true, true, true, false}));
        QCOMPARE(written["search_mode"], json(2));
        // A braced list of two strings is an array here: the JSON library builds an object only
        // from a list whose elements are all pairs.
        QCOMPARE(written["attributes_list"], json({"83", "207"}));
    }

    // The options file is a settings file: what cannot be read in its place
    // is set aside with a word to the user, and a file whose backup failed
    // is not replaced.
    void unreadable_options_set_aside()
    {
        const QString path = SearchFiterWidget::settings_file_path();
        const QString copy = tqe_settings_path() + "backup/" + search_setting_file + " - unreadable.ini";
        // A copy left by an earlier run would satisfy the checks below even if nothing was set
        // aside this time.
        QFile::remove(copy);
        // The closing brace is missing, so the text is no valid JSON although its one key is
        // readable.
        QVERIFY(testsupport::write_file(path, "{\"search_mode\": 2"));
        testsupport::ScriptedMessages messages;
        // The answer must be queued before the popup exists, because the message comes up during
        // construction.
        messages.answer(MessageButton::Ok);
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        // The 2 in the broken text is not rescued: an unreadable file counts as a whole.
        QCOMPARE(popup.search_mode, 0);
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY2(messages.calls().first().message.endsWith(copy), qPrintable(messages.calls().first().message));
        QCOMPARE(testsupport::read_file(copy), QByteArray("{\"search_mode\": 2"));
        QFile::remove(copy);
    }
    void options_not_replaced_without_backup()
    {
        json datas = defaults();
        // Differs both from the default and from the index chosen below, so a rewrite of the file
        // would show in its bytes.
        datas["search_mode"] = 3;
        store(datas);
        const QByteArray before = testsupport::read_file(SearchFiterWidget::settings_file_path());
        const QString backup = tqe_settings_path() + "backup";
        const QString moved = tqe_settings_path() + "backup moved";
        // A failed rename is accepted only when there was no backup folder to move.
        QVERIFY(QDir().rename(backup, moved) || !QFileInfo::exists(backup));
        // A plain file now holds the folder's name, so no copy can be put inside it and the backup
        // has to fail.
        QVERIFY(testsupport::write_file(backup, "in the way"));
        {
            testsupport::ScriptedMessages messages;
            messages.answer(MessageButton::Ok);  // the backup's own message
            QPushButton button;
            SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
            popup.search_show(QString());
            testsupport::part<QComboBox>(&popup, "search_mode_list")->setCurrentIndex(1);
            // The false return is how a caller learns that nothing was saved. The block ends the
            // popup before the bytes are compared, so the comparison also covers what its
            // destruction does.
            QVERIFY(!popup.search_save_settings(SearchFiterWidget::settings_file_path(), false));
        }
        QCOMPARE(testsupport::read_file(SearchFiterWidget::settings_file_path()), before);
        QVERIFY(QFile::remove(backup));
        // Puts the real folder back for the tests that follow. The first half covers a run that
        // had none.
        QVERIFY(!QFileInfo::exists(moved) || QDir().rename(moved, backup));
    }

    void cancel_after_a_change_ends_the_search()
    {
        store(defaults());
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        QSignalSpy cancelled(&popup, &SearchFiterWidget::cancel_search_filter);
        QSignalSpy accepted(&popup, &SearchFiterWidget::modify_search_filter);
        popup.search_show(QString());
        popup.search_quit_clicked();
        // Closing an untouched popup leaves the running search alone.
        QCOMPARE(cancelled.count(), 0);
        // Changed and changed back still counts.
        popup.search_show(QString());
        testsupport::part<QPushButton>(&popup, "search_type_folder")->setChecked(false);
        testsupport::part<QPushButton>(&popup, "search_type_folder")->setChecked(true);
        popup.search_quit_clicked();
        QCOMPARE(cancelled.count(), 1);
        popup.search_show(QString());
        testsupport::part<QComboBox>(&popup, "search_mode_list")->setCurrentIndex(1);
        // Confirming emits the accepting signal only, so the count of cancellations stays at 1
        // from the round before.
        popup.search_ok_clicked();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(popup.search_mode, 1);
    }

    // Ctrl+S is "Rechercher", also after the form was translated again: a
    // button's new text used to drop its shortcut.
    void ctrl_s_searches_after_a_translation()
    {
        store(defaults());
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        QSignalSpy accepted(&popup, &SearchFiterWidget::modify_search_filter);
        popup.search_show(QString());
        // Marks translated texts with square brackets. It is declared after the popup and so goes
        // away first.
        testsupport::MarkingTranslator translation;
        popup.retranslate();
        // Proves that the text was really set anew. Otherwise the shortcut would be tested on a
        // button nobody touched.
        QCOMPARE(testsupport::part<QPushButton>(&popup, "ok")->text(), QString("[Rechercher]"));
        QApplication::setActiveWindow(&popup);
        // Qt delivers shortcuts in the active window only, so the key press has to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&popup));
        // The key goes to the popup, not to the button, so only the shortcut can lead to the
        // search.
        QTest::keyClick(&popup, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(accepted.count(), 1);
        QVERIFY(!popup.isVisible());
    }

    void reset_chooses_all_attributes()
    {
        json datas = defaults();
        // Type, mode and case all start away from their reset values, so each comparison below can
        // fail.
        datas["ele_type"] = {false, true, false, false};
        datas["search_mode"] = 3;
        datas["search_case"] = true;
        store(datas);
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        popup.search_settings_reset();
        // Reset is not the same as the stored defaults: those select attribute 83, while reset
        // selects all attributes and empties the number.
        QVERIFY(testsupport::part<QRadioButton>(&popup, "search_in_attribute_all")->isChecked());
        QCOMPARE(popup.search_type, QStringLiteral("^(Folder|Material|Component|Link)$"));
        QCOMPARE(popup.search_mode, 0);
        QCOMPARE(popup.search_case, Qt::CaseInsensitive);
        QCOMPARE(popup.search_number, QString());
    }

    void export_then_import_in_another_popup()
    {
        store(defaults());
        const QString file = home->path() + QStringLiteral("options.ini");
        QPushButton button;
        {
            SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
            // The attribute must be in the list before it can be selected two lines further down.
            popup.search_model_add(QStringLiteral("120"));
            testsupport::part<QRadioButton>(&popup, "search_in_attribute_one")->setChecked(true);
            QVERIFY(popup.search_model_select(QStringLiteral("120")));
            testsupport::part<QPushButton>(&popup, "search_type_component")->setChecked(false);
            testsupport::part<QComboBox>(&popup, "search_mode_list")->setCurrentIndex(3);
            testsupport::part<QCheckBox>(&popup, "search_mode_case")->setChecked(true);
            QVERIFY(popup.search_save_settings(file, true));
        }
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const json written = json::parse(exported.readAll().toStdString());
        // An export carries the options but not the user's own attribute list, unlike the file
        // written on closing.
        QVERIFY(!written.contains("attributes_list"));
        QCOMPARE(written["search_number"], json("120"));

        // The second popup must start from the defaults, so that what it shows later can only come
        // from the import.
        store(defaults());
        SearchFiterWidget other(nullptr, tectora.get(), nullptr, &button);
        // The exported file names 120 without listing it, so this popup gets it by hand before the
        // import selects it.
        other.search_model_add(QStringLiteral("120"));
        // Importing must not move the folder remembered for exports.
        const QString paths_before = other.export_path;
        other.search_load_settings(file, true);
        QVERIFY(testsupport::part<QRadioButton>(&other, "search_in_attribute_one")->isChecked());
        QCOMPARE(other.search_number, QStringLiteral("120"));
        QCOMPARE(other.search_type, QStringLiteral("^(Folder|Material|Link)$"));
        QCOMPARE(other.search_mode, 3);
        QCOMPARE(other.search_case, Qt::CaseSensitive);
        QCOMPARE(other.export_path, paths_before);
        // This list keeps the order in which attributes were added, with 120 last, while the combo
        // box sorts its rows by number.
        QCOMPARE(other.search_get_attributes_list(), (QStringList{"83", "207", "120"}));

        // A file that is no JSON resets the options to their defaults.
        QVERIFY(testsupport::write_file(file, "not json"));
        other.search_load_settings(file, true);
        QVERIFY(testsupport::part<QRadioButton>(&other, "search_in_code")->isChecked());
        QCOMPARE(other.search_mode, 0);
        // The reset touches the options only. The attribute added by hand stays.
        QCOMPARE(other.search_get_attributes_list(), (QStringList{"83", "207", "120"}));

        // Nor does a file nested deeper than any options file: copying it
        // would go down every level.
        QVERIFY(testsupport::write_file(file, "{\"search_mode\": 2, \"ele_type\": [" + QByteArray(100000, '[')
                                                  + QByteArray(100000, ']') + ", true, true, true]}"));
        // The brackets are balanced and ele_type still has four elements, so the text is valid
        // JSON and only its depth can rule it out. Mode 2 in the same file is not taken over
        // either: the file is dropped whole.
        other.search_load_settings(file, true);
        QCOMPARE(other.search_mode, 0);
        QCOMPARE(other.search_type, QStringLiteral("^(Folder|Material|Component|Link)$"));
    }

    // The folder remembered for the next export is the one the file went to.
    void export_remembers_the_folder_of_the_file()
    {
        store(defaults());
        const QString folder = home->path() + QStringLiteral("exports/");
        QVERIFY(QDir().mkpath(folder));
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(folder + QStringLiteral("fav1.ini"));
        popup.search_export();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("fav1.ini")));
        // Only the folder is kept, with its closing slash, so a file name can be appended
        // directly.
        QCOMPARE(popup.export_path, folder);
        popup.search_quit_clicked();
        // The folder reaches the settings file when the popup closes.
        QCOMPARE(stored()["path_export"], json(folder));
    }

    void attribute_83_stays_listed()
    {
        store(defaults());
        QPushButton button;
        SearchFiterWidget popup(nullptr, tectora.get(), nullptr, &button);
        popup.search_model_add(QStringLiteral("120"));
        QVERIFY(!popup.search_model_add(QStringLiteral("120")));
        // The two default attributes and 120, which counts once although it was added twice.
        QCOMPARE(popup.search_get_attributes_list().size(), 3);
        const int row83 = popup.search_get_index(QStringLiteral("83"), false, true);
        // Column 1 of each row carries its remove button as an index widget. The row number is
        // used on search_filter, the model behind the view, and not on the unsorted source.
        auto* remove83 = qobject_cast<QPushButton*>(
            popup.search_tableview->indexWidget(popup.search_filter->index(row83, 1)));
        QVERIFY(remove83);
        // The button is there but disabled, so 83 cannot be taken off the list.
        QVERIFY(!remove83->isEnabled());
        // An attribute the host does not know is refused, as it is when read from the file.
        QVERIFY(!popup.search_model_add(QStringLiteral("99999")));
    }
};

QTEST_MAIN(TestSearchFilter)
#include "test_search_filter.moc"
