#include "support/hostile_inputs.h"

#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>

#include <minizip/zip.h>

#include <algorithm>

namespace testsupport {

namespace {

// Distinct attribute names, short: a0, a1, ... (or xmlns:p0, ... for prefixes).
QByteArray attributes(int count, bool prefixes)
{
    QByteArray bytes;
    bytes.reserve(count * (prefixes ? 24 : 11));
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        bytes += prefixes ? " xmlns:p" + number + "=\"u" + number + "\"" : " a" + number + "=\"\"";
    }
    return bytes;
}

bool zip_part(zipFile zip, const char* name, const QByteArray& bytes)
{
    zip_fileinfo info {};
    return zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 1) == ZIP_OK
           && zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK
           && zipCloseFileInZip(zip) == ZIP_OK;
}

}  // namespace

bool write_extern_many_attributes(const QString& path, int count, bool prefixes)
{
    return write_file(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Extern" + attributes(count, prefixes)
                                + ">\n<Folder name=\"F\" description=\"Lot\"/>\n</Extern>\n");
}

bool write_favorites_many_attributes_utf16(const QString& path, int count)
{
    const QString text = QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<HLV_FAVORITES>\n")
                         + QStringLiteral("<HLV_ATTRIB_SET") + QString::fromLatin1(attributes(count, false))
                         + QStringLiteral("><ATTRIB><IFNR>83</IFNR><VALUE>W1</VALUE></ATTRIB></HLV_ATTRIB_SET>\n"
                                          "</HLV_FAVORITES>\n");
    QByteArray bytes;
    bytes.reserve(2 * text.size());
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return write_file(path, bytes);
}

bool write_xlsx_many_attributes(const QString& path, int count)
{
    static const QByteArray main_ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    static const QByteArray relationship_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    static const QByteArray package_ns = "http://schemas.openxmlformats.org/package/2006/relationships";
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
        && zip_part(zip, "xl/workbook.xml",
                    "<?xml version=\"1.0\"?><workbook xmlns=\"" + main_ns + "\" xmlns:r=\"" + relationship_ns
                        + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
        && zip_part(zip, "xl/_rels/workbook.xml.rels",
                    "<?xml version=\"1.0\"?><Relationships xmlns=\"" + package_ns + "\"><Relationship Id=\"rId1\" Type=\""
                        + relationship_ns + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>")
        && zip_part(zip, "xl/worksheets/sheet1.xml",
                    "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main_ns + "\"" + attributes(count, false)
                        + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>"
                          "</sheetData></worksheet>");
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

bool write_veltris_same_code(const QString& path, int count)
{
    const auto row = [](const char* style, const QByteArray& code, const char* word, const QByteArray& text) {
        return "<Row ss:StyleID=\"" + QByteArray(style) + "\"><Cell><Data ss:Type=\"String\">" + code
               + "</Data></Cell><Cell><Data ss:Type=\"String\">" + word + "</Data></Cell><Cell><Data ss:Type=\"String\">"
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
    return write_file(path, catalog_head() + "  <Node name=\"F\"><Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\""
                                + attributes(count, false) + "/></GroupDef></Group></Node>\n" + catalog_tail());
}

bool write_catalog_comments(const QString& path, int count)
{
    QByteArray bytes = catalog_head() + "  <Node name=\"F\">\n" + catalog_material("M1");
    bytes.reserve(bytes.size() + count * 8 + 1000);
    for (int i = 0; i < count; ++i)
        bytes += i % 64 == 63 ? "<!---->\n" : "<!---->";
    return write_file(path, bytes + catalog_material("M2") + "  </Node>\n" + catalog_tail());
}

bool write_catalog_same_names(const QString& path, int count)
{
    const QFileInfo file(path);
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

bool write_catalog_link_loop(const QString& path, int count)
{
    QByteArray bytes = catalog_head() + "  <Node name=\"Boucle\">\n";
    for (int i = 0; i < count; ++i)
        bytes += catalog_material("L" + QByteArray::number(i), "L" + QByteArray::number((i + 1) % count));
    return write_file(path, bytes + "  </Node>\n" + catalog_tail());
}

bool write_catalog_unknown_numbers(const QString& path, int count)
{
    QByteArray bytes = catalog_head() + "  <Node name=\"F\"><Group name=\"M\"><GroupDef><Attribute id=\"83\" value=\"M\"/>";
    bytes.reserve(bytes.size() + qint64(count) * 40 + 1000);
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(100000 + i);
        bytes += "<Attribute id=\"" + number + "\" value=\"v" + number + "\"/>\n";
    }
    return write_file(path, bytes + "</GroupDef></Group></Node>\n" + catalog_tail());
}

bool write_catalog_long_value(const QString& path, int bytes)
{
    QByteArray value;
    value.reserve(bytes + 16);
    while (value.size() < bytes - 4)
        value += "Texte ";
    value.truncate(std::max(0, bytes - 4));
    value += " FIN";
    return write_file(path, catalog_head()
                                + "  <Node name=\"F\"><Group name=\"LONG\"><GroupDef><Attribute id=\"83\" value=\"LONG\"/>"
                                  "<Attribute id=\"207\" value=\""
                                + value + "\"/></GroupDef></Group>\n" + catalog_material("M2") + "  </Node>\n"
                                + catalog_tail());
}

}  // namespace testsupport
