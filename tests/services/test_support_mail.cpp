// The support e-mail without its window: body, clipboard text, composer
// argument lists with hostile values, attachment limits and the walk of
// dropped folders.
#include "services/support_mail.h"
#include "support/file_modes.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Each field carries characters that mean something to an output format: quotes, angle brackets,
// an ampersand, a comma, a CRLF, blanks at both ends. The HTML and clipboard tests spell out the
// expected result of these values by hand, so a change here has to be carried to both.
SupportFields hostile()
{
    SupportFields f;
    f.email = QStringLiteral("  a'b\"@x.fr  ");
    f.telephone = QStringLiteral(" 01 <02> ");
    // The quote and comma are placed as if to end a quoted value and begin an attachment field.
    // Both body formats must show them as ordinary text.
    f.entreprise = QStringLiteral("Dupont & Fils',attachment='/etc/passwd");
    f.c410 = QStringLiteral("<script>alert(1)</script>");
    f.poste = QStringLiteral("12");
    f.demande = QStringLiteral("Demande d'évolution");
    // A CRLF, a blank line made of two LFs and outer blanks in one value: the HTML body trims it
    // and turns each line end into one <br>, while the clipboard text keeps it untouched.
    f.message = QStringLiteral("  Bonjour,\r\nligne <b>2</b>\n\nfin'  ");
    return f;
}

// The fields of Thunderbird's compose value, split as it splits them: at
// commas outside single quotes.
QStringList compose_fields(const QString& value)
{
    // Every single quote flips the state and stays in the field, and there is no escape. For
    // example a='1,2',b=3 gives a='1,2' and b=3, because the first comma falls between quotes.
    QStringList fields;
    QString current;
    bool quoted = false;
    for (const QChar c : value) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted) {
            fields << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // The last field has no comma after it, so it is added here. An empty value therefore gives
    // one empty field, not an empty list.
    fields << current;
    return fields;
}

// Gives the file its size with resize() instead of writing the bytes, which keeps the files of
// nearly 20 MB cheap to make. The function has to return void because QVERIFY leaves it with a
// plain return; a failure is recorded, but the calling test goes on.
void make_file(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

}  // namespace

// The class has no fields, so the tests share nothing through it and do not depend on their order.
// A slot whose name ends in _data fills the table of rows for the slot of the same name without
// that ending.
class TestSupportMail : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void html_body_escapes_every_value()
    {
        const QString body = support_html_body(hostile());
        // The final replace() works on the expected text, not on the body: the single quotes
        // written here as &#x27; are compared as plain quotes. The e-mail and the message are
        // expected trimmed, while the telephone keeps its outer blanks. The request (demande) is
        // not part of the body.
        QCOMPARE(body, QStringLiteral("Email : <b>a&#x27;b&quot;@x.fr</b><br>"
                                      "Téléphone :  <b> 01 &lt;02&gt; </b><br>"
                                      "Entreprise :  <b>Dupont &amp; Fils&#x27;,attachment=&#x27;/etc/passwd</b><br>"
                                      "C410 :  <b>&lt;script&gt;alert(1)&lt;/script&gt;</b><br>"
                                      "Poste :  <b>12</b><br><br>"
                                      "Bonjour,<br>ligne &lt;b&gt;2&lt;/b&gt;<br><br>fin&#x27;")
                           .replace(QStringLiteral("&#x27;"), QStringLiteral("'")));
        QVERIFY(!body.contains(QStringLiteral("<script>")));
    }

    void clipboard_text_keeps_fields_as_typed()
    {
        const SupportFields f = hostile();
        // Only the request is passed to support_subject, so the product name and version in the
        // expected text come from the program. A new version number has to be carried here and to
        // the Thunderbird test.
        const QString text = support_clipboard_text({QStringLiteral("support@halvern.com")}, support_subject(f.demande), f);
        // The "Email" label ends with one blank and the labels after it with two. The three blanks
        // before the e-mail are thus one of the label and two of the value, and those before the
        // telephone two of the label and one of the value.
        QCOMPARE(text, QStringLiteral("Destinataire : support@halvern.com\n\n"
                                      "Objet : Tectora - Quillon Editor - version 2025.0.2.100 - Demande d'évolution\n\n"
                                      "Email :   a'b\"@x.fr  \n"
                                      "Téléphone :   01 <02> \n"
                                      "Entreprise :  Dupont & Fils',attachment='/etc/passwd\n"
                                      "C410 :  <script>alert(1)</script>\n"
                                      "Poste :  12\n\n"
                                      "  Bonjour,\r\nligne <b>2</b>\n\nfin'  \n"));
    }

    void thunderbird_value_cannot_be_split()
    {
        QTemporaryDir dir;
        // If this name reached the compose value as it is, its quote would close the attachment
        // value and the rest would read as a second attachment field.
        const QString odd = dir.path() + QStringLiteral("/rapport ',attachment='x.xml");
        // The blank and the percent sign must be encoded in the file address, or decoding it would
        // not give this path back.
        const QString plain = dir.path() + QStringLiteral("/plan 100%.pdf");
        make_file(odd, 10);
        make_file(plain, 10);
        // This file is never made: the call has to succeed with the body's path alone.
        const QString body = dir.path() + QStringLiteral("/message.html");
        ComposerCall call;
        QString error;
        QVERIFY(thunderbird_call(QStringLiteral("/usr/bin/thunderbird"), {QStringLiteral("support@halvern.com")},
                                 support_subject(QStringLiteral("Demande d'évolution")), body,
                                 {odd, plain, dir.path() + "/vanished.xml"}, &call, &error));
        QCOMPARE(call.program, QStringLiteral("/usr/bin/thunderbird"));
        QCOMPARE(call.arguments.size(), 2);
        QCOMPARE(call.arguments.at(0), QStringLiteral("-compose"));
        // A stray quote or comma from any value would change the number of fields, so the count of
        // five already shows that no value broke out of its quotes.
        const QStringList fields = compose_fields(call.arguments.at(1));
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields.at(0), QStringLiteral("to='support@halvern.com'"));
        // The straight apostrophe of the request comes out as a typographic one, since a straight
        // one would end the quoted subject.
        QCOMPARE(fields.at(1), QStringLiteral("subject='Tectora - Quillon Editor - version 2025.0.2.100 - "
                                              "Demande d’évolution'"));
        QCOMPARE(fields.at(2), QStringLiteral("format='html'"));
        // The body goes as a file, never as text in the argument.
        QCOMPARE(fields.at(3), QStringLiteral("message='") + support_file_address(body) + "'");
        QVERIFY(!call.arguments.at(1).contains(QStringLiteral("body=")));
        // The prefix attachment=' is 12 characters long, and the closing quote makes 13 to take
        // off the length. What is left is the list of addresses alone.
        const QString files = fields.at(4).mid(12, fields.at(4).size() - 13);
        QVERIFY(fields.at(4).startsWith(QStringLiteral("attachment='")));
        // Commas separate the addresses inside the quotes, so the comma in the odd name must
        // arrive encoded; otherwise there would be three parts. The vanished file is left out
        // without failing the call, which leaves two.
        const QStringList addresses = files.split(',');
        QCOMPARE(addresses.size(), 2);
        QCOMPARE(QUrl(addresses.at(0)).toLocalFile(), odd);
        QCOMPARE(QUrl(addresses.at(1)).toLocalFile(), plain);
    }

    void composers_refuse_odd_addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "support@halvern.com" << true;
        QTest::newRow("quote") << "a'@halvern.com" << false;
        QTest::newRow("comma") << "a@halvern.com,b@x.fr" << false;
        // xdg-email gets the address as a bare argument, where leading dashes would read as an
        // option. The row is refused even though it contains an @.
        QTest::newRow("option") << "--attach=/etc/passwd@x" << false;
        QTest::newRow("blank") << "a b@x.fr" << false;
        QTest::newRow("no at") << "support" << false;
        QTest::newRow("line break") << "a@x.fr\nb" << false;
    }
    void composers_refuse_odd_addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(support_address_valid(address), valid);
        ComposerCall call;
        QString error;
        // The subject, body path and empty attachment list are the same for every row, so the
        // address alone decides. Both composers must agree with support_address_valid.
        QCOMPARE(thunderbird_call("thunderbird", {address}, "s", "/tmp/m.html", {}, &call, &error), valid);
        QCOMPARE(xdg_email_call({address}, "s", "/tmp/m.html", {}, &call, &error), valid);
    }

    void xdg_email_arguments()
    {
        QTemporaryDir dir;
        // Besides the quote and the comma, the name holds a literal %2C, which would turn into a
        // comma if something decoded it.
        const QString odd = dir.path() + QStringLiteral("/a',b%2C.xml");
        const QString plain = dir.path() + QStringLiteral("/plan.pdf");
        QVERIFY(testsupport::write_file(odd, "<x/>"));
        QVERIFY(testsupport::write_file(plain, "%PDF"));
        // This folder must outlive the use of the returned list, because the copy's path points
        // into it.
        QTemporaryDir copies;
        const QStringList attached = xdg_email_attachments({odd, plain}, copies.path());
        QCOMPARE(attached.size(), 2);
        QCOMPARE(attached.at(1), plain);
        // The odd name travels as a plain-named copy with the same content.
        QVERIFY(attached.at(0).startsWith(copies.path()));
        QVERIFY(!attached.at(0).contains('\'') && !attached.at(0).contains(',') && !attached.at(0).contains('%'));
        QCOMPARE(testsupport::read_file(attached.at(0)), QByteArray("<x/>"));

        ComposerCall call;
        QString error;
        QVERIFY(xdg_email_call({"support@halvern.com"}, "Sujet -- avec tirets", dir.path() + "/message.html", attached,
                               &call, &error));
        QCOMPARE(call.program, QStringLiteral("xdg-email"));
        // The body travels as the first attachment, each file gets an --attach of its own, and the
        // address comes last. The subject is one argument of the list, so its dashes and blanks
        // need no quoting.
        QCOMPARE(call.arguments,
                 (QStringList{"--utf8", "--subject", "Sujet -- avec tirets", "--attach", dir.path() + "/message.html",
                              "--attach", attached.at(0), "--attach", plain, "support@halvern.com"}));
    }

    // The body holds the user's details: it goes to a folder of the user's
    // alone in the session's runtime folder, not to the shared temporary one.
    void body_file_is_private_and_read_back()
    {
        testsupport::TestHome home;
        QString folder;
        QString error;
        const QString path = support_write_body_file(QStringLiteral("Email : <b>é</b>"), &folder, &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        // The prefix is joined to runtime() without a separator, here and in the cleaning tests,
        // so runtime() has to end with one.
        QVERIFY2(folder.startsWith(home.runtime() + ".~quillon-support-"), qPrintable(folder));
        QCOMPARE(path, folder + "/message.html");
        // The search is for UTF-8 bytes, so an é written in another encoding fails. It asks for
        // the text somewhere in the file, which leaves room for markup around it.
        QVERIFY(testsupport::read_file(path).contains(QStringLiteral("Email : <b>é</b>").toUtf8()));
        // permissions() also reports flags for the current user, which would spoil a plain
        // comparison. The mask keeps owner, group and others, and the result must be mode 0700.
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                    | QFile::WriteOther | QFile::ExeOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder).removeRecursively();
    }

    // Earlier bodies go at the next start; nothing else in the folder does,
    // not even a folder of the user's whose name only looks like theirs, and
    // a link named like a body folder is not followed.
    void body_folders_cleaned_at_the_next_start()
    {
        testsupport::TestHome home;
        QString first;
        QString second;
        QString error;
        QVERIFY2(!support_write_body_file("a", &first, &error).isEmpty(), qPrintable(error));
        QVERIFY2(!support_write_body_file("b", &second, &error).isEmpty(), qPrintable(error));
        QTemporaryDir elsewhere;
        QVERIFY(testsupport::write_file(elsewhere.path() + "/kept.xml", "<kept/>"));
        QVERIFY(QFile::link(elsewhere.path(), home.runtime() + ".~quillon-support-link00"));
        QVERIFY(QDir(home.runtime()).mkdir("quillon-other"));
        QVERIFY(testsupport::write_file(home.runtime() + ".~quillon-support-file00", "x"));
        // The name lacks the leading dot and tilde of a body folder, which is what has to keep it
        // from being cleaned.
        QVERIFY(testsupport::write_file(home.runtime() + "quillon-support-backup/notes.txt", "the user's"));

        // The result counts the folders removed: the two bodies, but neither the link nor the
        // plain file that carry the same prefix.
        QCOMPARE(support_body_folders_clean(), 2);
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(QFileInfo::exists(elsewhere.path() + "/kept.xml"));
        QVERIFY(QFileInfo(home.runtime() + ".~quillon-support-link00").isSymLink());
        QVERIFY(QFileInfo::exists(home.runtime() + "quillon-other"));
        QVERIFY(QFileInfo::exists(home.runtime() + ".~quillon-support-file00"));
        QCOMPARE(testsupport::read_file(home.runtime() + "quillon-support-backup/notes.txt"), QByteArray("the user's"));
        // The link and the file are still there with their matching names, so zero shows that they
        // are not counted on a later run either.
        QCOMPARE(support_body_folders_clean(), 0);
    }

    // A body folder goes whole at the next start without following a link:
    // in a read-only sub-folder, a dangling link, a link to a read-only file
    // of the test's own and a named pipe go as names; what a link leads to
    // keeps its bytes and its mode.
    void body_folder_cleaned_without_following_links_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("link to the user's file") << "link";
        QTest::newRow("named pipe") << "pipe";
    }
    void body_folder_cleaned_without_following_links()
    {
        QFETCH(QString, kind);
        testsupport::TestHome home;
        QString folder;
        QString error;
        QVERIFY2(!support_write_body_file("a", &folder, &error).isEmpty(), qPrintable(error));
        const QString notes = home.path() + "own/notes.txt";
        QVERIFY(testsupport::write_file(notes, "the user's notes"));
        // Read-only from the start, so that a mode change made through the link would show in the
        // comparison with 0444 at the end.
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0444) == 0);
        const QString inner = folder + "/attachments/";
        QVERIFY(QDir().mkpath(inner));
        QVERIFY(testsupport::make_in_the_way(inner + "entry", kind, notes, home.path() + "own/gone"));
        // Without write permission on this folder its entry cannot be removed, so the cleaning has
        // to deal with the folder's mode first. The step must follow the creation of the entry,
        // which the same mode would prevent.
        QVERIFY(::chmod(QFile::encodeName(inner).constData(), 0555) == 0);
        {
            const testsupport::FileModesBind modes;
            QCOMPARE(support_body_folders_clean(), 1);
        }
        QCOMPARE(testsupport::entry_state(folder), QString("nothing"));
        QCOMPARE(testsupport::entry_state(notes), QString("file: the user's notes"));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 0777), 0444);
        // The target of the dangling link must still be missing: an open for writing through the
        // link could have created it.
        QCOMPARE(testsupport::entry_state(home.path() + "own/gone"), QString("nothing"));
    }

    void attachment_limits_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");  // -1: the file vanished
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kept");
        QTest::newRow("none") << QList<qint64>{} << true << 0;
        // The total must stay below 20,000,000 bytes: exactly that is refused and 19,999,999
        // passes. A refused list keeps no path at all, not the part that would have fitted.
        QTest::newRow("one at the limit") << QList<qint64>{20000000} << false << 0;
        QTest::newRow("one under the limit") << QList<qint64>{19999999} << true << 1;
        QTest::newRow("two reaching it together") << QList<qint64>{10000000, 10000000} << false << 0;
        QTest::newRow("two under it") << QList<qint64>{10000000, 9999999} << true << 2;
        QTest::newRow("a vanished file is left out") << QList<qint64>{-1, 100} << true << 1;
    }
    void attachment_limits()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(bool, valid);
        QFETCH(int, kept);
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < sizes.size(); ++i) {
            const QString path = dir.path() + QStringLiteral("/f%1.pdf").arg(i);
            if (sizes.at(i) >= 0)
                make_file(path, sizes.at(i));
            // The path is listed even when no file was made for it; that is how a size of -1
            // becomes a vanished attachment.
            paths << path;
        }
        const AttachmentCheck check = support_check_attachments(paths);
        QCOMPARE(check.valid, valid);
        QCOMPARE(check.paths.size(), kept);
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("xml") << "a.xml" << true;
        // Case does not matter and only the last extension counts: SETTINGS.INI passes, a.xml.exe
        // does not.
        QTest::newRow("INI in capitals") << "SETTINGS.INI" << true;
        QTest::newRow("jpg") << "photo.Jpg" << true;
        QTest::newRow("txt") << "notes.txt" << false;
        QTest::newRow("jpeg") << "photo.jpeg" << false;
        QTest::newRow("extension inside the name") << "a.xml.exe" << false;
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(support_extension_ok(name), accepted);
    }

    void dropped_folders_are_walked_without_links()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/drop");
        QVERIFY(testsupport::write_file(root + "/a.xml", "x"));
        QVERIFY(testsupport::write_file(root + "/sub/b.PDF", "x"));
        QVERIFY(testsupport::write_file(root + "/sub/deeper/c.txt", "x"));
        QVERIFY(testsupport::write_file(dir.path() + "/outside/secret.xml", "x"));
        // A loop back up and a link out of the dropped folder.
        QVERIFY(QFile::link(root, root + "/sub/loop"));
        QVERIFY(QFile::link(dir.path() + "/outside", root + "/elsewhere"));
        QVERIFY(QFile::link(dir.path() + "/outside/secret.xml", root + "/secret_link.xml"));

        QStringList found = support_collect_files({QUrl::fromLocalFile(root)});
        // Sorted first, so the test does not depend on the order in which the walk meets the
        // files.
        found.sort();
        QCOMPARE(found, (QStringList{root + "/a.xml", root + "/sub/b.PDF"}));
        // With true as second argument one accepted file is enough, so the result has one entry
        // although the folder holds two.
        QCOMPARE(support_collect_files({QUrl::fromLocalFile(root)}, true).size(), 1);
        // Unaccepted files only: nothing, so the drag is refused.
        QCOMPARE(support_collect_files({QUrl::fromLocalFile(root + "/sub/deeper/c.txt")}), QStringList());
        // The extension would be accepted, but the address is not a local file and is passed over.
        QCOMPARE(support_collect_files({QUrl(QStringLiteral("https://halvern.com/a.xml"))}), QStringList());
    }

    void walk_stops_at_its_cap()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 30; ++i)
            QVERIFY(testsupport::write_file(dir.path() + QStringLiteral("/d/f%1.xml").arg(i, 2, 10, QLatin1Char('0')), "x"));
        // All thirty files have an accepted extension, so the cap of 10 shows directly as the size
        // of the result. The next call, with the default cap, must find all 30.
        QCOMPARE(support_collect_files({QUrl::fromLocalFile(dir.path() + "/d")}, false, 10).size(), 10);
        QCOMPARE(support_collect_files({QUrl::fromLocalFile(dir.path() + "/d")}).size(), 30);
    }
};

// The class is declared in a .cpp file, so its moc output is included below, after the declaration
// it refers to.
QTEST_MAIN(TestSupportMail)
#include "test_support_mail.moc"
