/*
 * Writes input files that are extreme in one respect, such as the number of attributes, the length
 * of a value, repeated names, comments or defaults declared in a DTD, with a little ordinary
 * content around it. The caller sets the extent by a count or a size. Catalog files are put
 * together from catalog_head, catalog_material and catalog_tail, the tail closing the root that
 * the head opens. Some files are built whole in memory and handed to write_file; others go out in
 * blocks of about a megabyte. Failure comes back as false or, from the writers that alter a sample
 * copy, as an empty path.
 */
#include "support/hostile_inputs.h"

#include "platform/sample.h"
#include "support/folder_copy.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <minizip/zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace testsupport {

namespace {

// Distinct attribute names, short: a0, a1, ... (or xmlns:p0, ... for prefixes).
QByteArray attributes(int count, bool prefixes)
{
    QByteArray bytes;
    // The reservation covers numbers of up to six digits: the short form then takes 5 + 6 = 11
    // bytes, the prefixed one, which holds the number twice, 12 + 2 * 6 = 24.
    bytes.reserve(count * (prefixes ? 24 : 11));
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        // Each prefix is bound to a URI of its own, p7 to u7, so no two declarations name the same
        // namespace.
        bytes += prefixes ? " xmlns:p" + number + "=\"u" + number + "\"" : " a" + number + "=\"\"";
    }
    return bytes;
}

bool zip_part(zipFile zip, const char* name, const QByteArray& bytes)
{
    zip_fileinfo info {};
    // The last argument asks for a Zip64 entry. The chain stops at the first failure and can leave
    // the entry open, so the caller must still close the archive.
    return zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 1) == ZIP_OK
           && zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK
           && zipCloseFileInZip(zip) == ZIP_OK;
}

const QByteArray relationship_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray package_ns = "http://schemas.openxmlformats.org/package/2006/relationships";

// A workbook of one sheet, its workbook part, that part's relationships and
// the sheet given; the package's own parts as a spreadsheet writes them.
bool write_one_sheet_workbook(const QString& path, const QByteArray& workbook, const QByteArray& relationships,
                              const QByteArray& sheet)
{
    zipFile zip = zipOpen64(path.toUtf8().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const bool written =
        zip_part(zip, "[Content_Types].xml",
                 "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                 "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>")
        && zip_part(zip, "_rels/.rels",
                    "<?xml version=\"1.0\"?><Relationships xmlns=\"" + package_ns + "\"><Relationship Id=\"rId1\" Type=\""
                        + relationship_ns + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")
        && zip_part(zip, "xl/workbook.xml", workbook) && zip_part(zip, "xl/_rels/workbook.xml.rels", relationships)
        && zip_part(zip, "xl/worksheets/sheet1.xml", sheet);
    // zipClose stands first so that the archive is closed and its handle freed even when a part
    // could not be written.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

// The sample installation copied into folder/sample/; its folder, empty when it cannot be.
QString sample_copy(const QString& folder)
{
    const QString sample = platform::sample_folder();
    // absolutePath gives no trailing slash for an ordinary folder, hence the one before sample.
    // The slash at the end is needed too: copy_folder and the callers append file names to it
    // directly.
    const QString copy = QDir(folder).absolutePath() + QStringLiteral("/sample/");
    // Replacing lets a test call a writer again on the same folder, where copy_folder would
    // otherwise stop at the first file already there.
    if (sample.isEmpty() || !copy_folder(sample, copy, true))
        return QString();
    return copy;
}

}  // namespace

// Returns the path of the changed registry.json. With variable X and count 3 the stored text is
// %X%%X%%X%, so a reader that expands variables gets the value of X count times over.
QString write_registry_expand(const QString& folder, const QString& variable, int count)
{
    const QString copy = sample_copy(folder);
    if (copy.isEmpty())
        return QString();
    const QString file = copy + QStringLiteral("registry.json");
    // With exceptions off, a file that does not parse gives a discarded value, tested next. The
    // ordered type keeps the keys in the order of the sample when the file is written back.
    auto registry = nlohmann::ordered_json::parse(read_file(file).toStdString(), nullptr, false);
    if (registry.is_discarded())
        return QString();
    const std::string named = "%" + variable.toStdString() + "%";
    std::string text;
    text.reserve(named.size() * size_t(count));
    for (int i = 0; i < count; ++i)
        text += named;
    // Keys missing on the way are created; whatever Etc held before is replaced by an object with
    // the one member expand.
    registry["HKEY_LOCAL_MACHINE"]["default"]["SOFTWARE\\HALVERN\\Tectora\\2025.0\\InstallRoot\\CustomizedPaths"]
            ["Etc"] = {{"expand", text}};
    return write_file(file, QByteArray::fromStdString(registry.dump(2))) ? file : QString();
}

// Only netmanager.xml in the copy grows; the path returned is that of the copy's registry.json.
QString write_netmanager_large(const QString& folder, int megabytes)
{
    const QString copy = sample_copy(folder);
    if (copy.isEmpty())
        return QString();
    QFile file(copy + QStringLiteral("2025/ProgramData/Etc/netmanager.xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    bool written = file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NetManager>\n  <Path>..\\..\\Data\\</Path>\n"
                              "  <Active>0</Active>\n") > 0;
    // One piece is just over a megabyte of numbered stations and is written again for each
    // megabyte, so the numbers restart at 0 in every piece.
    QByteArray piece;
    for (int i = 0; piece.size() < (1 << 20); ++i)
        piece += "  <Station>" + QByteArray::number(i) + "</Station>\n";
    for (int i = 0; written && i < megabytes; ++i)
        written = file.write(piece) == piece.size();
    written = written && file.write("</NetManager>\n") > 0;
    // The flush brings out a failure, such as a full disk, that buffered writes have not reported
    // yet.
    return written && file.flush() ? copy + QStringLiteral("registry.json") : QString();
}

// The attributes sit on the root element. Count 2 gives Extern a0="" a1="", or with prefixes
// Extern xmlns:p0="u0" xmlns:p1="u1".
bool write_extern_many_attributes(const QString& path, int count, bool prefixes)
{
    return write_file(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Extern" + attributes(count, prefixes)
                                + ">\n<Folder name=\"F\" description=\"Lot\"/>\n</Extern>\n");
}

bool write_favorites_many_attributes_utf16(const QString& path, int count)
{
    // The byte order mark is put in front as a character like the others; the loop below turns it
    // into FF FE, the sign of little-endian UTF-16.
    const QString text = QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<HLV_FAVORITES>\n")
                         + QStringLiteral("<HLV_ATTRIB_SET") + QString::fromLatin1(attributes(count, false))
                         + QStringLiteral("><ATTRIB><IFNR>83</IFNR><VALUE>W1</VALUE></ATTRIB></HLV_ATTRIB_SET>\n"
                                          "</HLV_FAVORITES>\n");
    QByteArray bytes;
    bytes.reserve(2 * text.size());
    // The low byte goes first whatever the byte order of the machine: "<" becomes 3C 00. Each code
    // unit takes two bytes, so the reservation is exact.
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return write_file(path, bytes);
}

bool write_extern_utf7_attributes(const QString& path, int count)
{
    // In UTF-7, +ADw- stands for "<" and +AD4- for ">". After the declaration no tag shows as
    // plain bytes, so a reader has to decode the text before it can find the root and its
    // attributes.
    return write_file(path, "<?xml version=\"1.0\"encoding=\"UTF-7\"?>\n+ADw-Extern" + attributes(count, false)
                                + "+AD4-+ADw-Folder name=\"F\"/+AD4-+ADw-/Extern+AD4-\n");
}

bool write_xlsx_many_attributes(const QString& path, int count)
{
    static const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    // The names must agree across the parts: r:id rId1 in the workbook picks the relationship of
    // that Id, whose Target, taken from the xl folder, is the sheet1.xml that
    // write_one_sheet_workbook stores. The extra attributes are on the root of the sheet, ahead of
    // its single cell.
    return write_one_sheet_workbook(
        path,
        "<?xml version=\"1.0\"?><workbook xmlns=\"" + main_ns + "\" xmlns:r=\"" + relationship_ns
            + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
        "<?xml version=\"1.0\"?><Relationships xmlns=\"" + package_ns + "\"><Relationship Id=\"rId1\" Type=\""
            + relationship_ns + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>",
        "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"" + attributes(count, false)
            + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>"
              "</sheetData></worksheet>");
}

// Writes a header row, two opening rows and then count pairs of an element and a position. Count
// 1000 gives 2003 rows, of which 1000 have the code X and 1000 the code P.
bool write_veltris_same_code(const QString& path, int count)
{
    const auto row = [](const char* style, const QByteArray& code, const char* word, const QByteArray& text) {
        // An empty cell holds no data, as the export writes it.
        return "<Row ss:StyleID=\"" + QByteArray(style) + "\">"
               + (code.isEmpty() ? QByteArray("<Cell/>") : "<Cell><Data ss:Type=\"String\">" + code + "</Data></Cell>")
               + "<Cell><Data ss:Type=\"String\">" + word + "</Data></Cell><Cell><Data ss:Type=\"String\">"
               + text + "</Data></Cell></Row>\n";
    };
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                       "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Export\"><Table>\n"
                       + row("VELTRIS_STYLE_Default", "Code", "Typ", "Text")
                       + row("VELTRIS_STYLE_H1", "", "Raumelement", "Export")
                       + row("VELTRIS_STYLE_H2", "F", "Element", "Gruppe");
    const QByteArray element = row("VELTRIS_STYLE_H3", "X", "Element", "Element X");
    const QByteArray position = row("VELTRIS_STYLE_Default", "P", "Position", "Position P");
    for (int i = 0; i < count; ++i)
        bytes += element + position;
    return write_file(path, bytes + "</Table></Worksheet></Workbook>\n");
}

// Returns nodes that are neither elements nor text: comments of 9 bytes or instructions of 8, so
// 131072 instructions for 1 << 20 bytes. Nodes are kept whole, so the result can pass bytes by up
// to 8, which the reservation allows for. The caller's state moves on, so that its next call gives
// other letters.
QByteArray other_nodes(int bytes, bool instructions, quint32* state)
{
    // With letters and digits alone the content can never form the "--" or "?>" that would end a
    // node early. The modulo of 62 leaves out the closing zero of the array.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const auto letter = [state]() {
        *state = *state * 1103515245u + 12345u;
        // The low bits of such a generator, which works modulo a power of two, repeat after few
        // steps; the shift takes the higher ones.
        return letters[(*state >> 16) % 62];
    };
    QByteArray piece;
    piece.reserve(bytes + 16);
    while (piece.size() < bytes) {
        piece += instructions ? "<?p " : "<!--";
        piece += letter();
        piece += letter();
        piece += instructions ? "?>" : "-->";
    }
    return piece;
}

// before_root counts for the extern form only; the other forms ignore it. An unknown form returns
// false before the file is opened, so a file already at path stays as it was.
bool write_xml_other_nodes(const QString& path, const QString& form, int megabytes, bool instructions,
                           bool before_root)
{
    // The document around the filler, which stands between two rows.
    QByteArray head;
    QByteArray tail;
    if (form == QLatin1String("extern")) {
        head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        // With before_root the root moves to the tail, and the filler comes between the
        // declaration and Extern. Without it the filler lies inside material M1, between its
        // attributes 208 and 110, so a reader has to keep the open material across all of it.
        const QByteArray root = "<Extern>\n<Folder name=\"F\" description=\"Lot\">\n"
                                "<Material name=\"M1\" unit=\"m2\"><Attribute id=\"208\" value=\"Mur\"/>";
        if (before_root)
            tail = root;
        else
            head += root;
        tail += "<Attribute id=\"110\" value=\"4\"/></Material>\n<Material name=\"M2\"/>\n</Folder>\n</Extern>\n";
    } else if (form == QLatin1String("teamsystem")) {
        head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>\n"
               "<six:unitaDiMisura unitaDiMisuraId=\"1\" simbolo=\"m2\"/>\n"
               "<six:prodotto prdId=\"A\"><six:prdDescrizione breve=\"Edile\"/></six:prodotto>\n";
        // A01 comes after the filler and A before it, so finding both shows that a reader got
        // through.
        tail = "<six:prodotto prdId=\"A01\"><six:prdDescrizione breve=\"Murature\"/></six:prodotto>\n"
               "</six:prezzario></six:Documento>\n";
    } else if (form == QLatin1String("xpwe")) {
        head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PweDocumento><PweElencoPrezzi>\n"
               "<EPItem><Tariffa>A</Tariffa><DesRidotta>Opere</DesRidotta></EPItem>\n";
        tail = "<EPItem><Tariffa>A01</Tariffa><DesRidotta>Murature</DesRidotta></EPItem>\n"
               "</PweElencoPrezzi></PweDocumento>\n";
    } else if (form == QLatin1String("veltris")) {
        const auto row = [](const QByteArray& style, const QByteArray& code, const QByteArray& word,
                            const QByteArray& text) {
            return "<Row ss:StyleID=\"" + style + "\"><Cell><Data ss:Type=\"String\">" + code
                   + "</Data></Cell><Cell><Data ss:Type=\"String\">" + word
                   + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text + "</Data></Cell></Row>\n";
        };
        head = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
               "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Export\"><Table>\n"
               + row("VELTRIS_STYLE_Default", "Code", "Typ", "Text") + row("VELTRIS_STYLE_H1", "", "Raumelement", "Export")
               + row("VELTRIS_STYLE_H2", "F", "Element", "Gruppe");
        tail = row("VELTRIS_STYLE_H3", "X", "Element", "Element X") + row("VELTRIS_STYLE_Default", "P", "Position", "P")
               + "</Table></Worksheet></Workbook>\n";
    } else {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // The fixed seed makes the same arguments give the same file. The state runs on from piece to
    // piece, so the second megabyte is not a copy of the first, and only one piece is in memory at
    // a time.
    quint32 state = 12345;
    for (int i = 0; i < megabytes; ++i) {
        const QByteArray piece = other_nodes(1 << 20, instructions, &state);
        if (file.write(piece) != piece.size())
            return false;
    }
    return file.write(tail) == tail.size() && file.flush();
}

// Ends inside the open root, so a caller must finish with catalog_tail. The XML declaration has to
// stay alone on the first line, because write_dtd_default removes it by cutting after the first
// line break.
QByteArray catalog_head()
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "Region=\"FR\" version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TectoraCatalog.xsd\">\n"
           "  <Node name=\"------------------- Dernier enregistrement : 02-01-2025 - 08:00:00 ------------------- \"/>\n";
}

QByteArray catalog_tail()
{
    return "</TectoraCatalog>\n";
}

// Code M1 gives a group M1 with the attributes 83 (M1) and 207 (Ouvrage M1) and one position, CM1.
// Code and link go in unescaped, so neither may hold a quote, "&" or "<".
QByteArray catalog_material(const QByteArray& code, const QByteArray& link)
{
    QByteArray bytes = "<Group name=\"" + code + "\"><GroupDef><Attribute id=\"83\" value=\"" + code
                       + "\"/><Attribute id=\"207\" value=\"Ouvrage " + code
                       + "\"/></GroupDef><Position name=\"C" + code
                       + "\"><PositionDef><Attribute id=\"83\" value=\"C" + code + "\"/></PositionDef></Position>";
    if (!link.isEmpty())
        bytes += "<Link name=\"" + link + "\"/>";
    return bytes + "</Group>\n";
}

bool write_catalog_many_attributes(const QString& path, int count)
{
    // The added attributes follow id and value within one Attribute element; their names, a0, a1
    // and so on, cannot clash with those two.
    return write_file(path, catalog_head() + "  <Node name=\"F\"><Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\""
                                + attributes(count, false) + "/></GroupDef></Group></Node>\n" + catalog_tail());
}

bool write_catalog_comments(const QString& path, int count)
{
    // The materials M1 and M2 stand on either side of the run of comments, in the same node, so a
    // reader that stops on the way misses M2.
    QByteArray bytes = catalog_head() + "  <Node name=\"F\">\n" + catalog_material("M1");
    bytes.reserve(bytes.size() + count * 8 + 1000);
    // Every 64th comment ends its line: a full line is 64 * 7 + 1 = 449 bytes, which the 8 bytes
    // reserved for each comment more than cover.
    for (int i = 0; i < count; ++i)
        bytes += i % 64 == 63 ? "<!---->\n" : "<!---->";
    return write_file(path, bytes + catalog_material("M2") + "  </Node>\n" + catalog_tail());
}

// The catalog gets count sibling nodes all named "a", and its display file as many entries of that
// name, so a name alone cannot tell which entry goes with which node.
bool write_catalog_same_names(const QString& path, int count)
{
    const QFileInfo file(path);
    // The display file is tied to its catalog by name: lots.xml has TQE_settings/lots_display.xml.
    // Only the last suffix is dropped, so a.b.xml gives a.b_display.xml.
    const QString settings = file.absolutePath() + QStringLiteral("/TQE_settings");
    if (!QDir().mkpath(settings))
        return false;
    QByteArray catalog = catalog_head();
    QByteArray display = "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n"
                         "  <Node name=\"------------------- Dernier enregistrement : 02-01-2025 - 08:00:00 ------------------- \"/>\n";
    for (int i = 0; i < count; ++i) {
        catalog += "  <Node name=\"a\"/>\n";
        display += "  <Node name=\"a\" expanded=\"True\"/>\n";
    }
    return write_file(path, catalog + catalog_tail())
           && write_file(settings + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_display.xml"),
                         display + "</Quillonet>\n");
}

// Each material links to the next and the last to the first. Count 3 gives L0 to L1, L1 to L2 and
// L2 to L0; count 1 gives a material linked to itself. With count 0 the loop, and so the modulo,
// is not reached.
bool write_catalog_link_loop(const QString& path, int count)
{
    QByteArray bytes = catalog_head() + "  <Node name=\"Boucle\">\n";
    for (int i = 0; i < count; ++i)
        bytes += catalog_material("L" + QByteArray::number(i), "L" + QByteArray::number((i + 1) % count));
    return write_file(path, bytes + "  </Node>\n" + catalog_tail());
}

namespace {

// Writes head, then total bytes made of piece repeated (cut to fit), then
// tail, in pieces: the file may be far larger than what a test or a bench
// would hold at once.
bool write_repeated(const QString& path, const QByteArray& head, const QByteArray& piece, qint64 total,
                    const QByteArray& tail)
{
    // Callers rely on the folder being made here: write_display_long_value does not create
    // TQE_settings itself.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    // piece must not be empty, or this loop would not end. A block of about a megabyte keeps the
    // number of writes low when the piece is a few bytes.
    QByteArray block;
    while (block.size() < (1 << 20))
        block += piece;
    block.truncate(block.size() / piece.size() * piece.size());
    // Whole pieces, then spaces: a piece is never cut inside a character.
    qint64 left = total;
    // Both sizes compared are multiples of the piece's size, so no write ends inside a piece. With
    // a piece of 8 bytes and a total of 20, 16 bytes go out here and 4 spaces below: the total is
    // met to the byte.
    while (left >= piece.size()) {
        const qint64 size = std::min<qint64>(left / piece.size() * piece.size(), block.size());
        if (file.write(block.constData(), size) != size)
            return false;
        left -= size;
    }
    if (file.write(QByteArray(int(left), ' ')) != left)
        return false;
    return file.write(tail) == tail.size() && file.flush();
}

// A text of words, some with letters outside ASCII, to fill a long value.
const QByteArray filler_words = "Béton armé dosé à 350 kg/m3, coffrage compris; ";

}  // namespace

bool write_catalog_instructions(const QString& path, qint64 bytes)
{
    // Short instructions, a line of 64 at a time.
    QByteArray line;
    // 64 instructions of 7 bytes and a line break make a line of 449 bytes. For bytes 1000 the
    // file gets two such lines and 102 spaces.
    for (int i = 0; i < 63; ++i)
        line += "<?p x?>";
    line += "<?p x?>\n";
    // The padding of write_repeated falls between two groups, where it is mere white space.
    return write_repeated(path, catalog_head() + "  <Node name=\"F\">\n" + catalog_material("M1"), line, bytes,
                          catalog_material("M2") + "  </Node>\n" + catalog_tail());
}

// number is the id of the attribute of M2 whose value is exactly bytes long. The filler goes in
// unescaped, which works because it holds no quote, "&" or "<". In UTF-8 it takes 51 bytes, so for
// bytes 100 the value is the words once and 49 spaces. M1 and M3 are ordinary neighbours before
// and after.
bool write_catalog_long_value(const QString& path, qint64 bytes, const QByteArray& number)
{
    return write_repeated(path,
                          catalog_head() + "  <Node name=\"F\">\n" + catalog_material("M1")
                              + "<Group name=\"M2\"><GroupDef><Attribute id=\"83\" value=\"M2\"/><Attribute id=\""
                              + number + "\" value=\"",
                          filler_words, bytes,
                          "\"/></GroupDef><Position name=\"CM2\"><PositionDef><Attribute id=\"83\" value=\"CM2\"/>"
                          "</PositionDef></Position></Group>\n"
                              + catalog_material("M3") + "  </Node>\n" + catalog_tail());
}

// The catalog itself stays small: only the icon of node F in its display file is long. A test must
// therefore have the display file read as well to meet the value.
bool write_display_long_value(const QString& path, qint64 bytes)
{
    const QFileInfo file(path);
    const QString display = file.absolutePath() + QStringLiteral("/TQE_settings/") + file.completeBaseName()
                            + QStringLiteral("_display.xml");
    return write_file(path, catalog_head() + "  <Node name=\"F\">\n" + catalog_material("M1") + "  </Node>\n"
                                + catalog_tail())
           && write_repeated(display,
                             "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n"
                             "  <Node name=\"F\" expanded=\"True\" icon=\"",
                             filler_words, bytes,
                             "\">\n    <Group name=\"M1\" selected=\"True\"/>\n  </Node>\n</Quillonet>\n");
}

// Declares a long default value in the DTD and writes count elements that leave the attribute out.
// A parser that applies defaults gives each of them the full value: count 1000 with bytes 1000000
// makes about a gigabyte of text out of a file of little over a megabyte. An unknown form returns
// false with nothing written.
bool write_dtd_default(const QString& path, const QString& form, int count, qint64 bytes, int defaults)
{
    QByteArray value;
    value.reserve(int(bytes) + filler_words.size());
    // Whole runs of words and then spaces give exactly the size asked for, without cutting a
    // character outside ASCII in two.
    while (value.size() + filler_words.size() <= bytes)
        value += filler_words;
    value += QByteArray(int(bytes - value.size()), ' ');
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const auto doctype = [&value, defaults](const QByteArray& root, const QByteArray& element,
                                            const QByteArray& attribute) {
        QByteArray list = "<!ATTLIST " + element + " " + attribute + " CDATA \"" + value + "\"";
        // Counting starts at 1 because the named attribute is the first default: defaults 3
        // declares that one, d1 and d2. Each repeats the value, so the file grows with defaults
        // too.
        for (int other = 1; other < defaults; ++other)
            list += "\n d" + QByteArray::number(other) + " CDATA \"" + value + "\"";
        return "<!DOCTYPE " + root + " [\n" + list + ">\n]>\n";
    };
    // A DOCTYPE must stand between the XML declaration and the root. The first line of the head is
    // therefore cut off here, and the declaration is written again in front of the DOCTYPE.
    const QByteArray catalog_root = catalog_head().mid(catalog_head().indexOf('\n') + 1);
    QByteArray materials;
    for (int i = 0; i < count; ++i)
        materials += catalog_material("M" + QByteArray::number(i));
    if (form == QLatin1String("catalog")) {
        QByteArray bytes = declaration + doctype("TectoraCatalog", "Attribute", "value") + catalog_root
                           + "  <Node name=\"F\">\n";
        for (int i = 0; i < count; ++i) {
            const QByteArray code = "M" + QByteArray::number(i);
            // Attribute 83 states its value, so the default leaves it alone; 207 has none and
            // takes the long one.
            bytes += "<Group name=\"" + code + "\"><GroupDef><Attribute id=\"83\" value=\"" + code
                     + "\"/><Attribute id=\"207\"/></GroupDef></Group>\n";
        }
        return write_file(path, bytes + "  </Node>\n" + catalog_tail());
    }
    if (form == QLatin1String("display") || form == QLatin1String("display entries")) {
        const QFileInfo file(path);
        const QString display = file.absolutePath() + QStringLiteral("/TQE_settings/") + file.completeBaseName()
                                + QStringLiteral("_display.xml");
        QByteArray entries;
        // The entries have no icon, so each of them takes the default. Node F is not concerned, as
        // the DTD declares the attribute for Group.
        for (int i = 0; i < count; ++i)
            entries += "    <Group name=\"M" + QByteArray::number(i) + "\" selected=\"False\"/>\n";
        // The display file alone as large: its catalog holds the first ten materials.
        if (form == QLatin1String("display entries"))
            materials = materials.left(materials.indexOf("<Group name=\"M10\""));
        QDir().mkpath(QFileInfo(display).absolutePath());
        return write_file(path, catalog_head() + "  <Node name=\"F\">\n" + materials + "  </Node>\n" + catalog_tail())
               && write_file(display, declaration + doctype("Quillonet", "Group", "icon") + "<Quillonet>\n"
                                          + "  <Node name=\"F\" expanded=\"True\">\n" + entries + "  </Node>\n</Quillonet>\n");
    }
    if (form == QLatin1String("extern")) {
        // The materials give no description, which is the attribute the DTD supplies; the
        // description of the folder is its own.
        QByteArray bytes = declaration + doctype("Extern", "Material", "description")
                           + "<Extern>\n<Folder name=\"F\" description=\"Lot\">\n";
        for (int i = 0; i < count; ++i)
            bytes += "<Material name=\"M" + QByteArray::number(i) + "\" unit=\"m2\"/>\n";
        return write_file(path, bytes + "</Folder>\n</Extern>\n");
    }
    if (form == QLatin1String("teamsystem")) {
        // estesa is missing from every prdDescrizione, that of product A included, so the default
        // applies count + 1 times.
        QByteArray bytes = declaration + doctype("six:Documento", "six:prdDescrizione", "estesa")
                           + "<six:Documento xmlns:six=\"six.xsd\"><six:prezzario>\n"
                             "<six:unitaDiMisura unitaDiMisuraId=\"1\" simbolo=\"m2\"/>\n"
                             "<six:prodotto prdId=\"A\"><six:prdDescrizione breve=\"Edile\"/></six:prodotto>\n";
        // Numbering from 100 gives codes of one length, A100 to A999, for up to 900 products, all
        // starting with the code of product A.
        for (int i = 0; i < count; ++i)
            bytes += "<six:prodotto prdId=\"A" + QByteArray::number(100 + i) + "\" unitaDiMisuraId=\"1\">"
                     "<six:prdDescrizione breve=\"Voce\"/></six:prodotto>\n";
        return write_file(path, bytes + "</six:prezzario></six:Documento>\n");
    }
    return false;
}

// Each Material tag is bytes long from "<" to ">". For the first tag and bytes 200, 43 bytes of
// head and 3 of tail leave 154: the filler three times, 153 bytes, and one space. When bytes is
// less than head and tail together, the description is empty and the tag longer than asked. The
// document is held in memory whole, about tags times bytes.
bool write_extern_start_tags(const QString& path, int tags, qint64 bytes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Extern>\n<Folder name=\"F\" description=\"Lot\">\n";
    for (int tag = 0; tag < tags; ++tag) {
        const QByteArray head = "<Material name=\"M" + QByteArray::number(tag) + "\" unit=\"m2\" description=\"";
        const QByteArray tail = "\"/>";
        QByteArray description;
        while (description.size() + filler_words.size() <= bytes - head.size() - tail.size())
            description += filler_words;
        description += QByteArray(int(std::max<qint64>(0, bytes - head.size() - tail.size() - description.size())), ' ');
        xml += head + description + tail;
    }
    return write_file(path, xml + "\n</Folder>\n<Folder name=\"G\" description=\"Lot 2\"/>\n</Extern>\n");
}

// Works like write_dtd_default, but the default is a namespace declaration: each element of the
// declared name gets xmlns:x with the long URI, which the file itself holds once.
bool write_namespace_default(const QString& path, const QString& form, int count, qint64 bytes)
{
    // From 4 up, the URI is exactly bytes long; below that it is just the four characters of
    // "urn:".
    const QByteArray uri = "urn:" + QByteArray(int(std::max<qint64>(0, bytes - 4)), 'u');
    const auto doctype = [&uri](const QByteArray& root, const QByteArray& element) {
        return "<!DOCTYPE " + root + " [\n<!ATTLIST " + element + " xmlns:x CDATA \"" + uri + "\">\n]>\n";
    };
    if (form == QLatin1String("workbook") || form == QLatin1String("relationships")) {
        const QByteArray elements = QByteArray("<x/>\n").repeated(count);
        // One part alone gets both the DTD and the count elements x, since a DTD acts only within
        // its own document. The other part stays ordinary, so that a test knows which of the two
        // it is loading.
        const bool in_workbook = form == QLatin1String("workbook");
        // The folder is made here because zipOpen64 does not create one.
        QDir().mkpath(QFileInfo(path).absolutePath());
        return write_one_sheet_workbook(
            path,
            "<?xml version=\"1.0\"?>\n" + (in_workbook ? doctype("workbook", "x") : QByteArray())
                + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
                + relationship_ns + "\">\n" + (in_workbook ? elements : QByteArray())
                + "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
            "<?xml version=\"1.0\"?>\n" + (in_workbook ? QByteArray() : doctype("Relationships", "x"))
                + "<Relationships xmlns=\"" + package_ns + "\">\n" + (in_workbook ? QByteArray() : elements)
                + "<Relationship Id=\"rId1\" Type=\"" + relationship_ns
                + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>",
            "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
            "main\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>"
            "</sheetData></worksheet>");
    }
    if (form == QLatin1String("veltris")) {
        // Three cells a row: a folder, then materials of one position each.
        QByteArray rows;
        // count is rounded up to whole rows: 10 gives rows 0 to 3, which is 12 cells, and the
        // three cells of the header row take the default as well. Row 0 is the folder V0; then odd
        // rows are materials and even rows positions, V2 belonging to V1.
        for (int row = 0; row * 3 < count; ++row) {
            const QByteArray code = "V" + QByteArray::number(row);
            const QByteArray style = row == 0 ? "VELTRIS_STYLE_H2" : row % 2 ? "VELTRIS_STYLE_H3" : "VELTRIS_STYLE_Default";
            const QByteArray word = row % 2 || row == 0 ? "Element" : "Position";
            rows += "<Row ss:StyleID=\"" + style + "\"><Cell><Data ss:Type=\"String\">" + code
                    + "</Data></Cell><Cell><Data ss:Type=\"String\">" + word
                    + "</Data></Cell><Cell><Data ss:Type=\"String\">Texte " + code + "</Data></Cell></Row>\n";
        }
        return write_file(path, "<?xml version=\"1.0\"?>\n" + doctype("Workbook", "Cell")
                                    + "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet "
                                      "ss:Name=\"Export\"><Table>\n<Row ss:StyleID=\"VELTRIS_STYLE_Default\"><Cell><Data "
                                      "ss:Type=\"String\">Code</Data></Cell><Cell><Data ss:Type=\"String\">Typ</Data>"
                                      "</Cell><Cell><Data ss:Type=\"String\">Text</Data></Cell></Row>\n"
                                    + rows + "</Table></Worksheet></Workbook>\n");
    }
    return false;
}

// The single description is written in blocks, so bytes can be larger than what fits in memory,
// unlike the tags of write_extern_start_tags.
bool write_extern_long_value(const QString& path, qint64 bytes)
{
    return write_repeated(path,
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Extern>\n<Folder name=\"F\" description=\"Lot\">\n"
                          "<Material name=\"M\" unit=\"m2\" description=\"",
                          filler_words, bytes, "\"/>\n</Folder>\n</Extern>\n");
}

// The files lead to one another by name: chapters.KAT lists T0000, T0000.KAT lists 000, and
// 000.KAT holds the long line. That line is 20 bytes of code, unit and first word followed by
// bytes of filler; the short W0000002 comes after it, to show whether reading goes on.
bool write_lomat_long_line(const QString& folder, qint64 bytes)
{
    const QByteArray head = "LOMAT KATALOG\r\nVersion 4.2\r\n===========\r\n";
    return write_file(folder + QStringLiteral("/chapters.KAT"), head + "T0000 Chapitre 0\r\n")
           && write_file(folder + QStringLiteral("/T0000.KAT"), head + "000 Sous-chapitre 0\r\n")
           && write_repeated(folder + QStringLiteral("/000.KAT"), head + "W0000001 m2 Travail ", filler_words, bytes,
                             "\r\nW0000002 m2 Travail court\r\n");
}

bool write_catalog_unknown_numbers(const QString& path, int count)
{
    QByteArray bytes = catalog_head() + "  <Node name=\"F\"><Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\"/>";
    // The product is taken in 64 bits, as an int would overflow from about 54 million attributes.
    bytes.reserve(bytes.size() + qint64(count) * 40 + 1000);
    for (int i = 0; i < count; ++i) {
        // Starting at 100000 makes every id distinct and six digits long for up to 900000
        // attributes; all of them belong to the one group M.
        const QByteArray number = QByteArray::number(100000 + i);
        bytes += "<Attribute id=\"" + number + "\" value=\"v" + number + "\"/>\n";
    }
    return write_file(path, bytes + "</GroupDef></Group></Node>\n" + catalog_tail());
}

// The value ends in FIN, so a text cut short anywhere can be told from a whole one. For bytes 20,
// three times "Texte " reaches 18, is cut to 16, and " FIN" brings it to 20. Below 4 the value is
// still " FIN".
bool write_catalog_long_description(const QString& path, int bytes)
{
    QByteArray value;
    value.reserve(bytes + 16);
    while (value.size() < bytes - 4)
        value += "Texte ";
    // The text is plain ASCII, so the cut cannot split a character.
    value.truncate(std::max(0, bytes - 4));
    value += " FIN";
    return write_file(path, catalog_head()
                                + "  <Node name=\"F\"><Group name=\"LONG\"><GroupDef><Attribute id=\"83\" value=\"LONG\"/>"
                                  "<Attribute id=\"207\" value=\""
                                + value + "\"/></GroupDef></Group>\n" + catalog_material("M2") + "  </Node>\n"
                                + catalog_tail());
}

}  // namespace testsupport
