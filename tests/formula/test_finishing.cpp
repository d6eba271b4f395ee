// The finishing builder driven through its buttons: the attribute list of
// the formula favourites, the call text it hands over, the layer buttons,
// the settings it keeps, and the attribute picker reached through its hook.
#include "formula/finishing.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/formula_fixtures.h"
#include "host/tectora_manage.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

// The attribute picker as the builder sees it: it is opened with a mode and
// an opener, and answers with finishing_signal.
class FakePicker : public QWidget {
    Q_OBJECT
public:
    // Only records the call and shows nothing: the test plays the user's choice itself by emitting
    // finishing_signal afterwards. The list of attributes already present is accepted to fit the
    // call and then ignored.
    void attribute_show(const QString& mode, QWidget* opener, const QStringList& present = {})
    {
        modes << mode;
        openers << opener;
        Q_UNUSED(present);
    }
    // Modes and openers grow together, one entry in each per opening, so picker_hook can compare
    // the whole lists and would fail on a second, unwanted opening.
    QStringList modes;
    QList<QWidget*> openers;

Q_SIGNALS:
    // Carries the number of the chosen attribute as text, e.g. "230", not its name.
    void finishing_signal(const QString& number);
};

// Puts "EN " before the texts of the "Finishing" context, so that language_change can tell a text
// set anew from one left over, without needing a real catalogue: "Second-Œuvre" becomes "EN
// Second-Œuvre".
class MarkingTranslator : public QTranslator {
public:
    // No catalogue is loaded here, so the base class would report itself empty, and Qt sends no
    // language change event when an empty translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string means "not translated here": Qt goes on to the next translator and finally
        // to the source text, so other contexts keep their wording.
        if (qstrcmp(context, "Finishing") != 0)
            return QString();
        // The source texts hold accents and ligatures in UTF-8, which a Latin-1 conversion would
        // garble.
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
};

// Finds a button by object name and class. The callers use the result unchecked, so the names in
// this file have to match the object names set in the window; a name that is not found gives null.
QPushButton* button(Finishing& finishing, const QString& name)
{
    return finishing.findChild<QPushButton*>(name);
}

QComboBox* combo(Finishing& finishing, const char* name)
{
    return finishing.findChild<QComboBox*>(name);
}

// The button of a layer, as the stored selection names it.
QPushButton* layer(Finishing& finishing, int button_number)
{
    // The two special buttons are sorted out before the numbered ones, because their object names
    // end in a word and not in a number.
    if (button_number == layer_button_upper)
        return button(finishing, "layer_upper");
    if (button_number == layer_button_all)
        return button(finishing, "layer_all");
    // The number is padded to two digits: 3 gives "layer_03" and 10 gives "layer_10".
    return button(finishing, QString("layer_%1").arg(button_number, 2, 10, QChar('0')));
}

// Reads the entries in the order the user sees them, so a comparison with the result checks the
// sorting as well as the content.
QStringList attribute_names(Finishing& finishing)
{
    QStringList names;
    for (int i = 0; i < combo(finishing, "attribute")->count(); ++i)
        names << combo(finishing, "attribute")->itemText(i);
    return names;
}

// The name must match exactly, case included. An unknown name gives index -1, which leaves no
// attribute current, and "Ajouter" then builds nothing.
void choose_attribute(Finishing& finishing, const QString& name)
{
    QComboBox* attributes = combo(finishing, "attribute");
    attributes->setCurrentIndex(attributes->findText(name));
}

// Reads the stored settings anew at each call, so that a check made after close() looks at what
// the window has stored and not at what it still holds in memory.
json formula_settings()
{
    return settings_read(formula_setting_file);
}

}  // namespace

// Each test builds its own window on one shared TectoraDatas. What a test may change there or in
// the settings, the favourites and the stored choices, is set again by init(), so the tests do not
// depend on their order.
class TestFinishing : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Handed to the windows as a plain pointer. The windows are locals of the tests, so they are
    // gone before cleanupTestCase() releases it.
    std::unique_ptr<TectoraDatas> m_tectora;
    // Filled by the presenter as "title|message", with "|buttons" added when the box asks for
    // buttons of its own.
    QStringList m_messages;

private Q_SLOTS:
    void initTestCase()
    {
        // The program home is created before the datas object and released after it in
        // cleanupTestCase(), so it exists for the whole life of that object.
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
        // Takes the place of the message box: the text is recorded and answered with Ok at once,
        // so no modal box can hold up the run.
        set_message_presenter([this](const QString& title, const QString& message, const MessageOptions& options,
                                     bool*) {
            m_messages << title + "|" + message + (options.type_bouton == MessageButtons() ? "" : "|buttons");
            return MessageButton::Ok;
        });
        m_tectora = std::make_unique<TectoraDatas>("FR");
        // Sorted by name, the list differs from both number orders.
        formulatest::define_attribute(*m_tectora, "99", "Aire");
        // By name the favourites come as 99, 229, 220; as numbers they would be 99, 220, 229 and
        // as texts 220, 229, 99. A list sorted by the wrong key therefore cannot pass.
        formulatest::define_attribute(*m_tectora, "220", "Zone");
        formulatest::define_attribute(*m_tectora, "229", "Mur");
        // Defined but without a name: the attribute list has to leave it out even though it is a
        // favourite.
        formulatest::define_attribute(*m_tectora, "221", "");
        // Defined and named, but not among the favourites set by init(). As fresh settings
        // remember 209, this shows that a definition alone does not bring an attribute into the
        // list.
        formulatest::define_attribute(*m_tectora, "209", "Corps d'état");
    }
    void cleanupTestCase()
    {
        // The presenter holds a pointer to this test object, so it is taken away before the object
        // goes.
        set_message_presenter({});
        m_tectora.reset();
        m_home.reset();
    }
    void init()
    {
        // help() compares the whole list, so messages of an earlier test must not remain in it.
        m_messages.clear();
        // 221 has no name, 222 no definition.
        m_tectora->formula_favorite_list = QStringList{"99", "220", "221", "222", "229"};
        // Emptied settings bring back the defaults the tests start from: type 0, attribute 209 and
        // "Supérieure" alone. Without this, a window would open with what the previous test stored
        // at its closing.
        QVERIFY(settings_save(formula_setting_file, json::object()));
    }

    // Looks at the window before show_finish(): the types, the current type and the layer states
    // are already there after construction, while the attributes are loaded at the opening.
    void form()
    {
        Finishing finishing(m_tectora.get());
        QCOMPARE(finishing.windowTitle(), QString("Second-Œuvre"));
        QVERIFY(finishing.isWindow());
        QCOMPARE(finishing.windowModality(), Qt::ApplicationModal);
        QComboBox* types = combo(finishing, "finishing");
        QCOMPARE(types->count(), 5);
        QCOMPARE(types->itemText(0), QString("Sol"));
        QCOMPARE(types->itemText(4), QString("Matériaux supplémentaires"));
        QCOMPARE(types->currentIndex(), 0);
        // The attribute list stays empty until the first opening.
        QCOMPARE(combo(finishing, "attribute")->count(), 0);
        // The texts are the plain numbers, although the object names are padded to two digits.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(layer(finishing, n)->text(), QString::number(n));
        QVERIFY(layer(finishing, layer_button_upper)->isChecked());
        QVERIFY(!layer(finishing, layer_button_all)->isChecked());
    }

    // With fresh settings the remembered attribute, 209, is no formula
    // favourite: no attribute is current and "Ajouter" builds nothing.
    void fresh_settings()
    {
        Finishing finishing(m_tectora.get());
        // The remembered number is available right after construction, before the attribute list
        // exists.
        QCOMPARE(finishing.attribute_number, QString("209"));
        finishing.show_finish();
        // Two of the five favourites are missing here: 221 for want of a name and 222 for want of
        // a definition.
        QCOMPARE(attribute_names(finishing), (QStringList{"Aire", "Mur", "Zone"}));
        QCOMPARE(combo(finishing, "attribute")->currentIndex(), -1);
        QSignalSpy added(&finishing, &Finishing::finishing_formula_add);
        // With no attribute current, the click sends no signal and also leaves the window open, so
        // the user can still choose one.
        button(finishing, "ok")->click();
        QCOMPARE(added.count(), 0);
        QVERIFY(finishing.isVisible());

        // Closing without an attribute keeps the stored number.
        finishing.close();
        // The current index is -1 at the closing; storing an empty number instead would lose the
        // remembered attribute.
        QCOMPARE(formula_settings().value("finishing_attribute_select", ""), std::string("209"));
        QCOMPARE(finishing.attribute_number, QString("209"));
    }

    void attribute_list()
    {
        Finishing finishing(m_tectora.get());
        finishing.show_finish();
        // The model has a second column the closed combo box does not show: column 0 holds the
        // name and column 1 the number, and each cell carries the other value as its tooltip.
        const QAbstractItemModel* model = combo(finishing, "attribute")->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(1, 0).data().toString(), QString("Mur"));
        QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(), QString("229"));
        QCOMPARE(model->index(1, 1).data().toString(), QString("229"));
        QCOMPARE(model->index(1, 1).data(Qt::ToolTipRole).toString(), QString("Mur"));
        // The icon sits on the name cell; without it the row would still read correctly, so it is
        // checked on its own.
        QVERIFY(!model->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

        // A favourite removed meanwhile is gone at the next opening.
        m_tectora->formula_favorite_list.removeAll("99");
        // The list is built at the opening, so the window has to be closed and shown again before
        // the removal can be seen. init() puts 99 back for the next test.
        finishing.close();
        finishing.show_finish();
        QCOMPARE(attribute_names(finishing), (QStringList{"Mur", "Zone"}));
    }

    // The texts built through the buttons of the window.
    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("attribute");
        // The layer buttons to click, in order, starting from a new form with "Supérieure"
        // checked. An empty list keeps that state, hence the ";0" of the first row.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("text");
        QTest::newRow("floor, uppermost") << 0 << "Mur" << QList<int>{} << "Obj_Floor(@229@ ;0)";
        // Clicked as 3 then 1, but written in ascending order: the text follows the button states
        // and not the order of the clicks.
        QTest::newRow("floor, layers 1 and 3") << 0 << "Mur" << QList<int>{3, 1} << "Obj_Floor(@229@ ;1 ;3)";
        QTest::newRow("vertical surfaces, every layer")
            << 2 << "Mur" << QList<int>{layer_button_all} << "Obj_VSurface(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)";
        // The second click unchecks "Toutes" alone. The ten numbered buttons stay checked, so the
        // text is the same as in the row above.
        QTest::newRow("Toutes cleared keeps the ten") << 2 << "Mur" << QList<int>{layer_button_all, layer_button_all}
                                                      << "Obj_VSurface(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)";
        // Layer 4 first clears "Supérieure"; the click on "Supérieure" then clears layer 4, which
        // leaves ";0".
        QTest::newRow("ceiling, a layer then the uppermost")
            << 3 << "Mur" << QList<int>{4, layer_button_upper} << "Obj_Ceiling(@229@ ;0)";
        QTest::newRow("checked uppermost clicked: no layer part")
            << 0 << "Mur" << QList<int>{layer_button_upper} << "Obj_Floor(@229@)";
        // "Supérieure" is still checked here, yet this type ignores the layers and takes a fixed
        // ";1" with no blank before the semicolon.
        QTest::newRow("baseboard") << 1 << "Zone" << QList<int>{} << "Obj_Baseboard(@220@;1)";
        QTest::newRow("additional materials") << 4 << "Aire" << QList<int>{} << "Obj_Material(@99@;1)";
    }
    void texts()
    {
        QFETCH(int, type);
        QFETCH(QString, attribute);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, text);
        Finishing finishing(m_tectora.get());
        finishing.show_finish();
        // Keyboard shortcuts are matched only in the active window, so the Ctrl+S below needs the
        // window activated first.
        QApplication::setActiveWindow(&finishing);
        QVERIFY(QTest::qWaitForWindowActive(&finishing));
        // The layers are clicked while the first type is still current. Types 1 and 4 disable the
        // layer buttons, and a click on a disabled button would be lost.
        for (int button_number : clicks)
            QTest::mouseClick(layer(finishing, button_number), Qt::LeftButton);
        combo(finishing, "finishing")->setCurrentIndex(type);
        choose_attribute(finishing, attribute);

        QSignalSpy added(&finishing, &Finishing::finishing_formula_add);
        // Noted while the signal is being sent, because the window is closed by the time the test
        // goes on: the text has to be handed over first and the window closed after it.
        bool visible_when_added = false;
        connect(&finishing, &Finishing::finishing_formula_add, this,
                [&]() { visible_when_added = finishing.isVisible(); });
        QTest::keyClick(&finishing, Qt::Key_S, Qt::ControlModifier);
        // A button's key clicks it after a short animation.
        QTRY_COMPARE(added.count(), 1);
        // The signal carries the finished call text as its first argument.
        QCOMPARE(added.first().first().toString(), text);
        QVERIFY(visible_when_added);
        QVERIFY(!finishing.isVisible());
        // The default -2 is neither a type nor the -1 stored for "no type", so a missing key
        // cannot pass for a stored value.
        QCOMPARE(formula_settings().value("finishing_select", -2), type);
        // Takes the part between the first two "@" signs: "Obj_Floor(@229@ ;0)" splits into
        // "Obj_Floor(", "229" and " ;0)", and part 1 is the attribute number.
        const QString number = text.section('@', 1, 1);
        QCOMPARE(QString::fromStdString(formula_settings().value("finishing_attribute_select", "")), number);
        QCOMPARE(finishing.attribute_number, number);
    }

    // Types without layers disable the twelve buttons, whose states are kept
    // and stored all the same.
    void type_rule()
    {
        Finishing finishing(m_tectora.get());
        finishing.show_finish();
        // The first click clears "Supérieure" and the second adds to the first, which leaves 2 and
        // 5 checked.
        QTest::mouseClick(layer(finishing, 2), Qt::LeftButton);
        QTest::mouseClick(layer(finishing, 5), Qt::LeftButton);
        combo(finishing, "finishing")->setCurrentIndex(finishing_baseboard);
        // From -1 to 10 the loop covers "Toutes", "Supérieure" and the ten layers.
        for (int b = -1; b <= 10; ++b)
            QVERIFY(!layer(finishing, b)->isEnabled());
        // Disabling must not uncheck: the user finds the same layers again on going back to a type
        // that has them.
        QVERIFY(layer(finishing, 2)->isChecked());
        combo(finishing, "finishing")->setCurrentIndex(finishing_ceiling);
        for (int b = -1; b <= 10; ++b)
            QVERIFY(layer(finishing, b)->isEnabled());
        // The window is closed with the layer buttons disabled, so the check below shows that
        // their states are stored even then.
        combo(finishing, "finishing")->setCurrentIndex(finishing_material);
        finishing.close();
        // The dumped texts are compared, so the layers have to be stored as strings and in
        // ascending order.
        QCOMPARE(formula_settings()["finishing_layer_select"].dump(), json::array({"2", "5"}).dump());
        QCOMPARE(formula_settings().value("finishing_select", -2), 4);

        // A second window on the same settings: the stored type disables the buttons during
        // construction, without any change of type by the user.
        Finishing again(m_tectora.get());
        QCOMPARE(combo(again, "finishing")->currentIndex(), finishing_material);
        QVERIFY(!layer(again, 1)->isEnabled());
        QVERIFY(layer(again, 2)->isChecked());
        QVERIFY(layer(again, 5)->isChecked());
        QVERIFY(!layer(again, layer_button_upper)->isChecked());
    }

    // "Toutes" cleared keeps the ten layers; they are stored as ten numbers
    // and come back as "Toutes" at the next start.
    void stored_layers()
    {
        json datas = formula_settings();
        // "-1" stands for "Toutes" and checks all ten layers, whatever numbers come before it.
        datas["finishing_layer_select"] = json::array({"2", "-1"});
        QVERIFY(settings_save(formula_setting_file, datas));
        {
            Finishing finishing(m_tectora.get());
            QVERIFY(layer(finishing, layer_button_all)->isChecked());
            QVERIFY(!layer(finishing, layer_button_upper)->isChecked());
            for (int n = 1; n <= 10; ++n)
                QVERIFY(layer(finishing, n)->isChecked());
            finishing.show_finish();
            // One click unchecks "Toutes"; layer 10 is looked at as a sample of the layers that
            // stay checked.
            QTest::mouseClick(layer(finishing, layer_button_all), Qt::LeftButton);
            QVERIFY(!layer(finishing, layer_button_all)->isChecked());
            QVERIFY(layer(finishing, 10)->isChecked());
            finishing.close();
        }
        // With "Toutes" off, the ten numbers are stored one by one instead of the single "-1".
        QCOMPARE(formula_settings()["finishing_layer_select"].size(), std::size_t(10));
        Finishing finishing(m_tectora.get());
        // Ten stored numbers cannot be told from "Toutes", so the unchecked state of that button
        // is not kept across windows.
        QVERIFY(layer(finishing, layer_button_all)->isChecked());

        datas = formula_settings();
        // Reading stops at "0", so the 3 behind it has no effect and the result equals the one for
        // "0" alone.
        datas["finishing_layer_select"] = json::array({"0", "3"});
        QVERIFY(settings_save(formula_setting_file, datas));
        Finishing upper(m_tectora.get());
        QVERIFY(upper.layer_states() == finishing_layers_from_stored(json::array({"0"})));

        // An empty list is a state of its own and leaves every button unchecked, unlike a missing
        // key, which gives "Supérieure".
        datas["finishing_layer_select"] = json::array();
        QVERIFY(settings_save(formula_setting_file, datas));
        Finishing none(m_tectora.get());
        for (int b = -1; b <= 10; ++b)
            QVERIFY(!layer(none, b)->isChecked());
    }

    // A stored type outside the list: no type, "Ajouter" builds nothing,
    // the layer buttons stay enabled, the closing stores -1.
    void no_type()
    {
        json datas = formula_settings();
        // The types run from 0 to 4. The attribute 229 is a favourite, so the missing type is the
        // one thing that keeps "Ajouter" from building a text.
        datas["finishing_select"] = 7;
        datas["finishing_attribute_select"] = "229";
        QVERIFY(settings_save(formula_setting_file, datas));
        Finishing finishing(m_tectora.get());
        QCOMPARE(combo(finishing, "finishing")->currentIndex(), -1);
        QVERIFY(layer(finishing, 1)->isEnabled());
        finishing.show_finish();
        QCOMPARE(combo(finishing, "attribute")->currentText(), QString("Mur"));
        QSignalSpy added(&finishing, &Finishing::finishing_formula_add);
        button(finishing, "ok")->click();
        QCOMPARE(added.count(), 0);
        finishing.close();
        QCOMPARE(formula_settings().value("finishing_select", -2), -1);

        datas["finishing_select"] = "1";  // another type counts as 0
        QVERIFY(settings_save(formula_setting_file, datas));
        Finishing floor(m_tectora.get());
        QCOMPARE(combo(floor, "finishing")->currentIndex(), 0);
    }

    // The picker is reached through the hook; its answer becomes the current attribute.
    void picker_hook()
    {
        Finishing finishing(m_tectora.get());
        FakePicker picker;
        connect_finishing_picker(&finishing, &picker);
        finishing.show_finish();
        button(finishing, "attribute_add")->click();
        // The mode tells the picker which window it works for, and the opener is the builder
        // itself.
        QCOMPARE(picker.modes, QStringList{"Finishing"});
        QCOMPARE(picker.openers, QList<QWidget*>{&finishing});

        // The picker has added the attribute to the formula favourites before it answers.
        formulatest::define_attribute(*m_tectora, "230", "Hauteur");
        // The list of the open window does not contain 230 yet; the answer has to reload the
        // favourites before it can select the new entry.
        m_tectora->formula_favorite_list.append("230");
        Q_EMIT picker.finishing_signal("230");
        QCOMPARE(combo(finishing, "attribute")->currentText(), QString("Hauteur"));
        QCOMPARE(attribute_names(finishing), (QStringList{"Aire", "Hauteur", "Mur", "Zone"}));
        // The remembered number changes only at the closing.
        QCOMPARE(finishing.attribute_number, QString("209"));

        // This one was in the list from the start, so the answer merely makes it current.
        Q_EMIT picker.finishing_signal("99");
        QCOMPARE(combo(finishing, "attribute")->currentText(), QString("Aire"));
        // An attribute without a name is not offered: no current entry.
        Q_EMIT picker.finishing_signal("221");
        QCOMPARE(combo(finishing, "attribute")->currentIndex(), -1);

        // Selected again because the index is now -1, and a closing in that state would keep the
        // old number 209.
        Q_EMIT picker.finishing_signal("230");
        finishing.close();
        QCOMPARE(finishing.attribute_number, QString("230"));
        QCOMPARE(formula_settings().value("finishing_attribute_select", ""), std::string("230"));
        m_tectora->formula_favorite_list.removeAll("230");
    }

    // Works without show_finish(). The recorded text ends without "|buttons", so the help is a
    // plain message and not a question.
    void help()
    {
        Finishing finishing(m_tectora.get());
        button(finishing, "help")->click();
        QCOMPARE(m_messages,
                 QStringList{"Second-Œuvre|Remarques sur le second-œuvre\nEn cas de sélection de plusieurs couches, "
                             "celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur "
                             "'/')"});
    }

    // Escape is the key of the "quit" button. It takes effect after a short delay, hence the
    // waiting check, and it closes the window without handing over a text.
    void escape_closes()
    {
        Finishing finishing(m_tectora.get());
        finishing.show_finish();
        QApplication::setActiveWindow(&finishing);
        QVERIFY(QTest::qWaitForWindowActive(&finishing));
        QSignalSpy added(&finishing, &Finishing::finishing_formula_add);
        QTest::keyClick(&finishing, Qt::Key_Escape);
        QTRY_VERIFY(!finishing.isVisible());
        QCOMPARE(added.count(), 0);
    }

    void language_change()
    {
        Finishing finishing(m_tectora.get());
        // A type other than the first is chosen, so that a combo box refilled without restoring
        // its index would show up below.
        combo(finishing, "finishing")->setCurrentIndex(2);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Sets the texts anew through the translators installed at that moment; the same call
        // after removeTranslator() brings the French back.
        finishing.langue_change_action();
        QCOMPARE(finishing.windowTitle(), QString("EN Second-Œuvre"));
        QCOMPARE(combo(finishing, "finishing")->itemText(2), QString("EN Paroi verticale (mur)"));
        QCOMPARE(finishing.findChild<QLabel*>("layer_title")->text(), QString("EN Couches à évaluer"));
        QCoreApplication::removeTranslator(&translator);
        finishing.langue_change_action();
        QCOMPARE(combo(finishing, "finishing")->itemText(2), QString("Paroi verticale (mur)"));
        QCOMPARE(combo(finishing, "finishing")->currentIndex(), 2);
        // The new button texts leave the keys in place.
        QCOMPARE(button(finishing, "ok")->shortcut(), QKeySequence("Ctrl+S"));
        // Qt replaces a button's shortcut whenever its text is set, so the keys survive only if
        // they are set again after the new texts.
        QCOMPARE(button(finishing, "quit")->shortcut(), QKeySequence(Qt::Key_Escape));
    }
};

// Creates a QApplication, which the widgets of these tests need. The moc file is included below
// because the Q_OBJECT classes are declared in a source file.
QTEST_MAIN(TestFinishing)
#include "test_finishing.moc"
