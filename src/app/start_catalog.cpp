/*
 * Picks the catalog to open at start and keeps a small JSON file on disk naming it while it loads.
 * The path goes from start_catalog_choice, which compares it with the name left in that file, to
 * start_catalog_load, which holds a StartMark around each call to load. The choice has to come
 * first, because making a StartMark overwrites the name an earlier start left. Nothing is kept in
 * memory between these steps: each one finds the file again through start_mark_file.
 */
#include "app/start_catalog.h"

#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

void log_start(const QString& text)
{
    platform::log_line({QStringLiteral("start_catalog"), text});
}

// Two spellings of one file, through a link or a relative path for instance, compare equal by
// their canonical path. That path is empty for a file that does not exist, so without the isEmpty
// test two different missing files would count as the same one; such paths match only when their
// text is identical.
bool same_catalog(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    return first == second || (!a.isEmpty() && a == QFileInfo(second).canonicalFilePath());
}

}  // namespace

QString start_mark_file()
{
    const QString folder = tqe_settings_path();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("start_catalog.json");
}

QString start_mark_read()
{
    const QString file = start_mark_file();
    QByteArray bytes;
    QString why;
    platform::FileReadError kind = platform::FileReadError::None;
    // A missing file is the usual case after a start that went well, so it is not logged. With no
    // settings folder the read is not tried and kind stays None, which is why the inner test looks
    // at file again.
    if (file.isEmpty() || !platform::read_regular_file(file, catalog_side_file_max_bytes, &bytes, &why, &kind)) {
        if (kind != platform::FileReadError::Missing && !file.isEmpty())
            log_start(QStringLiteral("error : ") + file + QStringLiteral(" : ") + why);
        return QString();
    }
    const nlohmann::ordered_json datas = platform::parse_json(bytes);
    // A root that is not an object, an absent key and a value that is not a string give the same
    // empty result as no mark.
    const auto found = datas.is_object() ? datas.find("catalog") : datas.end();
    return datas.is_object() && found != datas.end() && found->is_string() ? found->get<QString>() : QString();
}

StartMark::StartMark(const QString& catalog_path)
{
    const QString file = start_mark_file();
    nlohmann::ordered_json datas = nlohmann::ordered_json::object();
    datas["catalog"] = catalog_path;
    QString error;
    // A mark that cannot be written is only logged and the opening goes on; if that opening ends
    // the program, the next start has no new mark to ask about.
    if (file.isEmpty() || !platform::write_own_file_atomic(file, settings_dump(datas), &error))
        log_start(QStringLiteral("error : start mark not written : ") + file + QStringLiteral(" : ") + error);
}

// Runs on a normal return and when an exception unwinds the scope, but not when the process dies,
// which is what leaves the file behind.
StartMark::~StartMark()
{
    start_mark_clear();
}

void start_mark_clear()
{
    const QString file = start_mark_file();
    // Only the regular file this start wrote is removed, never a link in its place.
    if (file.isEmpty() || !platform::is_regular_file(file)
        || !platform::write_target_problem(file, platform::WriteTarget::Own).isEmpty())
        return;
    QString error;
    if (!platform::remove_own_file(file, &error))
        log_start(QStringLiteral("error : start mark not removed : ") + error);
}

QString start_catalog_choice(const QString& stored, const QString& default_path)
{
    // A remembered catalog is tried even when it is not there: its load names it.
    const QString candidate = stored.isEmpty() ? default_path : stored;

    // A catalog that is not there cannot have ended a start: no question.
    const QString ended = start_mark_read();
    // A mark naming another catalog raises no question either, and the StartMark made for the
    // candidate then replaces it.
    if (candidate.isEmpty() || ended.isEmpty() || !same_catalog(ended, candidate) || !QFileInfo::exists(candidate))
        return candidate;
    log_start(QStringLiteral("the last start ended while it opened ") + ended);
    MessageOptions options;
    options.icone_question = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::No;
    options.bt_ok = QCoreApplication::translate("Mainwindow", "Ouvrir ce catalogue");
    options.bt_no = QCoreApplication::translate("Mainwindow", "Ne pas l'ouvrir");
    options.details = ended;
    options.afficher_details = true;
    const QString message =
        QCoreApplication::translate("Mainwindow", "Le programme s'est arrêté pendant l'ouverture de ce catalogue, au "
                                                  "dernier démarrage : il n'a pas été rouvert.")
        + QStringLiteral("<br><b>") + QCoreApplication::translate("Mainwindow", "Voulez-vous l'ouvrir à nouveau?")
        + QStringLiteral("</b>");
    // A result other than Ok counts as a refusal.
    if (afficher_message(application_title, message, options) == MessageButton::Ok)
        return candidate;
    log_start(QStringLiteral("not opened again : ") + ended);
    // With stored a.cat and default d.cat, refusing a.cat gives d.cat. With nothing stored the
    // candidate is d.cat itself, so refusing it gives an empty path and nothing is opened.
    return same_catalog(candidate, default_path) ? QString() : default_path;
}

void start_catalog_load(const QString& stored, const QString& default_path,
                        const std::function<bool(const QString& path, bool in_place_of_remembered)>& load)
{
    const QString first = start_catalog_choice(stored, default_path);
    if (first.isEmpty()) {
        // Answered: the next start does not ask again.
        start_mark_clear();
        log_start(QStringLiteral("no catalog to open"));
        return;
    }
    bool opened = false;
    {
        // The block ends this mark before the fallback below writes its own to the same file, so
        // the file names the catalog being loaded at that moment.
        const StartMark mark(first);
        opened = load(first, false);
    }
    // Without the second test, a default catalog that failed to open would be loaded a second
    // time.
    if (opened || same_catalog(first, default_path))
        return;
    // A drive not mounted or a file being replaced: the catalog is wanted
    // again once it can be read, so it stays in the recent list.
    settings_list(cat_list_file, nlohmann::ordered_json(first));
    if (default_path.isEmpty()) {
        log_start(QStringLiteral("not opened, no default catalog : ") + first);
        return;
    }
    log_start(QStringLiteral("not opened, default catalog instead : ") + first);
    const StartMark mark(default_path);
    load(default_path, true);
}
