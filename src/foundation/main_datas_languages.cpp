/*
 * Turns the user's locale into an interface language code and supplies the file suffixes,
 * identifiers, date formats and room vocabulary that belong to that code. The two-letter code
 * joins the tables, while inside the room tables a text is found by its position, which means the
 * same thing in each language. A row of room_config_list therefore holds positions rather than
 * texts, and the same defaults serve every language. The tables are built in the order they are
 * written, before any function here is called from main, so a table or helper list must stand
 * above whatever reads it while being built.
 */
#include "foundation/main_datas_languages.h"

#include "foundation/main_datas.h"

#include <QLocale>

// A new language needs an entry here and one under the same code in each other table keyed by
// code. It also needs its code in languages_order, from which the 231 and 232 lists are built, and
// a row in the call of build_235.
const OrderedTable<QString> dict_langues = {
    {"FR", "_fr.xml"}, {"EN", "_en.xml"}, {"DE", "_de.xml"}, {"IT", "_it.xml"},
    {"ES", "_es.xml"}, {"HR", "_hr.xml"}, {"RO", "_ro.xml"}, {"RU", "_ru.xml"},
    {"CS", "_cs.xml"}, {"SL", "_sl.xml"}, {"SK", "_sk.xml"},
};

// Positions are not interchangeable with dict_langues: position 0 is CS here and FR there. Carry
// the code from one table to the other, not the index.
const OrderedTable<QString> language_title = {
    {"CS", QStringLiteral("Čeština")},  {"DE", QStringLiteral("Deutsch")},  {"EN", QStringLiteral("English")},
    {"ES", QStringLiteral("Español")},  {"FR", QStringLiteral("Français")}, {"HR", QStringLiteral("Hrvatski")},
    {"IT", QStringLiteral("Italiano")}, {"RO", QStringLiteral("Română")},   {"RU", QStringLiteral("Русский")},
    {"SK", QStringLiteral("Slovenčina")}, {"SL", QStringLiteral("Slovenščina")},
};

// Slovak is 64539 rather than Windows' 1051: the host's online manual uses it.
const OrderedTable<QString> language_code = {
    {"FR", "1036"}, {"EN", "1033"}, {"DE", "1031"}, {"IT", "1040"}, {"ES", "1034"}, {"HR", "1050"},
    {"RO", "1048"}, {"RU", "1049"}, {"CS", "1029"}, {"SL", "1060"}, {"SK", "64539"},
};

// Look these up rather than deriving them from a locale: "tch" and "svn" are not the ISO 639 codes
// for Czech and Slovenian. Each value is also a key of language_icons, which leads back to the
// code, so the two tables change together.
const OrderedTable<QString> language_extension_3 = {
    {"FR", "fra"}, {"EN", "eng"}, {"DE", "deu"}, {"IT", "ita"}, {"ES", "spa"}, {"HR", "hrv"},
    {"RO", "rum"}, {"RU", "rus"}, {"CS", "tch"}, {"SL", "svn"}, {"SK", "slk"},
};

// The last three are countries the host may report, never languages.
const OrderedTable<QString> language_icons = {
    {"fra", "FR"}, {"eng", "EN"}, {"deu", "DE"}, {"ita", "IT"}, {"spa", "ES"}, {"hrv", "HR"}, {"rum", "RO"},
    {"rus", "RU"}, {"tch", "CS"}, {"svn", "SL"}, {"slk", "SK"}, {"swi", "CH"}, {"aus", "AU"}, {"can", "CA"},
};

// For "de_AT" the name becomes "DE_AT"; FR and EN are not in it, DE is, and "DE" is returned.
// "pt_BR" contains none of the codes and gets the edition's default.
QString language_default_for_locale(const QString& locale_name)
{
    // Serves both an empty name and a name without a match, so the function never returns an empty
    // code.
    const QString edition_default = special_version ? QStringLiteral("FR") : QStringLiteral("EN");
    // The search below is case-sensitive and the codes are upper case, whereas a locale name has
    // its language part in lower case.
    const QString name = locale_name.toUpper();
    if (name.isEmpty())
        return edition_default;
    // The order of the table decides, not the place in the name, and the country part counts as
    // well: "nl_DE" gives DE. Reordering language_code can therefore change the default language
    // of some users.
    for (const auto& entry : language_code) {
        if (name.contains(entry.first))
            return entry.first;
    }
    return edition_default;
}

// The reference stays valid until the program ends, because it names a static value.
const QString& language_default()
{
    // Computed by the first call only; a system locale changed later in the same run has no
    // effect.
    static const QString value = language_default_for_locale(QLocale::system().name());
    return value;
}

// Only the language is given, so Qt chooses the country: "EN" becomes "en", which is English of
// the United States. A code unknown to Qt gives its "C" locale rather than an error.
QLocale interface_locale(const QString& code)
{
    return QLocale(code.toLower());
}

// Starts from the locale's own short patterns and widens them, instead of using one fixed pattern,
// so the order of day and month and the separators stay those of the language.
QString interface_date_time(const QDateTime& date, const QString& code)
{
    // The same locale supplies the patterns and does the final formatting, so that any names or
    // day-period marks in the result are in the interface language too.
    const QLocale locale = interface_locale(code);
    // A pattern such as "M/d/yy" becomes "M/d/yyyy". The test for "yyyy" is needed because
    // replacing "yy" in a full year would double it to eight letters.
    QString day = locale.dateFormat(QLocale::ShortFormat);
    // Some languages write a short year: a list of saves spans years.
    if (!day.contains(QLatin1String("yyyy")))
        day.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // Kept apart from the date until both are adjusted, so each replacement touches its own
    // pattern only.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // "h:mm AP" becomes "h:mm:ss AP", the seconds landing before the day-period mark. A pattern
    // that already has seconds is left as it is.
    if (!time.contains(QLatin1String("ss")))
        time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(date, day + QLatin1Char(' ') + time);
}

// This is not the column order of room_config_list, which runs 231, 232, 233, 235, 264, 266. Use
// the room_config_index constants to read a row there, not a position from this list.
const QStringList room_attributes_list = {"231", "235", "232", "266", "233", "264"};

// Row n is the same room in each language and in room_config_list, so rows are added or moved in
// all of them at once. A name has meaning only within its language: "Hall" is row 7 in English but
// row 11 in French.
const OrderedTable<QStringList> translation_room = {
    {"FR", {QStringLiteral("Aération"), QStringLiteral("Air frais"), QStringLiteral("Bain"), QStringLiteral("Balcon"),
            QStringLiteral("Bureau"), QStringLiteral("Chauffage"), QStringLiteral("Comble"), QStringLiteral("Couloir"),
            QStringLiteral("Cour"), QStringLiteral("Débarras"), QStringLiteral("Escalier"), QStringLiteral("Hall"),
            QStringLiteral("Loggia"), QStringLiteral("Séjour")}},
    {"EN", {QStringLiteral("Ventilation"), QStringLiteral("Fresh air"), QStringLiteral("Bath"), QStringLiteral("Balcony"),
            QStringLiteral("Office"), QStringLiteral("Heating"), QStringLiteral("Attic"), QStringLiteral("Hall"),
            QStringLiteral("Air well"), QStringLiteral("Storage"), QStringLiteral("Stair"), QStringLiteral("Lobby"),
            QStringLiteral("Loggia"), QStringLiteral("Living")}},
    {"DE", {QStringLiteral("Lüftung"), QStringLiteral("Frischluft"), QStringLiteral("Bad"), QStringLiteral("Balkon"),
            QStringLiteral("Büro"), QStringLiteral("Heizung"), QStringLiteral("Dachboden"), QStringLiteral("Flur"),
            QStringLiteral("Lichthof"), QStringLiteral("Abstell"), QStringLiteral("Treppe"), QStringLiteral("Halle"),
            QStringLiteral("Loggia"), QStringLiteral("Wohnen")}},
    {"IT", {QStringLiteral("Ventilazione"), QStringLiteral("Aria fresca"), QStringLiteral("Bagno"), QStringLiteral("Balcone"),
            QStringLiteral("Ufficio"), QStringLiteral("Riscaldamento"), QStringLiteral("Mansarda"), QStringLiteral("Corridoio"),
            QStringLiteral("Cortile"), QStringLiteral("Soffitta"), QStringLiteral("Scala"), QStringLiteral("Atrio"),
            QStringLiteral("Loggia"), QStringLiteral("Stanza")}},
    {"ES", {QStringLiteral("Ventilación"), QStringLiteral("Aire frío"), QStringLiteral("Baño"), QStringLiteral("Balcón"),
            QStringLiteral("Estudio"), QStringLiteral("Calefacción"), QStringLiteral("Àtico"), QStringLiteral("Pasillo"),
            QStringLiteral("Patio interior"), QStringLiteral("Deducción"), QStringLiteral("Escalera"), QStringLiteral("Vestíbulo"),
            QStringLiteral("Loggia"), QStringLiteral("Habitación")}},
    {"HR", {QStringLiteral("Ventilacija"), QStringLiteral("Zvježi zrak"), QStringLiteral("Kupaonica"), QStringLiteral("Balkon"),
            QStringLiteral("Ured"), QStringLiteral("Grijanje"), QStringLiteral("Potkrovlje"), QStringLiteral("Hodnik"),
            QStringLiteral("Izvor zraka"), QStringLiteral("Spremište"), QStringLiteral("Stubište"), QStringLiteral("Čekaonica"),
            QStringLiteral("Loggia"), QStringLiteral("Dnevna")}},
    {"RO", {QStringLiteral("Ventilatie"), QStringLiteral("Sera"), QStringLiteral("Baie"), QStringLiteral("Balcon"),
            QStringLiteral("Birou"), QStringLiteral("Incalzire"), QStringLiteral("Atic"), QStringLiteral("Hol"),
            QStringLiteral("Curte"), QStringLiteral("Depozit"), QStringLiteral("Scara"), QStringLiteral("Lobby"),
            QStringLiteral("Logie"), QStringLiteral("Locuinta")}},
    {"RU", {QStringLiteral("Вентиляция"), QStringLiteral("Св. возд"), QStringLiteral("Ванна"), QStringLiteral("Балкон"),
            QStringLiteral("Бюро"), QStringLiteral("Отопление"), QStringLiteral("Чердачный этаж"), QStringLiteral("Прихожая"),
            QStringLiteral("Патио"), QStringLiteral("Хранилище"), QStringLiteral("Лестница"), QStringLiteral("Зал"),
            QStringLiteral("Лодж"), QStringLiteral("Жилая")}},
    {"CS", {QStringLiteral("Klimatizace"), QStringLiteral("Exteriér"), QStringLiteral("Koupelna"), QStringLiteral("Balkón"),
            QStringLiteral("Kancelář"), QStringLiteral("Kotelna"), QStringLiteral("Podkroví"), QStringLiteral("Chodba"),
            QStringLiteral("Světlík"), QStringLiteral("Komora"), QStringLiteral("Schodiště"), QStringLiteral("Hala"),
            QStringLiteral("Lodžie"), QStringLiteral("Bydlní")}},
    {"SL", {QStringLiteral("Strojne nap."), QStringLiteral("Sveži zrak"), QStringLiteral("Kopalni."), QStringLiteral("Balkon"),
            QStringLiteral("Pisarna"), QStringLiteral("Elektro nap."), QStringLiteral("Podstrešje"), QStringLiteral("Hodnik"),
            QStringLiteral("Dvorišče"), QStringLiteral("Shramba"), QStringLiteral("Stopnice"), QStringLiteral("Veža"),
            QStringLiteral("Loža"), QStringLiteral("Bivalni prostor")}},
    {"SK", {QStringLiteral("Klimatizace"), QStringLiteral("Exteriér"), QStringLiteral("Koupelna"), QStringLiteral("Balkón"),
            QStringLiteral("Kancelář"), QStringLiteral("Kotelna"), QStringLiteral("Podkroví"), QStringLiteral("Chodba"),
            QStringLiteral("Světlík"), QStringLiteral("Komora"), QStringLiteral("Schodiště"), QStringLiteral("Hala"),
            QStringLiteral("Lodžie"), QStringLiteral("Bydlní")}},
};

namespace {

// Must stay above translation_231 and translation_232: their initialisers walk this list through
// same_for_all, and variables in one source file are initialised from top to bottom.
const QStringList languages_order = {"FR", "EN", "DE", "IT", "ES", "HR", "RO", "RU", "CS", "SL", "SK"};

// The same list for every language but the listed exceptions.
OrderedTable<QStringList> same_for_all(const QStringList& list,
                                       std::initializer_list<OrderedTable<QStringList>::Entry> exceptions = {})
{
    // Filled in the order of languages_order, whatever the order of the exceptions.
    QVector<OrderedTable<QStringList>::Entry> entries;
    for (const QString& code : languages_order) {
        // Starts as the common list and is replaced as a whole by an exception, so an exception
        // must give all its codes, not just the differing one.
        QStringList value = list;
        // An exception whose code is not in languages_order is never reached. If a code were given
        // twice, the later one would win.
        for (const auto& e : exceptions) {
            if (e.first == code)
                value = e.second;
        }
        entries.append({code, value});
    }
    return OrderedTable<QStringList>(std::move(entries));
}

// The few texts from which build_235 makes one language's 18 codes. The initialisers below fill it
// by position, so the order of the fields matters.
struct Codes235 {
    QString code;
    // The number in a row field is its position in the finished list; stem is the text numbered in
    // rows 11 to 17 and may differ from row10, as in Spanish with "SN" and "SUP".
    QString row0, row1, row2, row10, stem;
    bool blank;  // a blank between the stem and its number
};

// Rows 3 to 9 number the code of row 0, rows 11 to 17 the stem.
OrderedTable<QStringList> build_235(std::initializer_list<Codes235> languages)
{
    QVector<OrderedTable<QStringList>::Entry> entries;
    for (const Codes235& l : languages) {
        // The list grows to 3 + 7 + 1 + 7 = 18 entries, which translation_235_count must equal.
        QStringList list = {l.row0, l.row1, l.row2};
        for (int n = 1; n <= 7; ++n)
            list << l.row0 + QLatin1Char(' ') + QString::number(n);
        // Has to be added between the two numbered runs to land at position 10.
        list << l.row10;
        for (int n = 1; n <= 7; ++n)
            list << l.stem + (l.blank ? QStringLiteral(" ") : QString()) + QString::number(n);
        // For "EN" the list is USA, TA, CA, USA 1 to USA 7, UA, UA 1 to UA 7. For "CS" row 3 is
        // "NUP 1" but row 11 is "UP1", since blank affects the second run only.
        entries.append({l.code, list});
    }
    return OrderedTable<QStringList>(std::move(entries));
}

}  // namespace

const OrderedTable<QStringList> translation_231 = same_for_all({"R", "S", "a", "b", "c", "bc"});

// In Russian the first and last codes are Cyrillic; the middle one stays a Latin M.
const OrderedTable<QStringList> translation_232 = same_for_all(
    {"N", "M", "L"}, {{"HR", {"N", "M", "D"}}, {"RU", {QStringLiteral("Н"), QStringLiteral("M"), QStringLiteral("Л")}}});

// Labels stand at the positions of their codes in translation_232, so Croatian has its D label
// third, where the other languages have their L.
const OrderedTable<QStringList> translation_232_combo = {
    {"FR", {QStringLiteral("N = Surface nette de la pièce et vol"), QStringLiteral("M = vol. net pl. étages, sans SHON"),
            QStringLiteral("L = espace vide, ni SHON ni vol. net")}},
    {"EN", {QStringLiteral("N = net room area and NRV"), QStringLiteral("M = multistory NRV, no NRA"),
            QStringLiteral("L = empty, neither NRA nor NRV")}},
    {"DE", {QStringLiteral("N = Nettoraumfläche und NRI"), QStringLiteral("M = Mehrgeschossiger NRI, keine NRF"),
            QStringLiteral("L = Leerraum, weder NRF noch NRI")}},
    {"IT", {QStringLiteral("N = superficie vano netta e CBN"), QStringLiteral("M = più piani CBN, nessuna SVN"),
            QStringLiteral("L vano vuoto, né SVN né CBN")}},
    {"ES", {QStringLiteral("N = Superficie neta de local y VNL"), QStringLiteral("M = VNL de varias plantas, sin SNL"),
            QStringLiteral("L = Espacio libre, no parte de SNL n")}},
    {"HR", {QStringLiteral("N = Pripada neto površini"), QStringLiteral("M = NP u više katova, bez NKP"),
            QStringLiteral("D = nekorišteno, nije neto površina")}},
    {"RO", {QStringLiteral("N = Arii si volume utile"), QStringLiteral("M = Volum util etahe, fara suprafete"),
            QStringLiteral("L = Liber, nu apartine supraf. utile")}},
    {"RU", {QStringLiteral("Н = площ. помещения нетто и ООН"), QStringLiteral("M = ООН нескольких этажей, без ППН"),
            QStringLiteral("Л = пустое помещ., без ППН и ООН")}},
    {"CS", {QStringLiteral("N = netto plocha místnosti a NOM"), QStringLiteral("M = vícepodlažní NOM, bez NZP"),
            QStringLiteral("L = prázdna, kromě NZP ještě NOM")}},
    {"SL", {QStringLiteral("N = neto tlorisna površina in NVP"), QStringLiteral("M = večetažna NVP, brez NTP"),
            QStringLiteral("L = prazen prostor, ni NTP niti NVP")}},
    {"SK", {QStringLiteral("N = netto plocha místnosti a NOM"), QStringLiteral("M = vícepodlažní NOM, bez NZP"),
            QStringLiteral("L = prázdna, kromě NZP ještě NOM")}},
};

// A code must be read together with its language: "SS" is position 1 in English and position 3 in
// Spanish. Converting between languages goes through the position.
const OrderedTable<QStringList> translation_233 = {
    {"FR", {"SH", "SA", "SE", "NH"}},
    {"EN", {"LI", "SS", "ES", "NL"}},
    {"DE", {"WO", "ZU", "WI", "KW"}},
    {"IT", {"WO", "ZU", "WI", "KW"}},
    {"ES", {"SH", "SA", "SU", "SS"}},
    {"HR", {"PP", "DP", "EP", "NP"}},
    {"RO", {"SL", "SA", "SC", "SN"}},
    {"RU", {QStringLiteral("ЖП"), QStringLiteral("ДП"), QStringLiteral("ХП"), QStringLiteral("НЖ")}},
    {"CS", {"OP", "PP", "HP", "BP"}},
    {"SL", {"SP", "DP", "NS", "KP"}},
    {"SK", {"OP", "PP", "HP", "BP"}},
};

// Codes can repeat within a language: in French rows 0 and 10 are both "SU" and rows 3 and 11 both
// "SU 1". Searching by text finds the first of them, so keep the position where the row matters.
const OrderedTable<QStringList> translation_235 = build_235({
    {"FR", "SU", "SIT", "SD", "SU", "SU", true},
    {"EN", "USA", "TA", "CA", "UA", "UA", true},
    {"DE", "NUF", "TF", "VF", "NF", "NF", true},
    {"IT", "SPU", "ST", "SC", "SU", "SU", true},
    {"ES", "SU", "SF", "ST", "SN", "SUP", true},
    {"HR", "NUF", "UP", "TP", "NP", "GKP", true},
    {"RO", "AE", "ST", "CI", "SL", "ZFP", true},
    {"RU", QStringLiteral("ПОП"), QStringLiteral("ТП"), QStringLiteral("ПД"), QStringLiteral("ХП"), QStringLiteral("ПП"), true},
    {"CS", "NUP", "TP", "DP", "UP", "UP", false},
    {"SL", "UP", "TP", "KP", "GUP", "GUP", false},
    {"SK", "NUP", "TP", "DP", "UP", "UP", false},
});

// The row for Escalier, {1, 0, 3, 2, 1.0, 1.0}, reads in English as S, N, NL and CA, with both
// factors 1. The factors are written 1.0 so that their QVariant holds a double, while the
// positions hold an int.
const QList<QVariantList> room_config_list = {
    {1, 0, 3, 1, 1.0, 1.0},   // Aération
    {1, 0, 3, 0, 1.0, 1.0},   // Air frais
    {0, 0, 0, 0, 1.0, 1.0},   // Bain
    {1, 0, 0, 0, 0.25, 1.0},  // Balcon
    {0, 0, 3, 0, 1.0, 1.0},   // Bureau
    {0, 0, 1, 1, 1.0, 1.0},   // Chauffage
    {1, 0, 0, 0, 0.25, 1.0},  // Comble
    {0, 0, 0, 2, 1.0, 1.0},   // Couloir
    {1, 0, 3, 1, 1.0, 1.0},   // Cour
    {1, 0, 1, 0, 0.25, 1.0},  // Débarras
    {1, 0, 3, 2, 1.0, 1.0},   // Escalier
    {1, 0, 3, 2, 1.0, 1.0},   // Hall
    {1, 0, 0, 0, 0.25, 1.0},  // Loggia
    {0, 0, 0, 0, 1.0, 1.0},   // Séjour
};
