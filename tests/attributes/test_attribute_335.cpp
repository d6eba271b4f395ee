// The texture row: paths kept in the host's stored form, relative to the
// catalog's or the standard's texture folder; existence checked with one
// warning per refusal; the file dialog and the menus of textures used; the
// pictures of texture files.
#include "editor_bench.h"

#include "attributes/attribute_335.h"
#include "foundation/widgets/formatting.h"
#include "attributes/widget_apercu.h"
#include "catalog/creation.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "support/menu_entries.h"
#include "support/pipe_watch.h"
#include "support/program_home_case.h"
#include "support/unusual_files.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace attributestest;

namespace {

// Builds a catalog and a standard texture folder with real images in a temporary directory, opens
// an empty 335 row in an active panel and drives its editor by typing, by double click or by the
// browse button. Outcomes are read from the cell, the field, the undo entries, the recorded
// messages and the host's texture lists. Callbacks stand in for the file dialog and the menus, so
// no test waits for a user, and cleanup() empties them again. Each test or data row makes its own
// bench, so catalog state does not carry over. Warnings are compared with this text word for word.
const QString warning = "La texture choisie ne semble pas exister";

// The temporary directory belongs to this derived struct, so the texture files are gone before the
// base's destructor takes the panel down.
struct TextureBench : EditorBench {
    QTemporaryDir dir;
    QString catalog_folder;  // "<dir>/cat/design/"
    QString std_folder;      // "<dir>/std/Design/"

    TextureBench()
    {
        tectora.catalog_user_path = dir.path() + "/cat/";
        auto paths = std::make_shared<TectoraPaths>("2025", "2025", "SOFTWARE\\NONE");
        paths->std_path = dir.path() + "/std/";
        tectora.tectora_paths = paths;
        // The two folder names differ in case, "design" for the catalog and "Design" for the
        // standard, which counts on a case-sensitive file system.
        catalog_folder = dir.path() + "/cat/design/";
        std_folder = dir.path() + "/std/Design/";
        picture(catalog_folder + "Wood/Oak.surf", Qt::darkYellow);
        picture(std_folder + "Stone.surf", Qt::gray);
        // The base bench defines only 83 and 207, so 335 must be defined before a row with that
        // number is opened.
        define("335", "Texture", code_attr_str);
    }
    static void picture(const QString& path, Qt::GlobalColor colour)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        // The format is named because QImage::save() would otherwise take it from the file ending,
        // and .surf is no image format it knows. A failed check returns from this helper only, not
        // from the calling test.
        QVERIFY(image.save(path, "TIFF"));
    }
    // The row is added to the material before open(), since the panel builds its editors from the
    // rows it finds then. The stored value starts empty.
    Attribute335* row335()
    {
        add("335", "");
        open();
        return row<Attribute335>("335");
    }
};

}  // namespace

class TestAttribute335 : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row, failed ones included. The
    // callbacks set by the tests hold references to local variables, so they must not stay
    // installed once the test has returned.
    void cleanup()
    {
        Formatting::set_menu_runner({});
        set_file_dialog_provider({});
    }

    void stored_form_data()
    {
        // The real folders are not known yet when this table is filled, as each row gets its own
        // temporary directory later.
        QTest::addColumn<QString>("path");  // "<cat>", "<std>" stand for the folders
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("verifies");
        // In the stored form each separator is two backslash characters, which the literal writes
        // as four.
        QTest::newRow("under the catalog folder") << "<cat>Wood/Oak.surf" << "Wood\\\\Oak.surf" << true;
        QTest::newRow("catalog folder in another case, host separators")
            << "<CAT>Wood\\Oak.surf" << "Wood\\\\Oak.surf" << true;
        QTest::newRow("under the standard folder") << "<std>Stone.surf" << "Stone.surf" << true;
        QTest::newRow("stored form again") << "Wood\\\\Oak.surf" << "Wood\\\\Oak.surf" << true;
        QTest::newRow("relative in another case") << "wood\\\\oak.surf" << "wood\\\\oak.surf" << true;
        // Case is ignored in folder and file names, as the row above shows, but the ending has to
        // be exactly .surf.
        QTest::newRow("ending in another case") << "Wood\\\\Oak.SURF" << "Wood\\\\Oak.SURF" << false;
        QTest::newRow("missing file") << "Missing.surf" << "Missing.surf" << false;
        // An empty path passes the check, so clearing the row is not refused.
        QTest::newRow("empty") << "" << "" << true;
    }
    void stored_form()
    {
        QFETCH(QString, path);
        QFETCH(QString, stored);
        QFETCH(bool, verifies);
        TextureBench b;
        Attribute335* editor = b.row335();
        QString full = path;
        full.replace("<cat>", b.catalog_folder).replace("<std>", b.std_folder);
        // Changes the case of the last two folders only and turns every slash into a backslash:
        // "/tmp/x/cat/design/" becomes "\tmp\x\CAT\DESIGN\". The replacement above is
        // case-sensitive and has left "<CAT>" in place. A copy is taken because replace() alters
        // its string.
        full.replace("<CAT>", QString(b.catalog_folder).replace("/cat/design/", "/CAT/DESIGN/").replace('/', '\\'));
        const QString converted = editor->surface_path_convert(full);
        QCOMPARE(converted, stored);
        // Converting a stored value again must change nothing; in particular, separators already
        // doubled must not be doubled once more.
        QCOMPARE(editor->surface_path_convert(converted), converted);
        // With false as second argument the check only answers: even the refused rows must leave
        // the message list empty.
        QCOMPARE(editor->verification_surface_path(converted, false), verifies);
        QVERIFY(b.messages.isEmpty());
    }

    void outside_path_stays_absolute()
    {
        TextureBench b;
        Attribute335* editor = b.row335();
        QTemporaryDir other;
        // The file has the same name as the one in the catalog folder, so a match on the name
        // alone would give the wrong texture.
        TextureBench::picture(other.path() + "/Tex/Oak.surf", Qt::red);
        const QString stored = editor->surface_path_convert(other.path() + "/Tex/Oak.surf");
        // The file system root becomes drive "Z:" and each slash two backslashes:
        // "/tmp/x/Tex/Oak.surf" is stored as "Z:\\tmp\\x\\Tex\\Oak.surf". get_surface_path() has
        // to undo exactly this.
        QCOMPARE(stored, "Z:" + QString(other.path() + "/Tex/Oak.surf").replace('/', "\\\\"));
        QCOMPARE(editor->get_surface_path(stored), other.path() + "/Tex/Oak.surf");
        // Read back from the catalog, it still names the file.
        const QList<QStandardItem*> row = install_creation(b.tectora).attribute_line(stored, "335");
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.first()->text(), stored);
        QCOMPARE(editor->get_surface_path(row.first()->text()), other.path() + "/Tex/Oak.surf");
        // These items were never put into a model, so the test still owns them.
        qDeleteAll(row);
    }

    void set_path_data()
    {
        QTest::addColumn<QString>("how");    // "typed:" or "dialog:" with "<cat>" for the folder
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("typed, found") << "typed:Wood\\Oak.surf" << "Wood\\\\Oak.surf" << QStringList();
        // The warning does not block the value: the missing path is stored, listed and undoable
        // like a found one.
        QTest::newRow("typed, missing: one warning, stored") << "typed:Missing.surf" << "Missing.surf"
                                                             << QStringList{warning};
        QTest::newRow("typed, upper-case ending") << "typed:Wood\\Oak.SURF" << "Wood\\\\Oak.SURF" << QStringList{warning};
        QTest::newRow("chosen in the dialog") << "dialog:<cat>Wood/Oak.surf" << "Wood\\\\Oak.surf" << QStringList();
    }
    void set_path()
    {
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(QStringList, messages);
        TextureBench b;
        Attribute335* editor = b.row335();
        // The warning takes the focus from the field while the path is being handled. A second
        // loss of focus must not repeat the check, or two messages would be recorded.
        b.message_steals_focus = &b.panel;
        if (how.startsWith("typed:")) {
            editor->value_attrib->setFocus();
            QTest::keyClicks(editor->value_attrib, how.mid(6));
            b.leave();
        } else {
            const QString chosen = how.mid(7).replace("<cat>", b.catalog_folder);
            QString start;
            set_file_dialog_provider([&start, chosen](const FileDialogRequest& request) {
                start = request.start;
                return chosen;
            });
            QTest::mouseDClick(editor->value_attrib, Qt::LeftButton);
            // With an empty row the dialog has to start in the catalog's texture folder.
            QVERIFY(start.startsWith(b.catalog_folder));
        }
        QCOMPARE(b.cell("335", 0)->text(), stored);
        QCOMPARE(editor->value_attrib->text(), stored);
        QCOMPARE(b.messages, messages);
        // An empty old value is written as "Vide" in the undo tooltip.
        QCOMPARE(b.last_tooltip(), "[MUR-01] modification : 335\n     Vide --> " + stored);
        // An empty message list stands for an accepted path here: the preview button is shown,
        // with an icon, only then.
        QCOMPARE(editor->preview_bt->isVisibleTo(editor), messages.isEmpty());
        QCOMPARE(editor->preview_bt->icon().isNull(), !messages.isEmpty());
        QCOMPARE(b.tectora.surface_all_list, QStringList{stored});
        QCOMPARE(b.tectora.recent_icons_list, QStringList{stored});
        // Leaving again commits nothing more.
        editor->value_attrib->setFocus();
        b.leave();
        // The whole edit gives one undo entry, and leaving the unchanged field adds neither an
        // entry nor a second warning.
        QCOMPARE(b.records().size(), 1);
        QCOMPARE(b.messages, messages);
    }

    void texture_menu_data()
    {
        QTest::addColumn<QStringList>("surfaces");  // surface_list and surface_all_list
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("most_used");
        // Recent textures alone do not bring up the two extra entries; with no used textures the
        // menu offers browsing only.
        QTest::newRow("nothing met") << QStringList() << QStringList{"Stone.surf"}
                                     << QStringList{"Parcourir texture"} << QStringList();
        // Ordered by number of uses: Stone.surf occurs twice and comes before Wood\\Oak.surf,
        // although that one is listed first. Gone.surf has no file in either folder and is
        // dropped.
        QTest::newRow("used textures, missing ones left out")
            << QStringList{"Wood\\\\Oak.surf", "Stone.surf", "Stone.surf", "Gone.surf"}
            << QStringList{":/Images/folder.png", "Stone.surf"}
            << QStringList{"Parcourir texture", "Les plus utilisés", "Les plus récents"}
            << QStringList{"Stone.surf", "Wood\\\\Oak.surf"};
    }
    void texture_menu()
    {
        QFETCH(QStringList, surfaces);
        QFETCH(QStringList, recent);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, most_used);
        TextureBench b;
        b.tectora.surface_list = surfaces;
        b.tectora.surface_all_list = surfaces;
        b.tectora.recent_icons_list = recent;
        Attribute335* editor = b.row335();
        QStringList shown;
        // Returning no action acts like closing the menu without a choice, so only the titles are
        // collected.
        Formatting::set_menu_runner([&shown](QMenu* menu, const QPoint&) {
            shown += testsupport::menu_titles(menu);
            return static_cast<QAction*>(nullptr);
        });
        editor->browser_bt->click();
        QCOMPARE(shown, entries);
        QCOMPARE(editor->surfaces_most_used(), most_used);
        // Icons of the shared recent list are no textures.
        QCOMPARE(editor->surfaces_recent(), QStringList{"Stone.surf"});
        QCOMPARE(b.hub.formula_widget_closes, 1);
    }

    void pictures()
    {
        TextureBench b;
        QVERIFY(picture_loading(QString()).isNull());
        // The content decides, not the ending: a .surf file holding plain text gives a null
        // picture.
        const QString text_file = b.dir.path() + "/not_an_image.surf";
        QFile file(text_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("texte");
        file.close();
        QVERIFY(picture_loading(text_file).isNull());
        const QPixmap oak = picture_loading(b.catalog_folder + "Wood/Oak.surf");
        QCOMPARE(oak.size(), QSize(8, 8));
        WidgetApercu preview(nullptr, b.catalog_folder + "Wood/Oak.surf");
        // The preview enlarges the 8 by 8 picture to 150 by 150.
        QCOMPARE(preview.picture->pixmap(Qt::ReturnByValue).size(), QSize(150, 150));

        // A texture name given to a pipe, or to a link to one, is never opened.
        const QString fifo = b.dir.path() + "/fifo.surf";
        QVERIFY(testsupport::make_special_file(fifo, testsupport::SpecialFile::Pipe));
        // The link lies in the catalog folder under an ordinary texture name, so only a look at
        // its target reveals the pipe.
        const QString link = b.catalog_folder + "Pipe.surf";
        QVERIFY(testsupport::make_link(link, fifo));
        for (const QString& path : {fifo, link}) {
            // Starts as false so that the check below fails if the loading never finishes; opening
            // a pipe for reading can block until something writes to it.
            bool empty = false;
            const QString late = testsupport::late_on_pipes({fifo}, [&] { empty = picture_loading(path).isNull(); });
            QVERIFY2(late.isEmpty(), qPrintable(late));
            QVERIFY(empty);
        }
    }
};

QTEST_MAIN(TestAttribute335)
#include "test_attribute_335.moc"
