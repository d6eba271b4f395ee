/*
 * Checks the language tables and the default rooms built from them, using Qt Test. A data function
 * fills rows, and the function of the same name without _data runs once per row, reading it
 * through QFETCH. Rooms arrive as ordered JSON, so both the values and their order are compared.
 * The tests share no state and do not depend on their order.
 */
#include "foundation/main_datas_languages.h"
#include "foundation/tools_rooms.h"

#include <QtTest>

using json = nlohmann::ordered_json;

class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void default_language_from_locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Czech") << "cs_CZ" << "CS";
        QTest::newRow("Austrian German") << "de_AT" << "DE";
        // No table language matches pt or BR, so the expected answer is the fallback FR, the same
        // as for the C locale and for an empty text.
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "FR";
        QTest::newRow("FR is tried before EN") << "en_FR" << "FR";
        QTest::newRow("Slovak") << "sk_SK" << "SK";
        QTest::newRow("C locale") << "C" << "FR";
        QTest::newRow("no locale") << "" << "FR";
    }
    void default_language_from_locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(language_default_for_locale(locale), expected);
    }

    void tables_are_consistent()
    {
        // The order in which the tables list their languages. Three tables must agree on it, while
        // language_title is expected sorted by code.
        const QStringList order = {"FR", "EN", "DE", "IT", "ES", "HR", "RO", "RU", "CS", "SL", "SK"};
        QCOMPARE(dict_langues.keys(), order);
        QCOMPARE(language_code.keys(), order);
        QCOMPARE(translation_room.keys(), order);
        QCOMPARE(language_title.keys(), QStringList({"CS", "DE", "EN", "ES", "FR", "HR", "IT", "RO", "RU", "SK", "SL"}));
        QCOMPARE(language_code.value("SK"), QString("64539"));
        QCOMPARE(language_icons.size(), 14);
        // Every three-letter language code maps back to its own two-letter code.
        for (const auto& entry : language_extension_3)
            QCOMPARE(language_icons.value(entry.second), entry.first);
        // The Russian 232 code of row 1 is a Latin M.
        QCOMPARE(translation_232.value("RU").at(1), QString("M"));
        // QString compares code units, so a Cyrillic letter shaped like N passes here and the
        // Latin N fails.
        QVERIFY(translation_232.value("RU").at(0) != QString("N"));
        QCOMPARE(translation_235.value("CS").at(11), QString("UP1"));
        QCOMPARE(translation_235.value("ES").at(17), QString("SUP 7"));
        QCOMPARE(translation_235.value("FR").at(3), QString("SU 1"));
    }

    void default_rooms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QByteArray>("expected");  // the room's values as JSON, in order
        QTest::newRow("FR 2024 Balcon")
            << "FR" << "2024" << QStringLiteral("Balcon")
            << QByteArray(R"({"231":"S","232":"N","233":"SH","235":"SU","264":"0.250","266":"1.000"})");
        // The same room as above for 2023: just the decimal separator differs, 0,250 instead of
        // 0.250.
        QTest::newRow("FR 2023 Balcon")
            << "FR" << "2023" << QStringLiteral("Balcon")
            << QByteArray(R"({"231":"S","232":"N","233":"SH","235":"SU","264":"0,250","266":"1,000"})");
        QTest::newRow("DE first room")
            << "DE" << "2024" << QStringLiteral("Lüftung")
            << QByteArray(R"({"231":"S","232":"N","233":"KW","235":"TF","264":"1.000","266":"1.000"})");
        QTest::newRow("RU Couloir")
            << "RU" << "2025" << QStringLiteral("Прихожая")
            << QByteArray(u8R"({"231":"R","232":"Н","233":"ЖП","235":"ПД","264":"1.000","266":"1.000"})");
    }
    void default_rooms()
    {
        QFETCH(QString, language);
        QFETCH(QString, version);
        QFETCH(QString, room);
        QFETCH(QByteArray, expected);
        const json rooms = get_room_defaut_dict(language, version);
        QCOMPARE(int(rooms.size()), 14);
        const std::string key = room.toStdString();
        // Checked before the lookup below: rooms is const, and operator[] of a const JSON object
        // must not be given a missing key.
        QVERIFY2(rooms.contains(key), qPrintable(room));
        // dump() without arguments writes no spaces and keeps the insertion order, so one
        // comparison covers keys, values and order.
        QCOMPARE(QByteArray::fromStdString(rooms[key].dump()), expected);
    }

    void rooms_in_table_order()
    {
        const json rooms = get_room_defaut_dict("DE");
        QStringList names;
        for (auto it = rooms.begin(); it != rooms.end(); ++it)
            names << QString::fromStdString(it.key());
        QCOMPARE(names, translation_room.value("DE"));
        // The room names are those of the requested language, so a French one must be absent.
        QVERIFY(!rooms.contains("Aération"));
    }

    void unknown_language_gives_no_rooms()
    {
        QVERIFY(get_room_defaut_dict("PT").empty());
        // The code is matched with its case: FR has rooms, fr has none.
        QVERIFY(get_room_defaut_dict("fr").empty());
        QVERIFY(get_room_defaut_dict("").empty());
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
