/*
 * Pins the contents and the order of shared constant tables: row types, element words, formula
 * renames, attribute defaults, functions, units and escapes. Where the use of a table depends on
 * more than its content, the test applies it as a caller would: a proxy model filters with the
 * pattern, a loop replaces in table order, a lookup lowers the case first. Tests with a _data
 * function run once per row, and no state passes from one test to another.
 */
#include "foundation/main_datas.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Renames old formula words the way the catalog reader does: every match of
// the pattern is replaced by the value of its key.
QString rename_formula_pieces(const QString& formula)
{
    QString result;
    // End of the previous match. The text between it and the next match is copied unchanged, and
    // replaced text is not searched again.
    int last = 0;
    QRegularExpressionMatchIterator it = formula_piece_pattern.globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += formula.mid(last, match.capturedStart() - last);
        result += formula_piece_dict.value(match.captured(), match.captured());
        last = match.capturedEnd();
    }
    // Adds what follows the last match; with no match at all, last is still 0 and the whole
    // formula comes back.
    return result + formula.mid(last);
}

}  // namespace

class TestMainDatas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pattern_filter_hides_attribute_rows()
    {
        QStandardItemModel model;
        const QStringList types = {folder_code, attribute_code, material_code, component_code,
                                   link_code, QString(), "Attributes"};
        for (const QString& type : types) {
            auto* item = new QStandardItem(type.isEmpty() ? "untyped" : type);
            item->setData(type, user_data_type);
            model.appendRow(item);
        }
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // The proxy filters on the display text unless told otherwise, and the empty type would
        // then be tested as the word untyped.
        proxy.setFilterRole(user_data_type);
        proxy.setFilterRegularExpression(pattern_filter);

        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << proxy.index(row, 0).data().toString();
        QCOMPARE(shown, QStringList({"Folder", "Material", "Component", "Link"}));
    }

    void element_words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("is_material");
        QTest::newRow("french") << "Ouvrage" << true;
        QTest::newRow("german") << "Arbeiten" << true;
        QTest::newRow("italian") << "Tipologia" << true;
        QTest::newRow("czech") << "MATERIÁL" << true;
        // The host writes the Russian word with a Latin first letter.
        QTest::newRow("russian as the host writes it") << QString::fromUtf8("Mатериал") << true;
        // Looks the same as the row above but differs in the code point of the first letter, so it
        // is not found.
        QTest::newRow("russian all cyrillic") << QString::fromUtf8("Материал") << false;
        QTest::newRow("component word") << "Composant" << false;
    }

    void element_words()
    {
        QFETCH(QString, text);
        QFETCH(bool, is_material);
        // The word is lowered before the lookup, so the list has to hold lower-case words:
        // MATERIÁL is looked up as materiál.
        QCOMPARE(material_code_list.contains(text.toLower()), is_material);
    }

    void russian_words_keep_their_latin_first_letter()
    {
        const QStringList mixed = {material_code_list.at(6), component_code_list.at(7), attribute_code_list.at(6)};
        for (const QString& word : mixed) {
            // Below 0x80 means an ASCII letter, and the next check wants the second letter
            // Cyrillic, so a table retyped in one alphabet fails.
            QVERIFY2(word.at(0).unicode() < 0x80, qPrintable(word));
            QVERIFY2(word.at(1).script() == QChar::Script_Cyrillic, qPrintable(word));
        }
        QVERIFY(folder_code_list.at(7).at(0).script() == QChar::Script_Cyrillic);
        QCOMPARE(component_code_list.count("element"), 2);
    }

    void formula_pieces_renamed_whole_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("expected");
        QTest::newRow("longer key beside a shorter one")
            << "MT_Fenstertuer(1)" << "Obj_FrenchWindowOpening(1)";
        QTest::newRow("both in one formula")
            << "MT_Fenster(1)+MT_Fenstertuer(2)" << "Obj_WindowOpening(1)+Obj_FrenchWindowOpening(2)";
        QTest::newRow("key inside a longer key")
            << "MT_RoofWindow(3)*MT_Window(4)" << "Obj_RoofWindow(3)*Obj_Window(4)";
        QTest::newRow("roof and roof layer") << "MT_RoofLayer(a)-MT_Roof(b)" << "Obj_RoofLayer(a)-Obj_Roof(b)";
        QTest::newRow("door macro") << "MT_Tuermakro(1)+MT_Tuer(2)" << "Obj_DoorVexSymbol(1)+Obj_DoorOpening(2)";
        QTest::newRow("last key without a parenthesis") << "VOB_Fläche*2" << "@81@*2";
        // MT_Fenster stays here because no opening parenthesis follows it, while MT_Fenster(1) in
        // an earlier row is renamed.
        QTest::newRow("current names stay") << "Obj_Floor(1)+MT_Fenster" << "Obj_Floor(1)+MT_Fenster";
        QTest::newRow("case matters") << "mt_boden(1)" << "mt_boden(1)";
        QTest::newRow("regex characters of the keys are literal") << "MT_Boden)x" << "MT_Boden)x";
    }

    void formula_pieces_renamed_whole()
    {
        QFETCH(QString, formula);
        QFETCH(QString, expected);
        // An invalid pattern matches nothing, and the rows that expect an unchanged formula would
        // then pass for the wrong reason.
        QVERIFY(formula_piece_pattern.isValid());
        QCOMPARE(rename_formula_pieces(formula), expected);
    }

    void grouped_attribute_order()
    {
        QCOMPARE(liste_attributs_ordre,
                 QStringList({"207", "141", "349", "346", "345", "347", "118", "111", "252", "336",
                              "231", "235", "232", "266", "233", "264"}));
        // The order is 207 then each group in its table order, and the group
        // markers are the first and last of their tables.
        const TextTable room = attribute_val_default_room();
        // The keys are joined in table order: 207, then nine keys of layer and fill together, then
        // the six of the room, which makes the 16 above.
        QCOMPARE(QStringList("207") + attribute_val_default_layer.keys() + attribute_val_default_fill.keys()
                     + room.keys(),
                 liste_attributs_ordre);
        QCOMPARE(attribute_val_default_layer.keys().first(), attribute_val_default_layer_first);
        QCOMPARE(attribute_val_default_layer.keys().last(), attribute_val_default_layer_last);
        QCOMPARE(attribute_val_default_fill.keys().first(), attribute_val_default_fill_first);
        QCOMPARE(attribute_val_default_fill.keys().last(), attribute_val_default_fill_last);
        QCOMPARE(room.keys().first(), attribute_val_default_room_first);
        QCOMPARE(room.keys().last(), attribute_val_default_room_last);
        QCOMPARE(attribut_val_defaut_defaut.value("110"), QString("100"));
        QVERIFY(attribut_val_defaut_defaut.contains("207"));
        // The default tells an empty value from an absent key: 207 is present and gives an empty
        // text, 999 is absent and gives missing.
        QCOMPARE(attribut_val_defaut_defaut.value("207", "missing"), QString());
        QCOMPARE(attribut_val_defaut_defaut.value("999", "missing"), QString("missing"));
    }

    void room_defaults_follow_the_host_decimal_separator_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("one");
        QTest::newRow("2022") << "2022" << "1,000";
        QTest::newRow("2023") << "2023" << "1,000";
        QTest::newRow("2024") << "2024" << "1.000";
        QTest::newRow("2025") << "2025" << "1.000";
        // As a number 99 lies below 2023, yet the point is expected, so a plain numeric comparison
        // with the years would not do.
        QTest::newRow("99") << "99" << "1.000";
    }

    void room_defaults_follow_the_host_decimal_separator()
    {
        QFETCH(QString, version);
        QFETCH(QString, one);
        const TextTable room = attribute_val_default_room(version);
        QCOMPARE(room.value("266"), one);
        QCOMPARE(room.value("264"), one);
        // The values stand in key order 231, 235, 232, 266, 233, 264. The separator affects 266
        // and 264; the 0 of 233 is the same for each version.
        QCOMPARE(room.values(), QStringList({"R", "SU", "N", one, "0", one}));
    }

    void fonction_list_order()
    {
        QCOMPARE(fonction_list.size(), 81);
        QCOMPARE(fonction_list.first(), QString("_IF_"));
        QCOMPARE(fonction_list.at(2), QString("_ELSE__IF_"));
        // Longer words come before the words they contain, for the formatter.
        QVERIFY(fonction_list.indexOf("SQRT") < fonction_list.indexOf("SQR"));
        QVERIFY(fonction_list.indexOf("NINT") < fonction_list.indexOf("INT"));
        // The positions are fixed and the search respects case, so GROUP at 39 and Group at 79 are
        // two entries.
        QCOMPARE(fonction_list.indexOf("GROUP"), 39);
        QCOMPARE(fonction_list.indexOf("Obj_Roof_Opening"), 52);
        QCOMPARE(fonction_list.indexOf("@OBJ@"), 69);
        QCOMPARE(fonction_list.indexOf("Group"), 79);
        QCOMPARE(fonction_list.last(), QString("Openingmacrocount"));
    }

    void units_and_default_formula_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("formula");
        QTest::newRow("upper case M2") << "M2" << QString::fromUtf8("m²") << "@229@";
        QTest::newRow("m³") << QString::fromUtf8("M³") << QString::fromUtf8("m³") << "@223@";
        QTest::newRow("ML") << "ML" << "m" << "@220@";
        QTest::newRow("QTÉ") << QString::fromUtf8("QTÉ") << "Qt" << "1";
        QTest::newRow("U") << "U" << "Qt" << "1";
        QTest::newRow("unknown") << "pcs" << QString() << "1";
    }

    void units_and_default_formula()
    {
        QFETCH(QString, unit);
        QFETCH(QString, canonical);
        QFETCH(QString, formula);
        // Two steps: the lowered text gives the usual spelling of the unit, and that gives the
        // formula. M2 becomes m2, then m², then @229@.
        const QString found = dict_unites.value(unit.toLower());
        QCOMPARE(found, canonical);
        QCOMPARE(dict_formules_by_unite.value(found, "1"), formula);
    }

    void html_escapes_in_order()
    {
        QString text = QString::fromUtf8("a<b & \"c\" '€'");
        // The entries are applied one after another, so the ampersand has to come before those
        // that insert one; otherwise the ampersand of an earlier escape would itself be escaped.
        for (const TextTable::Entry& entry : dict_html)
            text.replace(entry.first, entry.second);
        QCOMPARE(text, QString("a&lt;b &amp; &quot;c&quot; &apos;&euro;&apos;"));
    }

    void formula_end_characters()
    {
        auto ends_badly = [](const QString& formula) {
            for (const QString& end : liste_caracteres_fin) {
                // Trimmed first, so blanks after the last character do not hide an ending such as
                // the comma of the first formula below.
                if (formula.trimmed().endsWith(end))
                    return true;
            }
            return false;
        };
        QVERIFY(ends_badly("MIN(1,"));
        QVERIFY(ends_badly("_IF_("));
        QVERIFY(ends_badly("@229@ *"));
        QVERIFY(!ends_badly("MIN(1,2)"));
        QVERIFY(!ends_badly("@229@"));
    }
};

QTEST_MAIN(TestMainDatas)
#include "test_main_datas.moc"
