/*
 * Loads a JSON description of registry hives into four in-memory trees, one for each pair of hive
 * and view, and answers lookups from them. Every lookup picks its tree with tree_index, then walks
 * the key path from the root node with find, which gives a node index or -1. Loading builds its
 * trees aside and installs them at the end, so lookups see a whole file or an empty registry. The
 * shared instance loads itself on first use and logs a failure. Expanding environment variables in
 * a text is separate and uses no registry state.
 */
#include "platform/file_read.h"
#include "platform/registry.h"

#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/sample.h"
#include "platform/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <climits>
#include <optional>

namespace platform {

namespace {

// The names of a key path, either slash, without empty ones.
QStringList key_names(const QString& key)
{
    // "/Software//Acme\" gives "Software" and "Acme". An empty path, or one made of slashes alone,
    // gives no names, which the callers take as the root of the tree.
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return k.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool same_key(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString qstr(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

Registry& Registry::instance()
{
    static Registry registry;
    static bool loaded = false;
    if (!loaded) {
        // Set before the load, so a failed load is logged once and not tried again at each call;
        // the registry then stays empty until load is called explicitly.
        loaded = true;
        QString error;
        const QString file = registry_file_path();
        if (!registry.load(file, &error))
            log_line({"platform", "Registry", "load", "error : " + error});
    }
    return registry;
}

int Registry::tree_index(Hive hive, RegistryView view)
{
    // The hive gives 0 or 2 and the view adds 0 or 1: CurrentUser with Other is 2 + 1 = 3. Loading
    // and lookups share this formula, so the two must not drift apart.
    return (hive == Hive::LocalMachine ? 0 : 2) + (view == RegistryView::Default ? 0 : 1);
}

const Registry::Tree& Registry::tree(Hive hive, RegistryView view) const
{
    return m_trees[tree_index(hive, view)];
}

void Registry::clear()
{
    // A fresh Tree already holds its root node, so find can read node 0 without checking for an
    // empty vector.
    for (Tree& t : m_trees)
        t = Tree();
    m_file.clear();
}

int Registry::find(const Tree& tree, const QString& key)
{
    // An empty path never enters the loop and returns 0, so the root exists even in an empty
    // registry.
    int node = 0;
    for (const QString& name : key_names(key)) {
        node = tree.nodes[size_t(node)].by_name.value(name.toCaseFolded(), -1);
        if (node < 0)
            return -1;
    }
    return node;
}

bool Registry::load(const QString& file_path, QString* error)
{
    // Clearing first means every early return below leaves the trees empty instead of keeping the
    // previous file's content. The path is recorded after it, because clear() wipes m_file too,
    // and stays set even when the load fails.
    clear();
    m_file = file_path;
    QByteArray bytes;
    QString why;
    if (!read_regular_file(file_path, 0, &bytes, &why)) {
        if (error)
            *error = file_path + " : " + why;
        return false;
    }
    const QString base = QFileInfo(file_path).absolutePath();

    QString parse_error;
    nlohmann::ordered_json root = parse_json(bytes, &parse_error);
    if (root.is_discarded() || !root.is_object()) {
        if (error)
            *error = file_path + " : " + (root.is_discarded() ? parse_error : platform::tr("pas un objet JSON"));
        return false;
    }

    // Filled in place of m_trees, so a key refused halfway through drops the keys already read
    // with it.
    Tree loaded[4];
    for (auto hive_it = root.begin(); hive_it != root.end(); ++hive_it) {
        // Long and short hive names lead to the same tree, so a file using both has its keys
        // merged. Unknown hives and views, and those that are not objects, are skipped without an
        // error.
        const QString hive_name = qstr(hive_it.key()).toUpper();
        Hive hive;
        if (hive_name == QLatin1String("HKEY_LOCAL_MACHINE") || hive_name == QLatin1String("HKLM"))
            hive = Hive::LocalMachine;
        else if (hive_name == QLatin1String("HKEY_CURRENT_USER") || hive_name == QLatin1String("HKCU"))
            hive = Hive::CurrentUser;
        else
            continue;
        if (!hive_it.value().is_object())
            continue;
        for (auto view_it = hive_it.value().begin(); view_it != hive_it.value().end(); ++view_it) {
            const QString view_name = qstr(view_it.key()).toLower();
            RegistryView view;
            if (view_name == QLatin1String("default"))
                view = RegistryView::Default;
            else if (view_name == QLatin1String("other"))
                view = RegistryView::Other;
            else
                continue;
            if (!view_it.value().is_object())
                continue;
            Tree& tree = loaded[tree_index(hive, view)];
            for (auto key_it = view_it.value().begin(); key_it != view_it.value().end(); ++key_it) {
                const QStringList names = key_names(qstr(key_it.key()));
                if (names.size() > registry_max_depth) {
                    if (error)
                        *error = file_path + QStringLiteral(" : a key has more than %1 levels : ").arg(registry_max_depth)
                                 + names.mid(0, 8).join(QLatin1Char('\\')) + QStringLiteral("...");
                    return false;
                }
                // Walks down from the root, creating the missing levels. Nodes refer to each other
                // by index because emplace_back may move the whole vector. With "A\B" then "a\C",
                // A is node 1, B is 2, and "a" folds to the existing node 1, under which C becomes
                // 3; the name shown stays "A".
                int node = 0;
                for (const QString& name : names) {
                    const QString folded = name.toCaseFolded();
                    int child = tree.nodes[size_t(node)].by_name.value(folded, -1);
                    if (child < 0) {
                        child = int(tree.nodes.size());
                        tree.nodes.emplace_back();
                        tree.nodes.back().name = name;
                        tree.nodes[size_t(node)].by_name.insert(folded, child);
                        tree.nodes[size_t(node)].children.push_back(child);
                    }
                    node = child;
                }
                // This reference is taken once the path is complete: adding a node after it could
                // reallocate the vector and leave it dangling. When the key's data is not an
                // object, the key still exists, without values.
                auto& values = tree.nodes[size_t(node)].values;
                if (key_it.value().is_object()) {
                    for (auto val_it = key_it.value().begin(); val_it != key_it.value().end(); ++val_it) {
                        const auto& data = val_it.value();
                        RegistryValue value;
                        if (data.is_string()) {
                            value.kind = RegistryValue::String;
                            value.data = qstr(data.get<std::string>());
                        } else if (data.is_number_integer()) {
                            value.kind = RegistryValue::DWord;
                            // Held as a 64-bit number, so a DWORD above 2147483647 stays positive.
                            value.data = qlonglong(data.get<long long>());
                        } else if (data.is_object() && data.contains("expand") && data["expand"].is_string()) {
                            value.kind = RegistryValue::ExpandString;
                            value.data = qstr(data["expand"].get<std::string>());
                        } else if (data.is_object() && data.contains("path") && data["path"].is_string()) {
                            QString p = qstr(data["path"].get<std::string>());
                            // cleanPath drops a final slash, so its presence is noted first and
                            // restored after. In /opt/demo/registry.json, {"path": "app/"} becomes
                            // "/opt/demo/app/". An empty path stays empty rather than turning into
                            // the base folder.
                            const bool trailing = p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\'));
                            if (!p.isEmpty() && QDir::isRelativePath(p))
                                p = QDir::cleanPath(base + QLatin1Char('/') + p);
                            if (trailing && !p.endsWith(QLatin1Char('/')))
                                p += QLatin1Char('/');
                            value.kind = RegistryValue::String;
                            value.data = p;
                        } else {
                            continue;  // a kind of data the stand-in does not hold
                        }
                        // Names are not checked for duplicates: if a key is listed twice in
                        // different spellings, its values gather in one list and value() returns
                        // the earliest match.
                        values.emplace_back(qstr(val_it.key()), value);
                    }
                }
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        m_trees[i] = std::move(loaded[i]);
    return true;
}

bool Registry::key_exists(Hive hive, const QString& key, RegistryView view) const
{
    return find(tree(hive, view), key) >= 0;
}

QStringList Registry::subkeys(Hive hive, const QString& key, RegistryView view) const
{
    const Tree& keys = tree(hive, view);
    const int node = find(keys, key);
    QStringList names;
    if (node < 0)
        return names;
    for (int child : keys.nodes[size_t(node)].children)
        names << keys.nodes[size_t(child)].name;
    return names;
}

std::optional<RegistryValue> Registry::value(Hive hive, const QString& key, const QString& name,
                                             RegistryView view) const
{
    // A missing key and a missing value both give nullopt; key_exists tells them apart.
    const Tree& keys = tree(hive, view);
    const int node = find(keys, key);
    if (node < 0)
        return std::nullopt;
    for (const auto& v : keys.nodes[size_t(node)].values) {
        if (same_key(v.first, name))
            return v.second;
    }
    return std::nullopt;
}

QString registry_file_path()
{
    const QString env = environment_path("QUILLON_REGISTRY");
    if (!env.isEmpty())
        return env;
    const QString sample = sample_folder();
    // The file name is appended directly because sample_folder() ends with a slash. Without an
    // override or a sample folder the path is empty.
    return sample.isEmpty() ? QString() : sample + QStringLiteral("registry.json");
}

// Makes a single pass from left to right: last marks the first character not yet copied, start the
// percent sign under study. Inserted values are not scanned again, so a variable whose value
// contains "%PATH%" puts that text in the result unchanged.
QString expand_environment(const QString& text, int max_chars, bool* too_long)
{
    if (too_long)
        *too_long = false;
    const auto refused = [&] {
        if (too_long)
            *too_long = true;
        return QString();
    };
    // Even without a limit the result must fit in an int, since append narrows the size to one.
    const qint64 bound = max_chars > 0 ? max_chars : qint64(INT_MAX);
    // A value may name one variable a million times: each is read once.
    QHash<QString, std::optional<QString>> values;  // nothing for an unset one
    QString out = QLatin1String("");  // null only when refused
    int last = 0;
    const auto append = [&](const QChar* from, qint64 size) {
        // Checked before copying, so the result never grows past the bound, even for a moment. The
        // sum is made in 64 bits and cannot wrap.
        if (out.size() + size > bound)
            return false;
        out.append(from, int(size));
        return true;
    };
    for (int start = text.indexOf(QLatin1Char('%')); start >= 0;) {
        const int end = text.indexOf(QLatin1Char('%'), start + 1);
        if (end < 0)
            break;
        if (end == start + 1) {  // "%%" names nothing; the second may open a name
            // last does not move, so the skipped sign is copied later as text: with HOME set to
            // "/h", "%%HOME%" gives "%/h".
            start = end;
            continue;
        }
        const QString name = text.mid(start + 1, end - start - 1);
        auto found = values.constFind(name);
        if (found == values.cend()) {
            const QByteArray key = name.toLocal8Bit();
            found = values.insert(name, qEnvironmentVariableIsSet(key.constData())
                                            ? std::optional<QString>(qEnvironmentVariable(key.constData()))
                                            : std::nullopt);
        }
        if (!append(text.constData() + last, start - last))
            return refused();
        const std::optional<QString>& value = found.value();
        // A variable set to nothing is replaced by nothing, while an unset one is copied with both
        // its percent signs. Those signs are then used up: with A unset, "%A%HOME%" comes back
        // whole, as the last sign has no partner.
        if (value ? !append(value->constData(), value->size()) : !append(text.constData() + start, end - start + 1))
            return refused();
        last = end + 1;
        start = text.indexOf(QLatin1Char('%'), last);
    }
    // Copies what follows the last name, including a percent sign left unpaired.
    if (!append(text.constData() + last, text.size() - last))
        return refused();
    return out;
}

}  // namespace platform
