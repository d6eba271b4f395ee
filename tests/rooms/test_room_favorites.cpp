// The room favourites file: defaults per language, the reading rules, the
// round trip through the file, its one canonical name, and the match of six
// room values against the favourites.
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "rooms/room_favorites.h"
#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QtTest>

using json = nlohmann::ordered_json;

// QVariant can carry the list once its type is declared here, which the test tables need for their
// column and QFETCH. The declaration has to stand at global scope and before the first use, so it
// comes ahead of the unnamed namespace.
Q_DECLARE_METATYPE(RoomFavoriteList)

namespace {

// One test home for the length of a test. The member home is built before the constructor body and
// destroyed after the destructor body, so both folder resets run while that home still exists.
// Passing false asks for a home without the Tectora part, which leaves the program without a
// settings path.
struct SettingsHome {
    explicit SettingsHome(bool with_tectora = true) : home(with_tectora) { reset_program_folders(); }
    ~SettingsHome() { reset_program_folders(); }
    // The path is spelled out here and not asked from the program, so the tests also check where
    // the program puts its files. It ends with a slash because callers append names directly.
    QString settings() const { return home.documents() + "Halvern/Tectora/Quillon/settings/"; }
    QString file(const QString& name) const { return settings() + name + ".ini"; }
    QStringList ini_files() const
    {
        // The listing does not go down into subfolders, so copies in backup/ are not counted. It
        // gives bare file names sorted by name, in the spelling stored on disk.
        return QDir(settings()).entryList({"room_config_*"}, QDir::Files, QDir::Name);
    }
    testsupport::TestHome home;
};

RoomFavorite fav(const QString& name, const QStringList& values)
{
    // The six values follow one fixed order throughout: attributes 231, 235, 232, 266, 233, 264.
    // Positions 3 and 5 are therefore the factors, and the other four are codes.
    return {name, values};
}

QString names(const RoomFavoriteList& favorites)
{
    // Joining the names into one text compares number and order in a single check, and a failure
    // prints both lists, for instance "Bain|Cour".
    QStringList list;
    for (const RoomFavorite& f : favorites)
        list << f.name;
    return list.join('|');
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. The tests go from names and defaults through reading and writing the file
// to the model behind the list. Those that touch files make their own SettingsHome, so they do not
// depend on one another's order.
class TestRoomFavorites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<RoomFavoriteList>();
        // A message raised by the program is answered with Ok at once, so no test waits for a
        // user. The answer is written through check without a test, so the caller has to pass a
        // valid pointer.
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool* check) {
            *check = false;
            return MessageButton::Ok;
        });
    }

    void file_name_per_language_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("name");
        QTest::newRow("French") << "FR" << "room_config_fr";
        // The language code is accepted in either case, and the file name takes the lower-case
        // form. The write in the round trip relies on this when it passes "fr".
        QTest::newRow("lower case given") << "sk" << "room_config_sk";
        // A language without tables shares the English file; an empty code goes the same way.
        QTest::newRow("outside the languages") << "PT" << "room_config_en";
        QTest::newRow("none") << "" << "room_config_en";
    }
    void file_name_per_language()
    {
        QFETCH(QString, langue);
        QFETCH(QString, name);
        QCOMPARE(room_config_name(langue), name);
    }

    void defaults_per_language()
    {
        for (const QString& code : dict_langues.keys()) {
            const RoomFavoriteList defaults = room_favorites_default(code);
            // The size is checked before the loop because a failed QCOMPARE leaves the function,
            // so at(i) below stays within the list.
            QCOMPARE(defaults.size(), 14);
            for (int i = 0; i < 14; ++i) {
                QCOMPARE(defaults.at(i).name, translation_room.value(code).at(i));
                // Every default code is one of the language's own codes, factors with a point.
                const QStringList& v = defaults.at(i).values;
                // The position in the values and the attribute number do not run in step: 0 is
                // 231, 1 is 235, 2 is 232 and 4 is 233. The message joins language and code, so a
                // failure names the wrong entry.
                QVERIFY2(room_codes("231", code).contains(v.at(0)), qPrintable(code + v.at(0)));
                QVERIFY2(room_codes("235", code).contains(v.at(1)), qPrintable(code + v.at(1)));
                QVERIFY2(room_codes("232", code).contains(v.at(2)), qPrintable(code + v.at(2)));
                QVERIFY2(room_codes("233", code).contains(v.at(4)), qPrintable(code + v.at(4)));
                // Position 3, attribute 266, is 1.000 in all defaults. Position 5, attribute 264,
                // may also be 0.250, as for the French balcony.
                QVERIFY(v.at(3) == "1.000" && (v.at(5) == "1.000" || v.at(5) == "0.250"));
            }
        }
        // The French favourites are written out in full because the loop above would accept a
        // wrong but valid code. Each row is the name followed by the six values, joined by blanks.
        const RoomFavoriteList fr = room_favorites_default("FR");
        const QStringList fr_rows = {
            "Aération S SIT N 1.000 NH 1.000", "Air frais S SU N 1.000 NH 1.000", "Bain R SU N 1.000 SH 1.000",
            "Balcon S SU N 1.000 SH 0.250",    "Bureau R SU N 1.000 NH 1.000",    "Chauffage R SIT N 1.000 SA 1.000",
            "Comble S SU N 1.000 SH 0.250",    "Couloir R SD N 1.000 SH 1.000",   "Cour S SIT N 1.000 NH 1.000",
            "Débarras S SU N 1.000 SA 0.250",  "Escalier S SD N 1.000 NH 1.000",  "Hall S SD N 1.000 NH 1.000",
            "Loggia S SU N 1.000 SH 0.250",    "Séjour R SU N 1.000 SH 1.000"};
        for (int i = 0; i < fr_rows.size(); ++i)
            QCOMPARE(fr.at(i).name + ' ' + fr.at(i).values.join(' '), fr_rows.at(i));
        // German: the first room and its codes of that language.
        const RoomFavoriteList de = room_favorites_default("DE");
        QCOMPARE(de.first().name, QString("Lüftung"));
        // The German codes differ from the French ones for the same room: "SIT" becomes "TF" and
        // "NH" becomes "KW", while "S" and "N" are the same in both.
        QCOMPARE(de.first().values, QStringList({"S", "TF", "N", "1.000", "KW", "1.000"}));
        // A language outside the tables reads the English favourites.
        QCOMPARE(names(room_favorites_default("PT")), names(room_favorites_default("EN")));
    }

    void reading_rules_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<RoomFavoriteList>("expected");
        QTest::addColumn<QStringList>("dropped");  // members a write of the favourites leaves out
        const QStringList bain = {"R", "SU", "N", "1.000", "SH", "1.000"};
        // Blanks go from the name and from the values alike, so " Bain " with " R " is stored as
        // "Bain" with "R".
        QTest::newRow("names and values trimmed")
            << "FR"
            << QByteArray(R"({" Bain ": {"231": " R ", "235": "SU ", "232": "N", "266": " 1.000", "233": "SH",
                          "264": "1.000 "}})")
            << RoomFavoriteList{fav("Bain", bain)} << QStringList{};
        // The spelling comes from the code list and is not a plain change to upper case: "su 1"
        // becomes "SU 1", but "BC" becomes "bc". Factors are left as written, so "1,000" keeps its
        // comma and an empty factor stays empty.
        QTest::newRow("codes in another case take the list's spelling")
            << "FR"
            << QByteArray(R"({"x": {"231": "bc", "235": "su 1", "232": "n", "266": "1,000", "233": "sh", "264": "0,25"},
                          "y": {"231": "BC", "235": "sIt", "232": "M", "266": "", "233": "Nh", "264": ""},
                          "z": {"231": "r", "235": "SU", "232": "L", "266": "2", "233": "SE", "264": "1"}})")
            << RoomFavoriteList{fav("x", {"bc", "SU 1", "N", "1,000", "SH", "0,25"}),
                                fav("y", {"bc", "SIT", "M", "", "NH", ""}),
                                fav("z", {"R", "SU", "L", "2", "SE", "1"})} << QStringList{};
        // Ignoring case has to work beyond ASCII: "поп 3" is found as "ПОП 3" and "жп" as "ЖП".
        QTest::newRow("Cyrillic codes") << "RU"
                                        << QByteArray(R"({"к": {"231": "s", "235": "поп 3", "232": "н", "266": "1.000",
                                                      "233": "жп", "264": "1.000"}})")
                                        << RoomFavoriteList{fav("к", {"S", "ПОП 3", "Н", "1.000", "ЖП", "1.000"})}
                                        << QStringList{};
        // "NUF" and "WO" are not French codes, yet they are kept as they stand. Reading corrects
        // the spelling of known codes but does not reject unknown ones.
        QTest::newRow("a code of another language stays")
            << "FR"
            << QByteArray(R"({"Büro": {"231": "R", "235": "NUF", "232": "N", "266": "1.000", "233": "WO", "264": "1.000"}})")
            << RoomFavoriteList{fav("Büro", {"R", "NUF", "N", "1.000", "WO", "1.000"})} << QStringList{};
        // A member needs exactly six entries, all of them texts, so five, seven, a list or the
        // bare number 1.0 rule it out. These four are reported in file order because a later write
        // would lose them. The member with a blank name is skipped too, but is not reported.
        QTest::newRow("malformed members skipped")
            << "FR"
            << QByteArray(R"({"five": {"231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "SH"},
                          "seven": {"231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "SH", "264": "1", "1": "x"},
                          "list": ["R", "SU", "N", "1.000", "SH", "1.000"],
                          "number": {"231": "R", "235": "SU", "232": "N", "266": 1.0, "233": "SH", "264": "1.000"},
                          "   ": {"231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "SH", "264": "1.000"},
                          "Bain": {"231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "SH", "264": "1.000"}})")
            << RoomFavoriteList{fav("Bain", bain)} << QStringList{"five", "seven", "list", "number"};
        // The count of six is right, so the favourite is kept, although four of its member names
        // are unknown. Only 231 and 233 are found; the values for 235, 232, 266 and 264 come out
        // empty.
        QTest::newRow("other member names read as empty values")
            << "FR"
            << QByteArray(R"({"odd": {"231": "S", "a": "SU", "b": "N", "c": "1.000", "233": "SH", "d": "1.000"}})")
            << RoomFavoriteList{fav("odd", {"S", "", "", "", "SH", ""})} << QStringList{};
        // " Bain" equals "Bain" once trimmed. The entry stays first, ahead of "Cour", but its 231
        // changes from the earlier "S" to the later "R".
        QTest::newRow("a name met twice keeps its place and the later values")
            << "FR"
            << QByteArray(R"({"Bain": {"231": "S", "235": "SU", "232": "N", "266": "1.000", "233": "SH", "264": "1.000"},
                          "Cour": {"231": "S", "235": "SIT", "232": "N", "266": "1.000", "233": "NH", "264": "1.000"},
                          " Bain": {"231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "SH", "264": "1.000"}})")
            << RoomFavoriteList{fav("Bain", bain), fav("Cour", {"S", "SIT", "N", "1.000", "NH", "1.000"})}
            << QStringList{};
    }
    void reading_rules()
    {
        QFETCH(QString, langue);
        QFETCH(QByteArray, content);
        QFETCH(RoomFavoriteList, expected);
        QFETCH(QStringList, dropped);
        SettingsHome h;
        // The file name comes from the function under test, so the content lands where
        // room_favorites_read looks for that language.
        const QString name = room_config_name(langue);
        QVERIFY(testsupport::write_file(h.file(name), content));
        QStringList left_out;
        const RoomFavoriteList read = room_favorites_read(langue, &left_out);
        QCOMPARE(left_out, dropped);
        // Comparing the joined names first settles the length of the list, so expected.at(i) in
        // the loop below cannot run past the end.
        QCOMPARE(names(read), names(expected));
        for (int i = 0; i < read.size(); ++i)
            QCOMPARE(read.at(i).values, expected.at(i).values);
        // Reading never writes.
        QCOMPARE(testsupport::read_file(h.file(name)), content);
    }

    void unusable_file_gives_the_defaults_and_stays_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The four contents fail in different ways: valid JSON without a favourite, a text cut
        // short, valid JSON of the wrong kind, and no bytes at all. The reader has to treat them
        // alike.
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("not JSON") << QByteArray("{\"Bain\": ");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        QTest::newRow("empty file") << QByteArray();
    }
    void unusable_file_gives_the_defaults_and_stays()
    {
        QFETCH(QByteArray, content);
        SettingsHome h;
        QVERIFY(testsupport::write_file(h.file("room_config_de"), content));
        // The caller gets a usable list and no sign of failure. Whether the file was then left or
        // set aside is accepted either way below, as long as its bytes are unchanged.
        QCOMPARE(room_favorites_read("DE"), room_favorites_default("DE"));
        // The user's text is never lost: it stays, or an unreadable file is
        // set aside whole in the backup folder.
        const QString aside = h.settings() + "backup/room_config_de - unreadable.ini";
        if (QFileInfo::exists(aside))
            QCOMPARE(testsupport::read_file(aside), content);
        else
            QCOMPARE(testsupport::read_file(h.file("room_config_de")), content);
    }

    void without_settings_folder_nothing_is_written()
    {
        // Without a settings path, reading still offers the defaults, while writing must return
        // false so that the caller can tell that nothing was saved.
        SettingsHome h(false);
        QVERIFY(tqe_settings_path().isEmpty());
        QCOMPARE(room_favorites_read("FR"), room_favorites_default("FR"));
        QVERIFY(!room_favorites_write("FR", room_favorites_default("FR")));
    }

    void round_trip_through_the_file()
    {
        SettingsHome h;
        // This start-up check makes the missing language files. The write further down then finds
        // an earlier French file to move to the backups.
        settings_verifications();
        // A list as the room block holds it: the blank entry first, a row
        // without a name further down, a name given twice.
        QStandardItemModel model;
        RoomFavoriteList favorites = room_favorites_read("FR");
        QCOMPARE(favorites, room_favorites_default("FR"));
        // Markup in a name and commas in factors have to come through the model and the file
        // unchanged; escaping belongs to the tooltips alone.
        favorites.append(fav("Mon <b>salon</b>", {"R", "SU 1", "N", "1,000", "SH", "0,500"}));
        favorites.prepend(fav("Zéro", {"S", "SD", "M", "2.000", "SE", "1.000"}));
        // The last argument gives the values of the blank entry, which takes row 0. The favourites
        // follow from row 1, so a model row is the favourite's index plus one.
        room_favorites_to_model(&model, favorites, {"R", "SU", "N", "1.000", "SH", "1.000"});
        model.appendRow(room_favorite_row(QString(), {"S", "SU", "N", "1.000", "SH", "1.000"}));
        model.appendRow(room_favorite_row("Bain", {"S", "SD", "L", "3.000", "NH", "0.500"}));
        // One blank entry, the 14 defaults with the two added favourites, and the two rows
        // appended by hand make 19.
        QCOMPARE(model.rowCount(), 1 + 16 + 2);

        // Written as "fr" and read as "FR", both must reach the same file.
        QVERIFY(room_favorites_write("fr", room_favorites_from_model(&model)));
        const RoomFavoriteList read = room_favorites_read("FR");
        // Of the 19 rows, the blank entry and the unnamed row are left out and the two "Bain" rows
        // become one, which leaves 16.
        QCOMPARE(read.size(), 16);
        QCOMPARE(read.first(), fav("Zéro", {"S", "SD", "M", "2.000", "SE", "1.000"}));
        // "Zéro" in front moves "Bain" from index 2 to 3. It keeps that place and takes the values
        // of the row appended last, with "S" in place of "R".
        QCOMPARE(read.at(3), fav("Bain", {"S", "SD", "L", "3.000", "NH", "0.500"}));
        QCOMPARE(read.last(), fav("Mon <b>salon</b>", {"R", "SU 1", "N", "1,000", "SH", "0,500"}));

        // The file form: values in group order, names as they are, nothing for the blank entry.
        const QByteArray bytes = testsupport::read_file(h.file("room_config_fr"));
        // The bytes are compared, not the parsed content, to fix the two-blank indentation, the
        // order of the members and the é written as itself rather than as an escape.
        QVERIFY(bytes.startsWith("{\n  \"Zéro\": {\n    \"231\": \"S\",\n    \"235\": \"SD\",\n    \"232\": \"M\",\n"
                                 "    \"266\": \"2.000\",\n    \"233\": \"SE\",\n    \"264\": \"1.000\"\n  },\n"));
        QVERIFY(!bytes.contains("\"\": {"));
        // The previous file went to the backups first.
        QVERIFY(QFile::exists(h.settings() + "backup/room_config_fr.ini"));
    }

    void deleting_every_favourite_writes_an_empty_object()
    {
        SettingsHome h;
        QStandardItemModel model;
        // An empty list still gives a model with its blank entry. That row has no name, so what is
        // written back is an empty list.
        room_favorites_to_model(&model, {}, {"R", "SU", "N", "1.000", "SH", "1.000"});
        QVERIFY(room_favorites_write("EN", room_favorites_from_model(&model)));
        // The file is exactly two bytes, without a final line break. The next read treats it like
        // an unusable file, so deleting the whole list brings the defaults back.
        QCOMPARE(testsupport::read_file(h.file("room_config_en")), QByteArray("{}"));
        QCOMPARE(room_favorites_read("EN"), room_favorites_default("EN"));
    }

    void upper_case_file_is_read_and_replaced()
    {
        SettingsHome h;
        // The members stand here in the order of their numbers, not in the order of the values.
        // "N" is second in the file but third in the result, so the reader has to go by member
        // name.
        const QByteArray legacy = R"({"Salon": {"231": "R", "232": "N", "233": "SH", "235": "SU", "264": "1.000", "266": "1.000"}})";
        QVERIFY(testsupport::write_file(h.file("room_config_FR"), legacy));
        // The start-up check takes it for the French file and makes no other.
        settings_verifications();
        QVERIFY(!QFile::exists(h.file("room_config_fr")));
        QVERIFY(QFile::exists(h.file("room_config_es")));

        RoomFavoriteList read = room_favorites_read("FR");
        // The older spelling of the file name is found for "FR", and reading leaves both its name
        // and its bytes as they were.
        QCOMPARE(read, RoomFavoriteList{fav("Salon", {"R", "SU", "N", "1.000", "SH", "1.000"})});
        QCOMPARE(testsupport::read_file(h.file("room_config_FR")), legacy);

        read.append(fav("Cave", {"S", "SU", "N", "1.000", "SA", "1.000"}));
        QVERIFY(room_favorites_write("FR", read));
        // The listing is filtered without regard to case, so it would show both spellings. A
        // single lower-case name proves that the write also took the old file away.
        QCOMPARE(h.ini_files().filter("_fr", Qt::CaseInsensitive), QStringList{"room_config_fr.ini"});
        // The backup keeps the old file's own spelling, with its bytes as they were before the
        // write.
        QCOMPARE(testsupport::read_file(h.settings() + "backup/room_config_FR.ini"), legacy);
        QCOMPARE(room_favorites_read("FR"), read);
    }

    void matching_six_values_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("expected");
        // 0 and 1 hold the same values; 2 is written with commas; 3 has no name.
        const QStringList bain = {"R", "SU", "N", "1.000", "SH", "1.000"};
        // The rows in this loop run for both catalogue versions, because the decimal mark written
        // for a version must not decide a match. The expected number is an index into the
        // favourites, or -1 for no match.
        for (const QString version : {"2023", "2025"}) {
            const QString v = ' ' + version;
            QTest::newRow(qPrintable("exact" + v)) << "" << bain << version << 0;
            QTest::newRow(qPrintable("comma for point" + v))
                << "" << QStringList{"R", "SU", "N", "1,000", "SH", "1,000"} << version << 0;
            // Factors are compared as numbers: "1" equals the stored "1,000" and "0.25" equals
            // "0,250".
            QTest::newRow(qPrintable("fewer decimals" + v))
                << "" << QStringList{"S", "SU", "N", "1", "SH", "0.25"} << version << 2;
            QTest::newRow(qPrintable("point for comma" + v))
                << "" << QStringList{"S", "SU", "N", "1.000", "SH", "0.250"} << version << 2;
            // Without the decimal mark, "10.00" and "1.000" would both read 1000. The row fails if
            // the mark is merely dropped before comparing.
            QTest::newRow(qPrintable("ten is not one" + v))
                << "" << QStringList{"R", "SU", "N", "10.00", "SH", "1.000"} << version << -1;
            QTest::newRow(qPrintable("a quarter is not twenty-five" + v))
                << "" << QStringList{"S", "SU", "N", "1.000", "SH", "25.0"} << version << -1;
            // "Bain" at 0 has the same values and would win by order, but the name given picks
            // index 1.
            QTest::newRow(qPrintable("named favourite wins" + v)) << "Séjour" << bain << version << 1;
            // The name is a preference, not a condition. "Séjour" does not hold these values, so
            // the search goes on by values and finds "Balcon" at 2.
            QTest::newRow(qPrintable("named favourite that differs" + v))
                << "Séjour" << QStringList{"S", "SU", "N", "1,000", "SH", "0,250"} << version << 2;
            QTest::newRow(qPrintable("unknown name" + v)) << "Cuisine" << bain << version << 0;
        }
        // Unlike reading the file, matching does not forgive another case: "r" is not "R".
        QTest::newRow("codes are exact") << "" << QStringList{"r", "SU", "N", "1.000", "SH", "1.000"} << "2025" << -1;
        // These are exactly the values of the favourite at index 3, which is passed over because
        // its name is empty.
        QTest::newRow("unnamed rows never match")
            << "" << QStringList{"S", "SD", "N", "1.000", "NH", "1.000"} << "2025" << -1;
        // An empty factor equals an empty factor, so "Vide" at 4 is found.
        QTest::newRow("empty factors") << "" << QStringList{"R", "SIT", "M", "", "SE", ""} << "2025" << 4;
        QTest::newRow("a text that is no number") << "" << QStringList{"R", "SIT", "M", "x", "SE", "1"} << "2025"
                                                  << -1;
        // The first five values agree with "Bain", but a list of any other length than six matches
        // nothing.
        QTest::newRow("five values") << "" << QStringList{"R", "SU", "N", "1.000", "SH"} << "2025" << -1;
    }
    void matching_six_values()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(QString, version);
        QFETCH(int, expected);
        const RoomFavoriteList favorites = {
            fav("Bain", {"R", "SU", "N", "1.000", "SH", "1.000"}),
            fav("Séjour", {"R", "SU", "N", "1.000", "SH", "1.000"}),
            fav("Balcon", {"S", "SU", "N", "1,000", "SH", "0,250"}),
            fav("", {"S", "SD", "N", "1.000", "NH", "1.000"}),
            fav("Vide", {"R", "SIT", "M", "", "SE", ""}),
        };
        // The plain search gives an index; the model search below must lead to the same favourite
        // and is checked through its name.
        QCOMPARE(room_favorite_find(favorites, name, values, version), expected);

        // The same through a list with its blank entry: the name, or the blank entry takes the values.
        QStandardItemModel model;
        // Six times "S" is a marker for the blank entry that differs from the values searched for,
        // so a change to that row shows at once.
        room_favorites_to_model(&model, favorites, {"S", "S", "S", "S", "S", "S"});
        const QString found = rechercher_favoris(&model, name, values, version);
        QCOMPARE(found, expected < 0 ? QString() : favorites.at(expected).name);
        const QStringList blank = room_row_values(&model, 0);
        QCOMPARE(model.item(0, col_favoris)->text(), QString());
        // Without a match the blank entry takes the values searched for. Adding two empty texts
        // and cutting to six pads the five-value case to "R", "SU", "N", "1.000", "SH" and an
        // empty text, and leaves six values as they are. With a match the marker has to survive.
        if (expected < 0)
            QCOMPARE(blank, (values + QStringList{"", ""}).mid(0, 6));
        else
            QCOMPARE(blank, QStringList({"S", "S", "S", "S", "S", "S"}));
    }

    void factors_for_the_catalog_version_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("written");
        // The version decides the decimal mark: a comma for 2022 and 2023, a point for 2025. The
        // number is brought to three decimals, so "2" becomes "2,000" and "0,25" becomes "0.250".
        QTest::newRow("point to comma in 2023") << "1.000" << "2023" << "1,000";
        QTest::newRow("comma to point in 2025") << "0,25" << "2025" << "0.250";
        QTest::newRow("whole number in 2022") << "2" << "2022" << "2,000";
        // An empty factor must not turn into zero, and a text that is no number keeps even its
        // comma.
        QTest::newRow("empty stays") << "" << "2023" << "";
        QTest::newRow("no number stays") << "a,b" << "2025" << "a,b";
    }
    void factors_for_the_catalog_version()
    {
        QFETCH(QString, factor);
        QFETCH(QString, version);
        QFETCH(QString, written);
        QCOMPARE(room_factor_value(factor, version), written);
    }

    void tooltips_escape_names_and_values()
    {
        const QString tip = creation_tooltips("<i>A & B</i>", {"R", "<b>", "N", "1.000", "SH", "x&y"});
        // Name and values are user text inside rich text, so &, < and > are escaped; otherwise
        // "<b>" as a value would vanish into the formatting. The lines follow the order of the
        // values, 231, 235, 232, 266, 233, 264.
        QCOMPARE(tip, QString("Nom favoris : <b>&lt;i&gt;A &amp; B&lt;/i&gt;</b><br><br>231 : <b>R</b><br>"
                              "235 : <b>&lt;b&gt;</b><br>232 : <b>N</b><br>266 : <b>1.000</b><br>"
                              "233 : <b>SH</b><br>264 : <b>x&amp;y</b>"));
    }

    void removing_takes_out_the_named_favourite_only()
    {
        QStandardItemModel model;
        room_favorites_to_model(&model, room_favorites_default("FR"), {"R", "SU", "N", "1.000", "SH", "1.000"});
        // Text typed over the blank entry names no favourite: nothing goes.
        QCOMPARE(room_favorite_remove(&model, ""), -1);
        // The name has to agree in case as well. Both refused calls leave the 14 defaults and the
        // blank entry in place, 15 rows.
        QCOMPARE(room_favorite_remove(&model, "bain"), -1);
        QCOMPARE(model.rowCount(), 15);
        // The result is the row in the model, counted with the blank entry: "Aération" is 1, "Air
        // frais" 2 and "Bain" 3. "Balcon" then moves up from 4 to 3.
        QCOMPARE(room_favorite_remove(&model, "Bain"), 3);
        QCOMPARE(model.rowCount(), 14);
        QCOMPARE(model.item(0, col_favoris)->text(), QString());
        QCOMPARE(room_row_values(&model, 0), QStringList({"R", "SU", "N", "1.000", "SH", "1.000"}));
        QCOMPARE(model.item(3, col_favoris)->text(), QString("Balcon"));
        // Written back: the first favourite is kept.
        QCOMPARE(room_favorites_from_model(&model).first().name, QString("Aération"));
    }

    void copying_a_list_keeps_every_row()
    {
        QStandardItemModel source;
        QStandardItemModel target;
        // The target starts with a row of its own, so the count of 15 below also proves that
        // copying replaces the old content and does not add to it.
        target.appendRow(new QStandardItem("old"));
        room_favorites_to_model(&source, room_favorites_default("EN"), {"S", "USA", "N", "1.000", "LI", "1.000"});
        QCOMPARE(copie_model1_to_model2(&source, &target), &target);
        QCOMPARE(target.rowCount(), 15);
        // One column for the name and six for the values.
        QCOMPARE(target.columnCount(), 7);
        for (int row = 0; row < 15; ++row) {
            QCOMPARE(target.item(row, col_favoris)->text(), source.item(row, col_favoris)->text());
            // The tooltip is compared separately because it is item data beside the text and could
            // be lost while the texts still agree.
            QCOMPARE(target.item(row, col_favoris)->toolTip(), source.item(row, col_favoris)->toolTip());
            QCOMPARE(room_row_values(&target, row), room_row_values(&source, row));
        }
        QCOMPARE(room_favorites_from_model(&target), room_favorites_default("EN"));
    }
};

// QTEST_MAIN supplies the main function. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestRoomFavorites)
#include "test_room_favorites.moc"
