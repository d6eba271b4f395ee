/*
 * Turns drawing-attribute files into rows of QStandardItemModel lists, each choice being an index
 * cell plus a text that may carry a preview icon. The TectoraDatas loaders at the end pick a file
 * by folder priority, clear the model in place and pass the lines to free parsing functions, which
 * depend only on their arguments. Indexes read from text files go through one normalisation, so
 * "07" and "7" name the same choice when a stored value is looked up later. Layers and styles also
 * fill a tree, whose folder rows cannot be selected. Colours and a few line types come from code
 * instead of a file.
 */
#include "host/tectora_drawing.h"

#include "foundation/attribute_numbers.h"
#include "foundation/item_look.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_files.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <cmath>

namespace {


// The first two fields are fixed, so the function text is what tells messages apart. Parsers
// outside the class pass the name of the loader they serve, which keeps a message traceable to its
// list.
void log_drawing(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraDatas", function, text});
}

// The caller owns the returned item until it is appended to a model or to another item. An item
// that ends up in neither has to be deleted by hand.
QStandardItem* tree_item(const QString& text, const QString& icon_path, Qt::ItemFlags flags, const QFont& font)
{
    auto* item = new QStandardItem(text);
    if (!icon_path.isEmpty())
        item->setIcon(get_icon(icon_path));
    item->setFlags(flags);
    item->setFont(font);
    return item;
}

// Folder rows stay enabled so they can still be opened, but lack the selectable flag, so a user
// cannot pick a group as a value.
constexpr Qt::ItemFlags choosable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
constexpr Qt::ItemFlags not_choosable = Qt::ItemIsEnabled;

// A tree row: [name with its icon, index, further cells], all in one font and state.
QList<QStandardItem*> tree_row(const QString& name, const QString& icon_path, const QStringList& cells,
                               Qt::ItemFlags flags, const QFont& font)
{
    QList<QStandardItem*> row{tree_item(name, icon_path, flags, font)};
    for (const QString& cell : cells)
        row.append(tree_item(cell, QString(), flags, font));
    return row;
}

// The preview canvas of pens, line types and colours.
QPixmap blank_preview(int height = 20)
{
    QPixmap pixmap(200, height);
    // A new QPixmap has undefined content, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::white);
    return pixmap;
}

QPen black_pen(qreal width = 1)
{
    QPen pen(Qt::black);
    pen.setWidthF(width);
    // A flat cap ends each stroke exactly at its coordinates. Qt's default square cap adds half a
    // pen width at both ends, which would narrow the gaps between dashes.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QIcon solid_line_icon()
{
    QPixmap pixmap = blank_preview();
    QPainter painter(&pixmap);
    painter.setPen(black_pen());
    painter.drawLine(0, 10, 200, 10);
    return QIcon(pixmap);
}

QIcon dashed_line_icon(const QVector<qreal>& dashes)
{
    QPixmap pixmap = blank_preview();
    QPainter painter(&pixmap);
    QPen pen = black_pen();
    // Qt expects a dash pattern with an even number of entries, alternating dash and gap, so an
    // odd list is evened out first.
    pen.setDashPattern(drawing_even_dashes(dashes));
    painter.setPen(pen);
    painter.drawLine(0, 10, 200, 10);
    return QIcon(pixmap);
}

// An "X" over x0..x1, from y = 6 to y = 14.
void draw_cross(QPainter& painter, int x0, int x1)
{
    painter.drawLine(x0, 6, x1, 14);
    painter.drawLine(x0, 14, x1, 6);
}

// The two slanted strokes of types 91 and 92 at x = 50, 100 and 150.
void draw_slants(QPainter& painter)
{
    // Type 92 arrives here with a dash-dot pen still set. Going back to the solid pen keeps these
    // short strokes unbroken.
    painter.setPen(black_pen());
    for (int x : {50, 100, 150}) {
        painter.drawLine(x + 2, 6, x - 2, 14);
        painter.drawLine(x + 5, 6, x + 1, 14);
    }
}

// The five gaps of type 97's segments.
const std::array<std::pair<int, int>, 5> gaps_97 = {{{23, 31}, {59, 67}, {96, 104}, {133, 141}, {169, 177}}};

// Draws the line types that a plain dash list cannot describe. The cases must stay in step with
// is_fixed_line_type and drawing_lines_fixed: a number known to those two but absent here would
// get a blank white preview from the default branch.
QIcon fixed_line_icon(int type)
{
    QPixmap pixmap = blank_preview();
    QPainter painter(&pixmap);
    painter.setPen(black_pen());
    switch (type) {
    // Two parallel lines, dashed at y = 8 and solid at y = 12. The pen has to be switched back
    // between them, or the lower one would be dashed too.
    case 90: {
        QPen dashed = black_pen();
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(0, 8, 200, 8);
        painter.setPen(black_pen());
        painter.drawLine(0, 12, 200, 12);
        break;
    }
    case 91:
        painter.drawLine(0, 10, 200, 10);
        draw_slants(painter);
        break;
    case 92: {
        QPen dash_dot = black_pen();
        dash_dot.setStyle(Qt::DashDotLine);
        painter.setPen(dash_dot);
        painter.drawLine(0, 10, 200, 10);
        draw_slants(painter);
        break;
    }
    case 97: {
        // Each segment ends where a gap of gaps_97 begins: 0 to 23 is drawn, the cross fills 23 to
        // 31, and the line resumes at 31. Changing one table means changing the other.
        const std::array<std::pair<int, int>, 6> segments = {
            {{0, 23}, {31, 59}, {67, 96}, {104, 133}, {141, 169}, {177, 200}}};
        for (const auto& s : segments)
            painter.drawLine(s.first, 10, s.second, 10);
        for (const auto& g : gaps_97)
            draw_cross(painter, g.first, g.second);
        break;
    }
    case 98:
        painter.drawLine(0, 10, 200, 10);
        // The crosses are 8 pixels wide and centred on 50, 100 and 150, for example from 46 to 54.
        for (int x : {46, 96, 146})
            draw_cross(painter, x, x + 8);
        break;
    // Same crosses as type 97, but over an unbroken line.
    case 99:
        painter.drawLine(0, 10, 200, 10);
        for (const auto& g : gaps_97)
            draw_cross(painter, g.first, g.second);
        break;
    default:
        break;
    }
    return QIcon(pixmap);
}

QIcon pen_icon(int width)
{
    QPixmap pixmap = blank_preview();
    QPainter painter(&pixmap);
    painter.setPen(black_pen(width));
    painter.drawLine(0, 10, 200, 10);
    return QIcon(pixmap);
}

// Text that is not a whole number is never a fixed type, since ok stays false. drawing_lines_read
// uses this test to skip file lines whose rows drawing_lines_fixed supplies.
bool is_fixed_line_type(const QString& number)
{
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok && (n == 90 || n == 91 || n == 92 || n == 97 || n == 98 || n == 99);
}

// Text between the markers removed, the rest kept: "<nr>12</nr>" gives "12".
QString without(QString text, const QStringList& markers)
{
    for (const QString& marker : markers)
        text.remove(marker);
    return text;
}

}  // namespace

// Gives the canonical form of an index, so that two spellings of one number compare equal: " 007 "
// and "+7" both become "7". Text that is not a whole number comes back trimmed, and an empty
// string stays empty.
QString tectora_option_key(const QString& index)
{
    // Digits without a leading zero, as lists and catalogs nearly always
    // write an index, are their own key: no pattern to run.
    const int size = index.size();
    // The limit of 18 digits keeps this path to numbers that surely fit a qlonglong. A lone "0"
    // passes, while "07" goes on to the slower path to lose its zero.
    if (size > 0 && size < 19 && (size == 1 || index.at(0) != QLatin1Char('0'))
        && std::all_of(index.cbegin(), index.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return index;
    const QString text = index.trimmed();
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch())
        return text;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    // A number too large for a qlonglong fails to convert and keeps its trimmed text, so it can
    // still match an identical spelling.
    return ok ? QString::number(number) : text;
}

// Returns the first row whose cell in the given column has the same key as index, or -1 for a null
// model or no match. Both sides are normalised, so a stored "05" finds a row holding "5". Missing
// cells are skipped.
int tectora_option_row(const QStandardItemModel* model, const QString& index, int column)
{
    if (!model)
        return -1;
    const QString key = tectora_option_key(index);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row, column);
        if (item && tectora_option_key(item->text()) == key)
            return row;
    }
    return -1;
}

// Builds the common two-cell row: column 0 holds the index, column 1 the text and, if there is
// one, the icon. The caller takes ownership of both items and normally hands them to a model with
// appendRow.
QList<QStandardItem*> drawing_option_row(const QString& index, const QString& text, const QIcon& icon)
{
    auto* shown = new QStandardItem(text);
    if (!icon.isNull())
        shown->setIcon(icon);
    return {new QStandardItem(index), shown};
}

// Adds layer 0 first, so that choice exists even when the function returns false for an empty file
// or one that does not begin with "g@". After that, "g@" lines open a top-level folder, "b@" lines
// a folder inside it, and lines with at least five "@" describe a layer. The names map collects
// number to name for the caller, and a repeated number keeps the last name.
bool drawing_layers_read(const QStringList& lines, QStandardItemModel* list, QStandardItemModel* tree,
                         QHash<QString, QString>& names)
{
    const QString standard = QCoreApplication::translate("TectoraDatas", "STANDARD");
    list->appendRow({new QStandardItem(QStringLiteral("0")), new QStandardItem(standard), new QStandardItem()});
    tree->appendRow(tree_row(standard, layer_icon, {QStringLiteral("0"), QString()}, choosable, qstandarditem_font(true)));
    names.insert(QStringLiteral("0"), standard);

    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("g@"))) {
        log_drawing("tectora_layer_loading", "the layer file does not begin with a group");
        return false;
    }

    QStandardItem* group = nullptr;
    QStandardItem* sub_group = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("g@"))) {
            const QString name = line.mid(2).remove(QLatin1Char('@')).trimmed();
            QList<QStandardItem*> row = tree_row(name, folder_icon, {QString(), QString()}, not_choosable,
                                                 qstandarditem_font());
            // Only the first cell of a row can be the parent of child rows, so that pointer is
            // remembered. The items then belong to the tree.
            group = row.first();
            tree->appendRow(row);
        } else if (line.startsWith(QLatin1String("b@"))) {
            const QString name = line.mid(2).remove(QLatin1Char('@')).trimmed();
            QList<QStandardItem*> row = tree_row(name, folder_icon, {QString(), QString()}, not_choosable,
                                                 qstandarditem_font(false, true));
            sub_group = row.first();
            if (group) {
                group->appendRow(row);
            } else {
                qDeleteAll(row);  // a sub-group before any group is not shown
                sub_group = nullptr;
            }
        } else if (line.count(QLatin1Char('@')) > 4) {
            // More than four "@" guarantees at least six fields, so reading fields 1 to 3 is in
            // range. For "x@Walls@WA@007@a@b" the name is Walls, the code WA and the number
            // becomes "7".
            const QStringList fields = line.split(QLatin1Char('@'));
            const QString name = fields.at(1).trimmed();
            const QString code = fields.at(2).trimmed();
            const QString number = tectora_option_key(fields.at(3));
            list->appendRow({new QStandardItem(number), new QStandardItem(name), new QStandardItem(code)});
            names.insert(number, name);
            // A layer met before any sub-group is in the flat list and in names but has no place
            // in the tree.
            if (sub_group)
                sub_group->appendRow(tree_row(name, layer_icon, {number, code}, choosable, qstandarditem_font(true)));
        }
    }
    return true;
}

// Reads fixed-width lines: two characters of index, then up to four of thickness in hundredths.
// "01  25" gives index "1", the text "0.25" and a preview 2 pixels wide. Lines containing a slash,
// lines of two characters or fewer and lines starting with ".L" are passed over.
void drawing_pens_read(const QStringList& lines, QStandardItemModel* list)
{
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('/')) || line.size() <= 2 || line.startsWith(QLatin1String(".L")))
            continue;
        const QString number = tectora_option_key(line.left(2));
        bool ok = false;
        const int thickness = line.mid(2, 4).trimmed().toInt(&ok);
        if (!ok) {
            log_drawing("tectora_pen_loading", "thickness is not a whole number : " + line);
            continue;
        }
        // Integer division turns the thickness into preview pixels, so 25 gives 2 and 9 gives 0.
        // Entries below 10, zero and negative ones included, therefore get no row.
        const int width = thickness / 10;
        if (width < 1)
            continue;
        const QString text = QString::number(thickness / 100.0, 'f', 2);
        list->appendRow(drawing_option_row(number, text, pen_icon(width)));
    }
}

// Extracts the dash and gap lengths, halved and rounded for the preview. "0510 6 100" drops the
// leading "05" and the trailing "100", leaving "10 6 " and the result 5, 3. A line of five
// characters or fewer has no room for lengths and gives an empty list, which drawing_lines_read
// takes as a reason to skip the line.
QVector<qreal> drawing_line_dashes(const QString& line)
{
    QVector<qreal> dashes;
    if (line.size() <= 5)
        return dashes;
    // From the third character to the fourth-last: the last three hold the scale.
    const QString dash_text = line.mid(2, line.size() - 5);
    for (const QString& piece : dash_text.split(QLatin1Char(' '))) {
        // Repeated spaces produce empty pieces, which are skipped along with plain zeros.
        if (piece.isEmpty() || piece == QLatin1String("0"))
            continue;
        bool ok = false;
        const double value = piece.toDouble(&ok);
        if (!ok || !std::isfinite(value) || std::fabs(value) > 1e6) {
            log_drawing("tectora_line_loading", "dash length is not a number : " + piece);
            continue;
        }
        // nearbyint follows the default rounding mode: halves go to the even number.
        dashes.append(std::nearbyint(value / 2.0));
    }
    return dashes;
}

QVector<qreal> drawing_even_dashes(const QVector<qreal>& dashes)
{
    if (dashes.size() % 2 == 0)
        return dashes;
    // Repeating an odd list makes it even and keeps the order of lengths: 4, 2, 6 becomes 4, 2, 6,
    // 4, 2, 6. In the second half dashes and gaps swap roles.
    return dashes + dashes;
}

void drawing_lines_read(const QStringList& lines, QStandardItemModel* list)
{
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("//")) || line.size() <= 2)
            continue;
        // A line starting with ".L" yields the solid type 1. This test has to come before the
        // index is cut out, because ".L" is not a number.
        if (line.startsWith(QLatin1String(".L"))) {
            list->appendRow(drawing_option_row(QStringLiteral("1"), QStringLiteral("01"), solid_line_icon()));
            continue;
        }
        const QString number = tectora_option_key(line.left(2));
        // These numbers get their rows from drawing_lines_fixed, so taking them here as well would
        // list them twice.
        if (is_fixed_line_type(number))
            continue;
        const QVector<qreal> dashes = drawing_line_dashes(line);
        if (dashes.isEmpty())
            continue;
        // The index cell keeps the plain key while the visible text is padded to two digits, so
        // type 7 is stored as "7" and shown as "07".
        const QString text = number.rightJustified(2, QLatin1Char('0'));
        list->appendRow(drawing_option_row(number, text, dashed_line_icon(dashes)));
    }
}

void drawing_lines_fixed(QStandardItemModel* list)
{
    for (int type : {90, 91, 92, 97, 98, 99})
        list->appendRow(drawing_option_row(QString::number(type), QString::number(type), fixed_line_icon(type)));
}

// Maps a colour index from 0 to 255 to an opaque colour. The position in the table is the index
// itself, so entries must not be reordered or removed. Any other index gives opaque black.
QRgb tectora_palette_color(int index)
{
    static const std::array<QRgb, 256> palette = {{
        0xffffff, 0x000000, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff,
        0xff8000, 0xf0f0b4, 0xdcff64, 0xc8c832, 0xc89632, 0xc86432, 0x966432, 0x821eb4,
        0x2d2d2d, 0x3b3b3b, 0x494949, 0x575757, 0x656565, 0x737373, 0x808080, 0x8f8f8f,
        0xa0a0a0, 0xababab, 0xc0c0c0, 0xc7c7c7, 0xd5d5d5, 0xe3e3e3, 0xf1f1f1, 0xfafafa,
        0x505000, 0x6e6e00, 0x808000, 0xb3b300, 0xc6c600, 0xd9d900, 0xecec00, 0xf5f500,
        0xffff1c, 0xffff38, 0xffff54, 0xffff70, 0xffff8c, 0xffffa8, 0xffffc4, 0xffffe0,
        0x005050, 0x006e6e, 0x008080, 0x00b3b3, 0x00c6c6, 0x00d9d9, 0x00ecec, 0x00f5f5,
        0x1cffff, 0x38ffff, 0x36ffff, 0x70ffff, 0x8cffff, 0xa8ffff, 0xc4ffff, 0xe0ffff,
        0x005000, 0x006e00, 0x008000, 0x00b300, 0x00c600, 0x00d900, 0x00ec00, 0x00f500,
        0x1cff1c, 0x38ff38, 0x54ff54, 0x70ff70, 0x8cff8c, 0xa8ffa8, 0xc4ffc4, 0xe0ffe0,
        0x500050, 0x6e006e, 0x800080, 0xb300b3, 0xc600c6, 0xd900d9, 0xec00ec, 0xf500f5,
        0xff1cff, 0xff38ff, 0xff54ff, 0xff70ff, 0xff8cff, 0xffa8ff, 0xffc4ff, 0xffe0ff,
        0x500000, 0x6e0000, 0x800000, 0x9f0000, 0xb20000, 0xc50000, 0xd80000, 0xf50000,
        0xff1c1c, 0xff3838, 0xff5454, 0xff7070, 0xff8c8c, 0xffa8a8, 0xffc4c4, 0xffe0e0,
        0x000050, 0x00006e, 0x000080, 0x0000b3, 0x0000c6, 0x0000d9, 0x0000ec, 0x0000f5,
        0x1c1cff, 0x3838ff, 0x5454ff, 0x7070ff, 0x8c8cff, 0xa8a8ff, 0xc4c4ff, 0xe0e0ff,
        0x783c14, 0x874614, 0x965014, 0xa55a14, 0xb46414, 0xc36e14, 0xd27814, 0xe18214,
        0xf0911e, 0xf09628, 0xf09b32, 0xf0a03c, 0xf0a546, 0xf0aa50, 0xf0af5a, 0xf0b464,
        0xa0a08c, 0xaaaa91, 0xb4b496, 0xbebe9b, 0xc8c8a0, 0xd2d2a5, 0xdcdcaa, 0xe6e6af,
        0xf0f0bd, 0xf0f0c6, 0xf0f0cf, 0xf0f0d8, 0xf0f0e1, 0xf0f0ea, 0xf0f0f3, 0xf0f0fc,
        0x64873c, 0x739641, 0x82a546, 0x91b44b, 0xa4c350, 0xafd255, 0xbee15a, 0xcdf05f,
        0xe0ff6e, 0xe4ff78, 0xe8ff82, 0xecff8c, 0xf0ff96, 0xf4ffa0, 0xf8ffaa, 0xfcffb4,
        0x787832, 0x828232, 0x8c8c32, 0x969632, 0xa0a032, 0xaaaa32, 0xb4b432, 0xbebe32,
        0xcdce41, 0xd2d450, 0xd7da5f, 0xdce06e, 0xe1e67d, 0xe6ec8c, 0xebf29b, 0xf0f8aa,
        0x504632, 0x5f5032, 0x6e5a32, 0x7d6432, 0x8c6e32, 0x9b7832, 0xaa8232, 0xb98c32,
        0xcd9b32, 0xd2a046, 0xd7a550, 0xdcaa5a, 0xe1af64, 0xe6b46e, 0xebb978, 0xf0be82,
        0x50140a, 0x5f1e0f, 0x6e2814, 0x7d3219, 0x8c3c1e, 0x9b4623, 0xaa5028, 0xb95a2d,
        0xce6e3c, 0xd47846, 0xda8250, 0xe08c5a, 0xe69664, 0xeca06e, 0xf2aa78, 0xf8b482,
        0x46140a, 0x501e0f, 0x5a2814, 0x643219, 0x6e3c1e, 0x784623, 0x825028, 0x8c5a2d,
        0x9b7143, 0xa07e54, 0xa58b65, 0xaa9876, 0xafa587, 0xb4b298, 0xb9bfa9, 0xbeccba,
        0x0f1e3c, 0x1e1e4b, 0x2d1e5a, 0x3c1e69, 0x4b1e78, 0x5a1e87, 0x691e96, 0x781ea5,
        0x8c32bd, 0x9646c6, 0xa05acf, 0xaa6ed8, 0xb482e1, 0xbe96ea, 0xc8aaf3, 0xd2befc,
    }};
    if (index < 0 || index >= int(palette.size()))
        return qRgb(0, 0, 0);
    // The entries hold only red, green and blue. Setting the top byte adds full opacity, which a
    // QRgb needs to count as opaque.
    return palette[size_t(index)] | 0xff000000u;
}

void drawing_colors_fill(QStandardItemModel* list)
{
    // The bound equals the size of the palette, and rows are added in index order.
    for (int index = 0; index < 256; ++index) {
        const QColor color(tectora_palette_color(index));
        QPixmap swatch = blank_preview(10);
        swatch.fill(color);
        QList<QStandardItem*> row = drawing_option_row(QString::number(index), QString::number(index), QIcon(swatch));
        row.at(1)->setToolTip(QStringLiteral("rgb= %1 , %2, %3, hex= %4")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue())
                                  .arg(color.name()));
        list->appendRow(row);
    }
}

// Collects number to title pairs from one folder into titles, which may already hold entries from
// another. The result is true only if a title file was read, so titles can have grown even when it
// is false. Callers use that to decide whether a further folder is needed.
bool tectora_zt_search(const QString& folder, const QString& prefix, const QString& title_file_name,
                       QMap<QString, QString>& titles)
{
    if (folder.isEmpty())
        return false;
    const QString dir_path = platform::resolve_case_insensitive(folder);
    if (!QFileInfo(dir_path).isDir())
        return false;

    // The prefix must be followed directly by three digits, so searching for "zt" accepts
    // "zt012.000" but not "zts012.000". Escaping the prefix keeps its characters literal.
    const QRegularExpression numbered(QStringLiteral("^") + QRegularExpression::escape(prefix)
                                          + QStringLiteral("([0-9]{3})\\.000$"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QStringList entries = QDir(dir_path).entryList(QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = numbered.match(entry);
        // A file without a known title is listed under its own number, "012" for "zt012.000". A
        // title already found in an earlier folder is not replaced by the bare number.
        if (match.hasMatch() && !titles.contains(match.captured(1)))
            titles.insert(match.captured(1), match.captured(1));
    }

    const QString base = platform::with_trailing_slash(dir_path);
    auto read_titles = [&](const QString& name) {
        // Reading into a separate map leaves titles untouched when the file fails or is empty. On
        // success the new titles replace bare numbers and earlier titles with the same key.
        QMap<QString, QString> found;
        if (!read_zt_file(platform::resolve_case_insensitive(base + name), found) || found.isEmpty())
            return false;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            titles.insert(it.key(), it.value());
        return true;
    };
    if (read_titles(title_file_name))
        return true;
    // Used when the requested title file gives nothing. The first language in this order that
    // yields titles ends the search, so titles of several languages are not mixed within one
    // folder.
    for (const char* code : {"eng", "fra", "deu", "ita", "spa", "hrv", "rum", "rus"}) {
        if (read_titles(prefix + QStringLiteral("000.") + QLatin1String(code)))
            return true;
    }
    return false;
}

void drawing_zt_fill(const QMap<QString, QString>& titles, QStandardItemModel* list)
{
    // Integer keys give numeric order and drop leading zeros, so "012" is listed as 12. Keys that
    // differ only in zeros merge into one row.
    QMap<int, QString> by_number;
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        by_number.insert(it.key().toInt(), it.value());
    for (auto it = by_number.cbegin(); it != by_number.cend(); ++it)
        list->appendRow(drawing_option_row(QString::number(it.key()), it.value()));
}

// Walks the file from its last line to its first. A style's number, and its group if any,
// therefore must stand below its name, and group definitions below the styles that use them. The
// "<fs>" line above a style closes it by clearing both. Styles consequently appear in the reverse
// of file order, with ungrouped ones ahead of the group folders at the top level of the tree.
void drawing_styles_read(const QStringList& lines, QStandardItemModel* list, QStandardItemModel* tree)
{
    QString number;
    QStandardItem* current_group = nullptr;  // null: the top level
    QHash<QString, QStandardItem*> groups;
    QVector<QList<QStandardItem*>> group_rows;  // in the order met

    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1String("<grp><nr>"))) {
            // For "<grp><nr>3</nr><wname>Wood</wname></grp>" this leaves "3</nr><wname>Wood",
            // which is then cut into the group number "3" and the name "Wood".
            const QString rest = without(line, {QStringLiteral("<grp><nr>"), QStringLiteral("</wname></grp>")});
            const int cut = rest.indexOf(QLatin1String("</nr><wname>"));
            if (cut < 0)
                continue;
            const QString group_number = tectora_option_key(rest.left(cut));
            const QString name = rest.mid(cut + int(qstrlen("</nr><wname>")));
            QList<QStandardItem*> row = tree_row(name, folder_icon, {QString()}, not_choosable,
                                                 qstandarditem_font(false, true));
            groups.insert(group_number, row.first());
            // Group rows are held back until it is known whether they receive styles. Until then
            // no model owns them, so each must later be either appended or deleted.
            group_rows.append(row);
            continue;
        }
        if (line.contains(QLatin1String("<nr>")) && line.contains(QLatin1String("<grp>"))) {
            QString rest = without(line, {QStringLiteral("<nr>"), QStringLiteral("</grp>")});
            // Removing white space lets the closing and opening tags be matched as one separator.
            // "<nr>12</nr> <grp>3</grp>" becomes "12</nr><grp>3", giving style 12 in group 3.
            rest.remove(QRegularExpression(QStringLiteral("\\s")));
            const int cut = rest.indexOf(QLatin1String("</nr><grp>"));
            if (cut < 0) {
                log_drawing("tectora_style_loading", "style group line not understood : " + line);
                continue;
            }
            number = tectora_option_key(rest.left(cut));
            const QString group_number = tectora_option_key(rest.mid(cut + int(qstrlen("</nr><grp>"))));
            if (groups.contains(group_number))
                current_group = groups.value(group_number);
            else
                log_drawing("tectora_style_loading", "unknown style group : " + group_number);
            continue;
        }
        if (line.contains(QLatin1String("<nr>")))
            number = tectora_option_key(without(line, {QStringLiteral("<nr>"), QStringLiteral("</nr>")}));
        if (line.contains(QLatin1String("<wname>"))) {
            const QString name = without(line, {QStringLiteral("<wname>"), QStringLiteral("</wname>")});
            QList<QStandardItem*> row = tree_row(name, style_icon, {number}, choosable, qstandarditem_font(true));
            // Without a group the style goes to the top level, so an unknown group number after an
            // "<fs>" reset does not lose it.
            if (current_group)
                current_group->appendRow(row);
            else
                tree->appendRow(row);
            list->appendRow(drawing_option_row(number, name));
            continue;
        }
        if (line.contains(QLatin1String("<fs>"))) {
            number.clear();
            current_group = nullptr;
        }
    }

    // Folders with at least one style join the tree now, and empty ones are freed here because
    // nothing else owns them.
    for (const QList<QStandardItem*>& row : group_rows) {
        if (row.first()->rowCount() > 0)
            tree->appendRow(row);
        else
            qDeleteAll(row);
    }
}

// Loaders of the host-data object: each picks its file and rebuilds its list in place.

namespace {

// The three-letter code of the interface language in the host's file names.
QString language_code_3(const QString& langue)
{
    return language_extension_3.value(langue, QStringLiteral("eng"));
}

// An unset folder gives an empty path, which first_file skips. Returning the bare name instead
// would look in the current working directory. The folder must already end with a separator, as
// none is added.
QString in_folder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QString() : folder + name;
}

// clear() also drops the columns, so the count is set again. It deletes the model's items too, so
// item pointers kept from before must not be used afterwards, while the model object itself stays
// the same for its views.
void reset_list(QStandardItemModel* model, int columns)
{
    model->clear();
    model->setColumnCount(columns);
}

// The row with index "-1" and no text stands for having no value chosen.
void add_empty_option(QStandardItemModel* model)
{
    model->appendRow(drawing_option_row(QStringLiteral("-1"), QString()));
}

}  // namespace

// Returns the resolved path of the first candidate that is an existing file, so the order of the
// list is the priority. Empty candidates are skipped, and an empty result means that none was
// found.
QString TectoraDatas::first_file(const QStringList& candidates) const
{
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        const QString path = platform::resolve_case_insensitive(candidate);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

void TectoraDatas::tectora_layer_loading()
{
    // Returning before the reset leaves the lists as they were when there is no installation.
    if (!tectora_paths) {
        log_drawing("tectora_layer_loading", "no Tectora installation");
        return;
    }
    reset_list(model_layers, 3);
    reset_list(model_layers_view, 3);
    // The user's own file wins over the one in std_path, and the differently named file in
    // etc_path is the last resort.
    const QString file = first_file({in_folder(catalog_user_path, QStringLiteral("layerdef.dat")),
                                     in_folder(tectora_paths->std_path, QStringLiteral("layerdef.dat")),
                                     in_folder(tectora_paths->etc_path, QStringLiteral("layerbas.dat"))});
    if (file.isEmpty()) {
        log_drawing("tectora_layer_loading", "no layer file");
        return;
    }
    QHash<QString, QString> names;
    // The translations for the layer attribute are replaced only after a successful read. A
    // malformed file leaves the previous ones in place, although the lists have already been
    // rebuilt.
    if (drawing_layers_read(read_file_to_list(file), model_layers, model_layers_view, names))
        enumeration_translations.insert(attribute_number::layer, names);
}

void TectoraDatas::tectora_pen_loading()
{
    if (!tectora_paths) {
        log_drawing("tectora_pen_loading", "no Tectora installation");
        return;
    }
    reset_list(model_pen, 2);
    add_empty_option(model_pen);
    const QString file = first_file({in_folder(catalog_user_path, QStringLiteral("linethick.dat")),
                                     in_folder(tectora_paths->std_path, QStringLiteral("linethick.def")),
                                     in_folder(tectora_paths->etc_path, QStringLiteral("linethick.def"))});
    if (file.isEmpty()) {
        log_drawing("tectora_pen_loading", "no pen file");
        return;
    }
    drawing_pens_read(read_file_to_list(file), model_pen);
}

void TectoraDatas::tectora_line_loading()
{
    if (!tectora_paths) {
        log_drawing("tectora_line_loading", "no Tectora installation");
        return;
    }
    reset_list(model_line, 2);
    add_empty_option(model_line);
    const QString file = first_file({in_folder(catalog_user_path, QStringLiteral("linetype.dat")),
                                     in_folder(tectora_paths->std_path, QStringLiteral("linetype.dat")),
                                     in_folder(tectora_paths->etc_path, QStringLiteral("linetype.dat"))});
    if (file.isEmpty()) {
        log_drawing("tectora_line_loading", "no line type file");
        return;
    }
    drawing_lines_read(read_file_to_list(file), model_line);
    // Appended after the file's types, so the fixed ones come last, and only when a line type file
    // was found.
    drawing_lines_fixed(model_line);
}

// Needs no installation check, because the palette is built into the code.
void TectoraDatas::tectora_color_loading()
{
    reset_list(model_color, 2);
    add_empty_option(model_color);
    drawing_colors_fill(model_color);
}

void TectoraDatas::tectora_haching_loading()
{
    reset_list(model_haching, 2);
    tectora_zt_loading(model_haching, QStringLiteral("zts"));
}

void TectoraDatas::tectora_pattern_loading()
{
    reset_list(model_pattern, 2);
    tectora_zt_loading(model_pattern, QStringLiteral("zt"));
}

// Expects a model that its caller has just reset. Titles from etc_path form the base and those
// from the user folder override them. std_path is consulted only when the user folder has no
// readable title file, and its titles then override the base in the same way.
void TectoraDatas::tectora_zt_loading(QStandardItemModel* model, const QString& prefix)
{
    if (!tectora_paths)
        return;
    const QString title_file = prefix + QStringLiteral("000.") + language_code_3(langue);
    QMap<QString, QString> titles;
    tectora_zt_search(tectora_paths->etc_path, prefix, title_file, titles);
    if (!tectora_zt_search(catalog_user_path, prefix, title_file, titles))
        tectora_zt_search(tectora_paths->std_path, prefix, title_file, titles);
    add_empty_option(model);
    if (titles.isEmpty()) {
        log_drawing("tectora_zt_loading", "no " + prefix + " file");
        return;
    }
    drawing_zt_fill(titles, model);
}

QString TectoraDatas::tectora_style_get_path() const
{
    QStringList candidates{in_folder(catalog_user_path, QStringLiteral("facestyle.sty"))};
    if (tectora_paths) {
        candidates << in_folder(tectora_paths->std_path, QStringLiteral("facestyle.sty"));
        // The interface language is tried first, then every known code, so a style file in another
        // language is preferred to none. The current code appears twice, which costs only a
        // repeated check.
        QStringList codes{language_code_3(langue)};
        for (const auto& entry : language_extension_3)
            codes << entry.second;
        for (const QString& code : codes)
            candidates << in_folder(tectora_paths->etc_path, "facestyle_" + code + QLatin1Char('.') + code);
    }
    return first_file(candidates);
}

void TectoraDatas::tectora_style_loading()
{
    reset_list(model_style, 2);
    reset_list(model_style_view, 2);
    // The tree needs its own "-1" row, since add_empty_option serves only the flat list. Both are
    // added before the file is looked for, so they remain when no style file is found.
    model_style_view->appendRow(tree_row(QCoreApplication::translate("TectoraDatas", "Aucun"), none_icon,
                                         {QStringLiteral("-1")}, choosable, qstandarditem_font(true)));
    add_empty_option(model_style);
    const QString file = tectora_style_get_path();
    // A missing file and an empty one are treated alike. No installation is required here, since
    // the user folder alone can supply the file.
    const QStringList lines = file.isEmpty() ? QStringList() : read_file_to_list(file);
    if (lines.isEmpty()) {
        log_drawing("tectora_style_loading", "no surface style file");
        return;
    }
    drawing_styles_read(lines, model_style, model_style_view);
}
