// The bounded JSON parse every reader of a JSON file goes through: values as
// nlohmann gives them, and a clear refusal of broken text and of nesting
// beyond the bound, however deep, without exhausting the stack.
#include "platform/json_read.h"

#include <QtTest>

#include <type_traits>

namespace {

QByteArray nested(int depth, char open = '[', char close = ']')
{
    return QByteArray(depth, open) + QByteArray(depth, close);
}

}  // namespace

class TestJsonRead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");  // compact JSON, or empty when refused
        QTest::addColumn<QString>("error");
        QTest::newRow("object, key order kept") << QByteArray(R"({"b": 1, "a": [true, "é"]})")
                                                << QByteArray(R"({"b":1,"a":[true,"é"]})") << QString();
        QTest::newRow("64 levels") << nested(64) << nested(64) << QString();
        QTest::newRow("65 levels") << nested(65) << QByteArray() << "imbriqué sur plus de 64 niveaux";
        QTest::newRow("objects count as levels")
            << QByteArray(R"({"a":{"a":{"a":1}}})").replace("1", nested(62)) << QByteArray()
            << "imbriqué sur plus de 64 niveaux";
        QTest::newRow("brackets in a text are no levels")
            << "[\"" + QByteArray(100, '[') + "\"]" << "[\"" + QByteArray(100, '[') + "\"]" << QString();
        QTest::newRow("a settings file 8000 deep") << nested(8000) << QByteArray() << "imbriqué sur plus de 64 niveaux";
        QTest::newRow("a lock file 20000 deep, unclosed")
            << QByteArray(20000, '[') << QByteArray() << "imbriqué sur plus de 64 niveaux";
        QTest::newRow("a key given twice keeps its place and its last value")
            << QByteArray(R"({"a": 1, "b": {"x": 1}, "a": [2], "b": {"y": 2}})") << QByteArray(R"({"a":[2],"b":{"y":2}})")
            << QString();
        QTest::newRow("values nested in arrays and objects")
            << QByteArray(R"([{"a": [1, {"b": null}], "c": -2.5}, [], {}, 18446744073709551615, -9223372036854775808])")
            << QByteArray(R"([{"a":[1,{"b":null}],"c":-2.5},[],{},18446744073709551615,-9223372036854775808])") << QString();
        QTest::newRow("too deep then broken") << QByteArray(70, '[') + "1,," << QByteArray()
                                              << "imbriqué sur plus de 64 niveaux";
        QTest::newRow("text after the value") << QByteArray("{} {}") << QByteArray() << "JSON non valide";
        QTest::newRow("broken") << QByteArray(R"({"a": 1,)") << QByteArray() << "JSON non valide";
        QTest::newRow("empty") << QByteArray() << QByteArray() << "JSON non valide";
    }
    // Both parses, the one that keeps key order and the one for files whose
    // key order does not matter, with the same bounds.
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QFETCH(QString, error);
        const auto check = [&](auto parse) {
            QString reason;
            const auto value = parse(text, &reason);
            using Json = std::decay_t<decltype(value)>;
            QCOMPARE(value.is_discarded(), expected.isEmpty());
            if (!expected.isEmpty())
                QCOMPARE(value, Json::parse(expected.toStdString()));
            QCOMPARE(reason, error);
        };
        check([](const QByteArray& bytes, QString* reason) { return platform::parse_json(bytes, reason); });
        check([](const QByteArray& bytes, QString* reason) { return platform::parse_json_unordered(bytes, reason); });
    }

    // An object of many keys keeps them all in file order (the parse stays
    // linear: a search of the earlier keys per key would take minutes here).
    void wide_object()
    {
        const int count = 200000;
        QByteArray text = "{";
        for (int i = 0; i < count; ++i)
            text += (i ? ",\"k" : "\"k") + QByteArray::number(count - i) + "\":" + QByteArray::number(i);
        text += ",\"k7\":\"last\"}";
        const nlohmann::ordered_json value = platform::parse_json(text);
        QVERIFY(value.is_object());
        QCOMPARE(int(value.size()), count);
        QCOMPARE(value.begin().key(), std::string("k200000"));
        QCOMPARE(std::prev(value.end()).key(), std::string("k1"));
        QCOMPARE(std::prev(value.end(), 7).value(), nlohmann::ordered_json("last"));
    }

    // Asked for, a text whose bytes are not UTF-8 is left out (with its key,
    // or its place in a list) and listed, and the rest is read; unasked, the
    // whole is no JSON, as before. The texts are found as the parser reads
    // them: an escaped quote ends none.
    void texts_not_in_utf8_left_out_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");  // compact JSON, or empty when refused
        QTest::addColumn<QStringList>("listed");   // "place|bytes shown|key"
        QTest::newRow("after an escaped quote") << QByteArray("{\"a\": \"x\\\"\xe9\", \"b\": \"\\\"\"}")
                                                << QByteArray("{\"b\":\"\\\"\"}") << QStringList{"a|x\\\"\\xe9|"};
        QTest::newRow("overlong form, surrogate, cut sequence, valid beside")
            << QByteArray("[\"\xc0\xaf\", \"\xed\xa0\x80\", \"\xe2\x82\", \"\xe2\x82\xac\"]") << QByteArray("[\"\xe2\x82\xac\"]")
            << QStringList{"#1|\\xc0\\xaf|", "#2|\\xed\\xa0\\x80|", "#3|\\xe2\\x82|"};
        QTest::newRow("a key and all its value")
            << QByteArray("{\"k\": [{\"\xff\": [\"\xfe\", {\"x\": 1}], \"y\": 2}]}") << QByteArray("{\"k\":[{\"y\":2}]}")
            << QStringList{"k/#1/\\xff|\\xff|key"};
        QTest::newRow("lone surrogate escapes, a pair and an escaped backslash beside")
            << QByteArray(R"(["\udce9", "\ud83d\ude00", "C:\\udce9", "a\uD800", {"\udc00": 1}])")
            << QByteArray(R"(["\ud83d\ude00", "C:\\udce9", {}])")
            << QStringList{R"(#1|\udce9|)", R"(#4|a\uD800|)", R"(#5/\udc00|\udc00|key)"};
        QTest::newRow("broken besides") << QByteArray("{\"a\": \"\xe9\",") << QByteArray() << QStringList{};
        QTest::newRow("too deep besides") << "[\"\xe9\", " + nested(70) + "]" << QByteArray() << QStringList{};
    }
    void texts_not_in_utf8_left_out()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, listed);
        const auto check = [&](auto parse) {
            QList<platform::JsonRefusedText> refused;
            const auto value = parse(text, &refused);
            using Json = std::decay_t<decltype(value)>;
            QCOMPARE(value.is_discarded(), expected.isEmpty());
            if (!expected.isEmpty())
                QCOMPARE(value, Json::parse(expected.toStdString()));
            QStringList shown;
            for (const platform::JsonRefusedText& one : refused)
                shown.append(one.place + "|" + platform::shown_bytes(one.bytes) + "|" + (one.is_key ? "key" : ""));
            QCOMPARE(shown, listed);
        };
        check([](const QByteArray& bytes, QList<platform::JsonRefusedText>* refused) {
            return platform::parse_json(bytes, nullptr, platform::json_max_depth, refused);
        });
        check([](const QByteArray& bytes, QList<platform::JsonRefusedText>* refused) {
            return platform::parse_json_unordered(bytes, nullptr, platform::json_max_depth, refused);
        });
        // Unasked, no JSON.
        QString reason;
        QVERIFY(platform::parse_json(text, &reason).is_discarded());
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_MAIN(TestJsonRead)
#include "test_json_read.moc"
