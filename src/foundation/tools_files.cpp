/*
 * Turns host files, loose attribute numbers and paths into the plain forms the program compares
 * and shows. Bytes go from read_file_to_text through decode_text_bytes to a text with "\n" line
 * ends, which the line, list and title readers then cut up; a failed read reaches them as an empty
 * text, so they give an empty list or false. Attribute numbers are first brought to one decimal
 * spelling, so that comparing texts compares values. Nothing is kept between calls except tables
 * filled on first use and the Windows-1252 converter, whose state is per thread. The path
 * functions differ in whether they ask the disk or go by the spelling alone.
 */
#include "foundation/tools_files.h"

#include "foundation/database_kinds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_help.h"
#include "foundation/tools_message.h"
#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

#include <algorithm>

namespace {

// Endings that make a missing path a file rather than a folder: the program's
// data and image files and a project's shortcut, then the endings of the
// databases' files (Tectora's favourite files among them).
const QStringList& file_endings()
{
    static const QStringList endings = {
        QStringLiteral(".xml"), QStringLiteral(".surf"), QStringLiteral(".png"), QStringLiteral(".jpg"),
        QStringLiteral(".jff"), QStringLiteral(".jtf"), QStringLiteral(".jpeg"), QStringLiteral(".tif"),
        QStringLiteral(".tga"), QStringLiteral(".bmp"), QStringLiteral(".mac"), QStringLiteral(".msp"),
        QStringLiteral(".pcd"), QStringLiteral(".pct"), QStringLiteral(".pcx"), QStringLiteral(".psd"),
        QStringLiteral(".ras"), QStringLiteral(".wmf"), project_file_ending,
    };
    // Merged once, on the first call, and without repeating an ending that both lists hold.
    static const QStringList all = [] {
        QStringList list = endings;
        for (const QString& ending : database_file_endings()) {
            if (!list.contains(ending))
                list << ending;
        }
        return list;
    }();
    return all;
}

// Gives the free functions here a tr() in the "tools" translation context.
struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// The decimal text of a whole number ("+083" gives "83", "-0" gives "0"),
// or a null text when the entry is not one. Only ASCII digits count.
QString whole_number_text(const QString& entry)
{
    // Read by hand: a list of a hundred thousand entries is read in a blink.
    const QString text = entry.trimmed();
    int at = 0;
    const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text.at(0) == QLatin1Char('+')))
        ++at;
    // The digits begin after the one sign allowed. For "-007", start is 1, the scan ends at 4,
    // first moves on to 3, and the result is "-7".
    const int start = at;
    while (at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'))
        ++at;
    // Refuses an empty entry, a sign alone and anything after the digits. The result is null
    // rather than merely empty, and callers test isNull().
    if (at == start || at != text.size())
        return QString();
    // Stops at the last digit, so "000" still gives "0".
    int first = start;
    while (first < text.size() - 1 && text.at(first) == QLatin1Char('0'))
        ++first;
    QString digits = text.mid(first);
    // Zero keeps no minus; otherwise "-0" and "0" would count as two numbers when repeats are
    // removed.
    if (negative && digits != QLatin1String("0"))
        digits.prepend(QLatin1Char('-'));
    return digits;
}

// Orders decimal texts by value; texts of up to 18 digits fit a 64-bit number.
bool numeric_less(const QString& a, const QString& b)
{
    return a.toLongLong() < b.toLongLong();
}

// Keeps the first of equal entries in its place. The comparison is exact, case and blanks
// included; the set spares a search through the result for each entry.
QStringList without_repeats(const QStringList& list)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& entry : list) {
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        result.append(entry);
    }
    return result;
}

}  // namespace

// The order of steps matters: characters are replaced first, since that can create blanks at the
// ends, and the device name is judged last, on the final spelling. "a:b?." becomes "a b ." and
// then "a b". A name made only of dots, blanks or forbidden characters comes out empty.
QString convertir_nom_fichier_correct(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 32 || invalid_chars.contains(QString(c)))
            result.append(QLatin1Char(' '));
        else
            result.append(c);
    }
    // Windows drops trailing dots and blanks itself, so a name ending in them
    // would not be the name asked for.
    result = result.trimmed();
    // Dots and blanks go in one loop because removing a dot can uncover a blank, and the reverse.
    while (!result.isEmpty() && (result.endsWith(QLatin1Char('.')) || result.at(result.size() - 1).isSpace()))
        result.chop(1);

    // "con.xml" is as reserved as "CON": the device name is the part before the first dot.
    const int dot = result.indexOf(QLatin1Char('.'));
    // The underscore goes between the stem and the extension, so "con.xml" gives "con_.xml" and
    // keeps its type.
    const QString stem = dot < 0 ? result : result.left(dot);
    if (invalides_mots.contains(stem, Qt::CaseInsensitive))
        result.insert(stem.size(), QLatin1Char('_'));
    return result;
}

QString decode_windows_1252(const QByteArray& bytes)
{
    // Found once, and its converter kept open between calls (per thread):
    // looking a codec up by name, or opening its converter, costs far more
    // than decoding a database field, and tables are decoded field by field.
    static QTextCodec* const codec = QTextCodec::codecForName("windows-1252");
    // Each byte is a whole character in this encoding, so no half-read character is carried from
    // one call to the next.
    thread_local QTextCodec::ConverterState state;
    const auto undefined = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    };
    // The copy shares the caller's bytes until it is changed, so a field without undefined bytes
    // is not duplicated. Otherwise remove_if closes the gaps and the tail is cut: 41 81 42 becomes
    // 41 42.
    QByteArray defined = bytes;
    if (std::any_of(bytes.cbegin(), bytes.cend(), undefined))
        defined.truncate(int(std::remove_if(defined.begin(), defined.end(), undefined) - defined.begin()));
    // Without the codec, Latin-1 stands in; it differs only for the bytes 80 to 9F.
    return codec ? codec->toUnicode(defined.constData(), defined.size(), &state) : QString::fromLatin1(defined);
}

QString decode_text_bytes(const QByteArray& bytes)
{
    QString text;
    // A byte that is not there reads as 0, so an empty or one-byte input matches no byte-order
    // mark.
    const auto b0 = bytes.size() > 0 ? static_cast<unsigned char>(bytes.at(0)) : 0;
    const auto b1 = bytes.size() > 1 ? static_cast<unsigned char>(bytes.at(1)) : 0;
    if (b0 == 0xFF && b1 == 0xFE) {
        text = QTextCodec::codecForName("UTF-16LE")->toUnicode(bytes.mid(2));
    } else if (b0 == 0xFE && b1 == 0xFF) {
        text = QTextCodec::codecForName("UTF-16BE")->toUnicode(bytes.mid(2));
    } else {
        QTextCodec::ConverterState state;
        const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        // Both counts must be zero: the first tells of malformed bytes, the second of a sequence
        // cut off at the end. A text ending in the single byte E9 leaves a remainder, and so is
        // read as Windows-1252, where it is "é".
        if (state.invalidChars == 0 && state.remainingChars == 0)
            text = utf8;
        else
            text = decode_windows_1252(bytes);
    }

    // The pairs go first; replacing lone "\r" before them would turn each Windows line end into
    // two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // "ÿþ" is how the bytes FF FE look when read as Windows-1252. A file starting with those bytes
    // took the UTF-16 branch above, so here they are characters the decoded text itself begins
    // with.
    if (text.startsWith(QStringLiteral("ÿþ")))
        text.remove(0, 2);
    // Left in place, the mark would stick to the first entry and keep it from reading as a number.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString read_file_to_text(const QString& path, QString* error)
{
    // Cleared first, so that a string reused by the caller holds no earlier message. An empty file
    // and a failed read return the same empty text; only *error tells them apart.
    if (error)
        error->clear();
    if (path.isEmpty()) {
        platform::log_line({"tools", "read_file_to_text", "error : no file name"});
        if (error)
            *error = ToolsTr::tr("Aucun chemin défini.");
        return QString();
    }
    QByteArray bytes;
    QString why;
    if (!platform::read_regular_file(path, text_file_max_bytes, &bytes, &why)) {
        // The system's own words for a missing file or a folder.
        const QString reason = path + QStringLiteral(" : ") + why;
        platform::log_line({"tools", "read_file_to_text", "error : " + reason});
        if (error)
            *error = reason;
        return QString();
    }
    return decode_text_bytes(bytes);
}

QImage read_image_file(const QString& path, const char* format)
{
    // An image reader given the name would open it again, and wait on a pipe put there since.
    QFile file;
    if (!platform::open_regular_file(file, path))
        return QImage();
    // Reads from the handle already opened, so the picture comes from the very file that was
    // checked.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(true);
    QImage image = reader.read();
    // Second try without the requested format. The first reader has moved the position, so the
    // file is rewound; when no format was given, a second try would only repeat the first.
    if (image.isNull() && format && file.seek(0)) {
        QImageReader any(&file);
        image = any.read();
    }
    return image;
}

QStringList read_file_to_list(const QString& path, bool duplicates, bool list_sorted, QString* error)
{
    const QString text = read_file_to_text(path, error);
    // Splitting an empty text would give a list of one empty line, not an empty list.
    if (text.isEmpty())
        return QStringList();
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!duplicates)
        lines = without_repeats(lines);
    if (list_sorted)
        std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList load_csv(const QString& path, bool duplicate)
{
    const QString text = read_file_to_text(path);
    if (text.isEmpty())
        return QStringList();
    if (!text.contains(QLatin1Char(',')))
        return {text};
    // Only a comma followed by a blank separates, and line breaks do not. In "12, 13\n" the last
    // entry is "13\n", which later reads as 13 because whole_number_text trims it. Repeats are
    // judged on these raw texts, so "13" and "013" both stay here.
    const QStringList entries = text.split(QStringLiteral(", "));
    return duplicate ? entries : without_repeats(entries);
}

void sort_by_value(QStringList& numbers)
{
    // Each text read as a number once, not at every comparison.
    QVector<QPair<qlonglong, QString>> keyed;
    keyed.reserve(numbers.size());
    for (const QString& number : qAsConst(numbers))
        keyed.append({number.toLongLong(), number});
    // Compares the numbers alone; the stable sort then leaves "7" and "07" in the order they came.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const QPair<qlonglong, QString>& a, const QPair<qlonglong, QString>& b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i)
        numbers[i] = keyed.at(i).second;
}

QStringList convert_list_attribute_number(const QStringList& values)
{
    QStringList numbers;
    QSet<QString> seen;
    for (const QString& value : values) {
        const QString number = whole_number_text(value);
        // The length is measured on the decimal spelling, minus included: "000123" passes as "123"
        // and "-1234" passes, while "-12345" has six characters and is dropped.
        if (number.isNull() || number.size() > 5 || seen.contains(number))
            continue;
        seen.insert(number);
        numbers.append(number);
    }
    sort_by_value(numbers);
    return numbers;
}

bool favorites_import_verification(const QString& path)
{
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) || !QFileInfo(path).isFile())
        return false;
    // One number is enough.
    const QStringList entries = load_csv(path, true);
    // Applies the same test as convert_list_attribute_number, so an accepted file gives that
    // function at least one number. The search stops at the first match.
    return std::any_of(entries.begin(), entries.end(), [](const QString& entry) {
        const QString number = whole_number_text(entry);
        return !number.isNull() && number.size() <= 5;
    });
}

QStringList model_verification(const QStringList& numbers, bool detail)
{
    const QStringList layer = attribute_val_default_layer.keys();
    const QStringList fill = attribute_val_default_fill.keys();
    const QStringList& room = room_attributes_list;

    QStringList entries;
    for (const QString& entry : numbers) {
        const QString number = whole_number_text(entry);
        if (number.isNull())
            return QStringList();  // one entry that is not a number spoils the whole list
        // Also skips a number that an earlier group brought in; its own group is not looked up
        // again.
        if (entries.contains(number))
            continue;
        entries.append(number);
        if (!detail)
            continue;
        // The first group holding the number wins, in the order layer, filling, room. Members
        // added below are not expanded in turn, since the outer loop runs over the numbers given
        // and not over entries.
        const QStringList* group = layer.contains(number)  ? &layer
                                   : fill.contains(number) ? &fill
                                   : room.contains(number) ? &room
                                                           : nullptr;
        if (!group)
            continue;
        for (const QString& member : *group) {
            if (!entries.contains(member))
                entries.append(member);
        }
    }

    // Walking the shared order, rather than sorting by it, puts the known attributes in their
    // places; what that list lacks follows by value.
    QStringList result;
    for (const QString& number : liste_attributs_ordre) {
        if (entries.contains(number))
            result.append(number);
    }
    QStringList others;
    for (const QString& number : entries) {
        if (!liste_attributs_ordre.contains(number))
            others.append(number);
    }
    std::stable_sort(others.begin(), others.end(), numeric_less);
    return result + others;
}

// Adds to what titles already holds, without clearing it.
bool read_zt_file(const QString& path, QMap<QString, QString>& titles)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QString text = read_file_to_text(path);
    // An entry is a number starting a word, not negative, and ":"; its title runs to
    // the next entry of the line or to the line's end, digits included ("ANSI31 45°").
    static const QRegularExpression entry(QStringLiteral("(?<!-)\\b([0-9]+):"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    bool found = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QVector<QRegularExpressionMatch> matches;
        QRegularExpressionMatchIterator it = entry.globalMatch(line);
        while (it.hasNext())
            matches.append(it.next());
        // Counts an entry even when its title is empty or its number out of range, so true can
        // come with no title added.
        found = found || !matches.isEmpty();
        for (int i = 0; i < matches.size(); ++i) {
            // In "1:Uni 2:Brique 45" the first title runs from after "1:" to the start of "2:",
            // giving "001 -- Uni". The 45 has no colon, so it stays in the second title.
            const int start = matches.at(i).capturedEnd();
            const int end = i + 1 < matches.size() ? matches.at(i + 1).capturedStart() : line.size();
            const QString title = line.mid(start, end - start).trimmed();
            if (title.isEmpty())
                continue;
            bool ok = false;
            const qlonglong number = matches.at(i).captured(1).toLongLong(&ok);
            // A number too long for 64 bits leaves ok false and is skipped like one out of range.
            if (!ok || number < 1 || number > 999)
                continue;
            const QString key = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
            titles.insert(key, key + QStringLiteral(" -- ") + title);
        }
    }
    return found;
}

void copy_to_clipboard(const QString& text, bool show_msg)
{
    if (text.isEmpty())
        return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The clipboard belongs to the graphical application; a console one, or none at all, gives
    // null here.
    if (!app) {
        platform::log_line({"tools", "copy_to_clipboard", "error : no clipboard without a graphical application"});
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (show_msg) {
        const QString message = text + QLatin1Char(' ') + ToolsTr::tr("est désormais dans votre presse-papier!");
        afficher_message(message, message);
    }
}

// Goes by the spelling alone, without asking the disk: "C:/a/b" gives "C:/a/", and a bare "b.txt"
// gives an empty text.
QString file_folder_path(const QString& file_path)
{
    const QString path = platform::to_internal(file_path);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString find_folder_path(const QString& file_path)
{
    if (file_path.isEmpty())
        return QString();
    const QString path = platform::to_internal(file_path);
    const QFileInfo info(path);
    QString folder;
    // What exists on disk decides before any ending does, so an existing folder named "x.png" is a
    // folder. For an existing file the answer is absolute, even when the path given was relative.
    if (info.exists()) {
        folder = info.isDir() ? path : info.absolutePath();
    } else if (path.endsWith(QLatin1Char('/'))) {
        folder = path;
    } else {
        bool is_file = false;
        for (const QString& ending : file_endings()) {
            if (path.endsWith(ending)) {
                is_file = true;
                break;
            }
        }
        // For missing paths, "C:/a/b.xml" gives "C:/a/" while "C:/a/b" gives "C:/a/b/".
        if (is_file) {
            return file_folder_path(path);
        } else {
            folder = path;
        }
    }
    return platform::with_trailing_slash(folder);
}

QString find_filename(const QString& file_path, bool with_ext)
{
    if (file_path.isEmpty())
        return QString();
    const QString path = platform::to_internal(file_path);
    if (path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir())
        return QString();
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (with_ext)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes, so "a.tar.gz" gives "a.tar". A dot in first place is part of
    // the name, and ".config" stays whole.
    return dot > 0 ? name.left(dot) : name;
}
