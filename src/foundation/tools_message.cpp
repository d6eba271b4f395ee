/*
 * Routes messages to the user through afficher_message, which logs the text, then answers from a
 * remembered setting, from the installed presenter, or, on a worker thread, with the default
 * button. Notices, collected messages and failed openings are turned into calls of that one
 * function, so its rules hold for them too. The shared state is two presenters for the whole
 * program and one collector pointer per thread. Two text helpers shorten repetitive or long texts
 * and touch none of that state.
 */
#include "foundation/tools_message.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <QThread>

#include <algorithm>

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

// Names for log lines, left untranslated; a value without a name here is written as its number.
QString button_name(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return QStringLiteral("Ok");
    case MessageButton::No:
        return QStringLiteral("No");
    case MessageButton::Save:
        return QStringLiteral("Save");
    case MessageButton::Cancel:
        return QStringLiteral("Cancel");
    default:
        return QString::number(int(button));
    }
}

// A static inside a function is built at its first use, so a presenter can be set even during
// static initialization. An empty function means that none is installed.
MessagePresenter& presenter()
{
    static MessagePresenter p;
    return p;
}

// Kept apart from presenter(), so that emptying that one brings this one back into use.
MessagePresenter& default_presenter()
{
    static MessagePresenter p;
    return p;
}

// One pointer per thread: a collector receives messages from its own thread and from no other.
thread_local MessageCollector* thread_collector = nullptr;

// Without an application object every thread counts as the application's, so messages still reach
// a presenter.
bool on_application_thread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// Cancel and NoButton are left out: a remembered Cancel would silently abandon the question each
// time it came up.
bool is_rememberable(MessageButton button)
{
    return button == MessageButton::Ok || button == MessageButton::No || button == MessageButton::Save;
}

// An address the desktop could not open: a file or folder named by its path.
void tell_open_failure(const platform::OpenFailure& failure)
{
    QString opening;
    if (failure.url.isLocalFile()) {
        const QString path = failure.url.toLocalFile();
        // The disk is asked now, so a path that no longer exists is told as a file.
        opening = QFileInfo(path).isDir() ? ToolsTr::tr("Le dossier %1 n'a pas été ouvert.").arg(path)
                                          : ToolsTr::tr("Le fichier %1 n'a pas été ouvert.").arg(path);
    } else {
        opening = ToolsTr::tr("L'adresse %1 n'a pas été ouverte.").arg(failure.url.toString());
    }
    MessageOptions options;
    options.icone_avertissement = true;
    if (!failure.output.isEmpty())
        options.details = failure.output;
    afficher_message(application_title, opening + QLatin1Char('\n') + failure.reason, options);
}

// Every opening goes through platform::open_url: from the start, one that
// fails is told with the program's message.
[[maybe_unused]] const bool open_failures_told = [] {
    // The variable exists for its initializer, which registers the reporter during static
    // initialization.
    platform::set_open_failure_reporter(tell_open_failure);
    return true;
}();

}  // namespace

void set_message_presenter(MessagePresenter p)
{
    presenter() = std::move(p);
}

void set_default_message_presenter(MessagePresenter p)
{
    default_presenter() = std::move(p);
}

// Since the box is reported as not ticked, afficher_message stores no answer that nobody gave. The
// pointer must not be null.
MessageButton answer_message_by_default(const QString&, const QString&, const MessageOptions& options,
                                        bool* check_ticked)
{
    *check_ticked = false;
    const MessageButton answer =
        options.defaut_bouton == MessageButton::NoButton ? MessageButton::Ok : options.defaut_bouton;
    platform::log_line({"tools", "afficher_message", "no dialog is shown, answered with the default button " +
                                                         button_name(answer)});
    return answer;
}

// Collectors can nest on a thread: the newest receives the messages and the one before it is put
// back afterwards.
MessageCollector::MessageCollector() : m_previous(thread_collector)
{
    thread_collector = this;
}

// Collectors must end on the thread that made them and in reverse order, or the pointer could be
// left on a destroyed one.
MessageCollector::~MessageCollector()
{
    thread_collector = m_previous;
}

// Each message goes through the full call again, so it is logged a second time and a remembered
// answer may keep it from being shown. The answers are dropped, as the worker has already gone on
// with the default ones.
void show_collected_messages(const QList<CollectedMessage>& messages)
{
    for (const CollectedMessage& collected : messages)
        afficher_message(collected.titre, collected.message, collected.options);
}

MessageButton afficher_message(const QString& titre, const QString& message, const MessageOptions& options)
{
    // Logged before any branch, so silenced messages and those of worker threads leave a trace
    // too.
    platform::log_line({"tools", "afficher_message", message});

    // Dialogs belong to the application's thread, and so do the settings
    // that remember answers.
    if (!on_application_thread()) {
        if (thread_collector)
            thread_collector->messages.append({titre, message, options});
        const MessageButton answer =
            options.defaut_bouton == MessageButton::NoButton ? MessageButton::Ok : options.defaut_bouton;
        platform::log_line({"tools", "afficher_message",
                            "not shown from a worker thread, answered with the default button " + button_name(answer)});
        return answer;
    }

    if (!options.infos.isEmpty()) {
        const nlohmann::ordered_json stored = settings_get(warning_setting_file, options.infos);
        // A missing value, another type or a button that may not be remembered falls through to
        // the question: 1024 is Ok and is returned, 4194304 is Cancel and is ignored.
        if (stored.is_number_integer()) {
            const auto remembered = MessageButton(stored.get<long long>());
            if (is_rememberable(remembered))
                return remembered;
        }
    }

    bool check = false;
    // The mixed conditional yields a copy, which the reference keeps alive, so replacing the
    // presenter while its message is open does not destroy the function being run.
    const MessagePresenter& shown_by =
        presenter() ? presenter() : default_presenter() ? default_presenter() : MessagePresenter(answer_message_by_default);
    MessageButton answer = shown_by(titre, message, options, &check);
    // Whatever else a presenter returns, NoButton included, reaches the caller as Cancel.
    if (!is_rememberable(answer))
        answer = MessageButton::Cancel;

    if (!options.infos.isEmpty() && check && answer != MessageButton::Cancel) {
        // The stored answer can differ from the one returned: with infos_defaut Save, pressing No
        // with the box ticked returns No now, stores 2048, and gives Save from the next call on.
        const MessageButton kept = is_rememberable(options.infos_defaut) ? options.infos_defaut : answer;
        settings_save_value(warning_setting_file, options.infos, nlohmann::ordered_json(int(kept)));
    }
    return answer;
}

// No key is set, so a notice cannot be silenced. A level other than the three tested leaves every
// flag false.
void show_notice(const Notice& notice)
{
    MessageOptions options;
    options.icone_critique = notice.level == Notice::Error;
    options.icone_avertissement = notice.level == Notice::Warning;
    options.icone_valide = notice.level == Notice::Success;
    options.details = notice.details;
    options.afficher_details = notice.show_details;
    afficher_message(application_title, notice.text, options);
}

void show_notices(const Notices& notices)
{
    for (const Notice& notice : notices)
        show_notice(notice);
}

bool auto_answer_enabled()
{
    // Exactly "1" counts; an unset variable or "true" gives false.
    return qEnvironmentVariable("QUILLON_AUTO_ANSWER") == QLatin1String("1");
}

// kept and counts run in parallel, and place maps a line to its index in both. Lines must match
// exactly, blanks included: "a", "b", "a" become "a (× 2)", "b".
QString merge_repeated_lines(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList kept;
    QVector<int> counts;
    QHash<QString, int> place;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            kept.append(line);
            // Blank lines are not entered in place, but they still need a count to keep the two
            // lists aligned.
            counts.append(1);
            continue;
        }
        const auto found = place.constFind(line);
        if (found != place.constEnd()) {
            ++counts[found.value()];
            continue;
        }
        place.insert(line, kept.size());
        kept.append(line);
        counts.append(1);
    }
    if (kept.size() == lines.size())
        return text;
    for (int i = 0; i < kept.size(); ++i) {
        if (counts.at(i) > 1)
            kept[i] += QStringLiteral(" (\u00D7 %1)").arg(counts.at(i));
    }
    return kept.join(QLatin1Char('\n'));
}

QString bounded_tooltip(const QString& text, int max_lines, int max_chars)
{
    const QString ellipsis(QChar(0x2026));
    // Merging comes first, so repeats do not use up the line limit.
    QStringList lines = merge_repeated_lines(text).split(QLatin1Char('\n'));
    const bool cut_lines = lines.size() > max_lines;
    if (cut_lines)
        lines = lines.mid(0, max_lines);
    for (QString& line : lines) {
        if (line.size() > max_chars)
            line = line.left(max_chars) + ellipsis;
    }
    // The mark comes on top of the limit: with the defaults, 25 different lines give 20 and a last
    // line "…".
    if (cut_lines)
        lines.append(ellipsis);
    return lines.join(QLatin1Char('\n'));
}
