// The rules of the finishing builder: the call texts (a blank before each
// semicolon only in layered calls), the layer buttons after click
// sequences, and the stored layer selection read back and written.
#include "formula/finishing_rules.h"
#include "foundation/tools_settings.h"

#include <QtTest>

using json = nlohmann::ordered_json;

// QTest keeps the values of a data row in QVariants, so a type used in addColumn() has to be known
// to the meta-type system.
Q_DECLARE_METATYPE(FinishingLayers)
Q_DECLARE_METATYPE(json)

namespace {

// "U" for "Supérieure", "A" for "Toutes", then the checked numbers, e.g. "1 3".
QString describe(const FinishingLayers& layers)
{
    // Turns a state into a short text, so a failed comparison shows which buttons differ. Each
    // flag is reported by itself, so a wrong mix such as "U" together with numbers stays visible.
    // Nothing checked gives an empty text.
    QStringList parts;
    if (layers.upper)
        parts << "U";
    if (layers.all)
        parts << "A";
    for (int n = 1; n <= 10; ++n) {
        // Layer 1 is at index 0, hence the n - 1 here and in numbers().
        if (layers.numbers[n - 1])
            parts << QString::number(n);
    }
    return parts.join(' ');
}

// Builds a state directly, including ones the clicks do not lead to, such as "Supérieure" with
// layer 4. The numbers must lie between 1 and 10, as they index the array unchecked.
FinishingLayers numbers(std::initializer_list<int> checked, bool upper = false, bool all = false)
{
    FinishingLayers layers;
    // Always set, because a default FinishingLayers starts with "Supérieure" checked.
    layers.upper = upper;
    layers.all = all;
    for (int n : checked)
        layers.numbers[n - 1] = true;
    return layers;
}

// With false it gives the state left by clearing "Toutes": ten layers checked and the button off.
FinishingLayers every_layer(bool all = true)
{
    return numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, all);
}

}  // namespace

class TestFinishingRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void types()
    {
        // The word ends with the opening parenthesis, so the attribute can follow it directly in
        // the call text.
        QCOMPARE(finishing_function_word(finishing_floor), QString("Obj_Floor("));
        QCOMPARE(finishing_function_word(finishing_baseboard), QString("Obj_Baseboard("));
        QCOMPARE(finishing_function_word(finishing_vsurface), QString("Obj_VSurface("));
        QCOMPARE(finishing_function_word(finishing_ceiling), QString("Obj_Ceiling("));
        QCOMPARE(finishing_function_word(finishing_material), QString("Obj_Material("));
        // Both ends of the range: types run from 0 to 4, and a number outside gives an empty word
        // instead of a text that looks valid.
        QCOMPARE(finishing_function_word(-1), QString());
        QCOMPARE(finishing_function_word(5), QString());
        QCOMPARE(QString::fromUtf8(finishing_type_label(2)), QString("Paroi verticale (mur)"));
        QCOMPARE(finishing_type_icon(3), QString(":/Images/room_ceilling.png"));
        // Baseboards (1) and additional materials (4) are the types that take no layers.
        QCOMPARE(no_layer_list, (QList<int>{1, 4}));
    }

    void call_text_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<FinishingLayers>("layers");
        QTest::addColumn<QString>("text");
        QTest::newRow("floor, uppermost") << 0 << "209" << numbers({}, true) << "Obj_Floor(@209@ ;0)";
        // Given as 3 then 1 and written as 1 then 3, since the state holds flags and no order.
        QTest::newRow("floor, layers 1 and 3") << 0 << "229" << numbers({3, 1}) << "Obj_Floor(@229@ ;1 ;3)";
        QTest::newRow("vertical surfaces, every layer")
            << 2 << "229" << every_layer() << "Obj_VSurface(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)";
        QTest::newRow("ten layers, Toutes cleared") << 2 << "229" << every_layer(false)
                                                    << "Obj_VSurface(@229@ ;1 ;2 ;3 ;4 ;5 ;6 ;7 ;8 ;9 ;10)";
        QTest::newRow("ceiling, uppermost") << 3 << "229" << numbers({}, true) << "Obj_Ceiling(@229@ ;0)";
        // Layers 2 and 5 are checked but left out: the type decides, and its ending is a fixed
        // ";1" without a blank.
        QTest::newRow("baseboard ignores the layers") << 1 << "220" << numbers({2, 5}) << "Obj_Baseboard(@220@;1)";
        QTest::newRow("additional materials") << 4 << "229" << numbers({}, true) << "Obj_Material(@229@;1)";
        // Without a layer the parenthesis closes right after the attribute, and the blank goes
        // with the missing part.
        QTest::newRow("floor, no layer") << 0 << "229" << numbers({}) << "Obj_Floor(@229@)";
        // The clicks keep "Supérieure" and the numbers apart; should a state hold both, ";0" is
        // written and the 4 is dropped.
        QTest::newRow("uppermost wins over numbers") << 0 << "229" << numbers({4}, true) << "Obj_Floor(@229@ ;0)";
        QTest::newRow("layer 10 only") << 3 << "55010" << numbers({10}) << "Obj_Ceiling(@55010@ ;10)";
        // A type outside 0 to 4 or an empty attribute number gives an empty text, never half a
        // call.
        QTest::newRow("no type") << -1 << "229" << numbers({}, true) << "";
        QTest::newRow("type out of range") << 5 << "229" << numbers({}, true) << "";
        QTest::newRow("no attribute") << 0 << "" << numbers({}, true) << "";
    }
    void call_text()
    {
        QFETCH(int, type);
        QFETCH(QString, number);
        QFETCH(FinishingLayers, layers);
        QFETCH(QString, text);
        QCOMPARE(finishing_call_text(type, number, layers), text);
    }

    // Clicks from the state of a new form ("Supérieure" alone); -1 is
    // "Toutes", 0 "Supérieure", 1..10 the layers.
    void clicks_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("state");
        QTest::newRow("none") << QList<int>{} << "U";
        QTest::newRow("a layer clears the uppermost") << QList<int>{3} << "3";
        // The first click clears "Supérieure" and the second unchecks layer 3. "Supérieure" does
        // not come back by itself, so nothing is left.
        QTest::newRow("a layer clicked twice") << QList<int>{3, 3} << "";
        QTest::newRow("the uppermost clears the layers") << QList<int>{3, 5, 0} << "U";
        QTest::newRow("a click on a checked uppermost leaves nothing") << QList<int>{0} << "";
        QTest::newRow("Toutes checks the ten") << QList<int>{-1} << "A 1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("clearing Toutes keeps the ten") << QList<int>{-1, -1} << "1 2 3 4 5 6 7 8 9 10";
        // "Toutes" checks the ten; layer 4 then goes off and takes "Toutes" with it, which leaves
        // nine layers.
        QTest::newRow("a layer off clears Toutes") << QList<int>{-1, 4} << "1 2 3 5 6 7 8 9 10";
        QTest::newRow("the tenth layer checks Toutes")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "A 1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("the uppermost clears Toutes") << QList<int>{-1, 0} << "U";
        // The two clicks on 0 uncheck and check "Supérieure" again, so "Toutes" meets it checked
        // and has to clear it.
        QTest::newRow("Toutes clears the uppermost") << QList<int>{0, 0, -1} << "A 1 2 3 4 5 6 7 8 9 10";
        // The numbers just outside -1 to 10 leave the state as it was.
        QTest::newRow("another button changes nothing") << QList<int>{11, -2} << "U";
    }
    void clicks()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, state);
        FinishingLayers layers;
        // The function returns the new state and keeps nothing, so each click has to start from
        // the result of the one before.
        for (int button : clicks)
            layers = finishing_layer_click(layers, button);
        QCOMPARE(describe(layers), state);
    }

    void stored_read_data()
    {
        QTest::addColumn<json>("stored");
        QTest::addColumn<QString>("state");
        QTest::newRow("uppermost") << json::array({"0"}) << "U";
        QTest::newRow("uppermost ends the reading") << json::array({"0", "3"}) << "U";
        // The 3 already read is dropped when "0" follows, so "Supérieure" wins in either order.
        QTest::newRow("a layer before the uppermost") << json::array({"3", "0"}) << "U";
        QTest::newRow("Toutes ends the reading") << json::array({"2", "-1"}) << "A 1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("empty list") << json::array() << "";
        QTest::newRow("layers") << json::array({"1", "10", "3"}) << "1 3 10";
        QTest::newRow("ten layers give Toutes") << json::array({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                                                << "A 1 2 3 4 5 6 7 8 9 10";
        // Entries must be spelled exactly as they are written: "03" is not taken for layer 3, and
        // the valid "2" after the unknown ones still counts.
        QTest::newRow("unknown entries ignored") << json::array({"11", "x", "03", "2"}) << "2";
        // One entry of another type makes the whole list unusable: the 2 before it is dropped too
        // and the default "Supérieure" is taken.
        QTest::newRow("an entry that is not a text") << json::array({"2", 5}) << "U";
        QTest::newRow("not a list") << json("0") << "U";
        QTest::newRow("missing") << json() << "U";
    }
    void stored_read()
    {
        QFETCH(json, stored);
        QFETCH(QString, state);
        QCOMPARE(describe(finishing_layers_from_stored(stored)), state);
    }

    void stored_write_data()
    {
        QTest::addColumn<FinishingLayers>("layers");
        QTest::addColumn<json>("stored");
        // "Toutes" is stored as a single entry; the ten numbers are not written beside it.
        QTest::newRow("Toutes") << every_layer() << json::array({"-1"});
        QTest::newRow("uppermost") << numbers({}, true) << json::array({"0"});
        QTest::newRow("ten layers without Toutes")
            << every_layer(false) << json::array({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        QTest::newRow("ascending") << numbers({9, 2}) << json::array({"2", "9"});
        QTest::newRow("none") << numbers({}) << json::array();
    }
    void stored_write()
    {
        QFETCH(FinishingLayers, layers);
        QFETCH(json, stored);
        // Comparing the dumped texts checks the order and the kind of the entries, strings and not
        // numbers.
        QCOMPARE(finishing_layers_to_stored(layers).dump(), stored.dump());
    }

    // What is stored reads back as the same buttons, except that ten layers
    // come back with "Toutes" checked.
    void stored_round_trip()
    {
        for (const FinishingLayers& layers : {numbers({}, true), numbers({}), numbers({2, 7}), every_layer()}) {
            const FinishingLayers read = finishing_layers_from_stored(finishing_layers_to_stored(layers));
            QCOMPARE(describe(read), describe(layers));
        }
        // The one state that changes on the way: "Toutes" was off when stored and is on when read.
        QCOMPARE(describe(finishing_layers_from_stored(finishing_layers_to_stored(every_layer(false)))),
                 QString("A 1 2 3 4 5 6 7 8 9 10"));
    }
};

// No QApplication is needed, as the rules work on plain values and even the icon is just a path.
QTEST_GUILESS_MAIN(TestFinishingRules)
#include "test_finishing_rules.moc"
