#include "platform/registry.h"

#include "platform/log.h"
#include "platform/sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

QString normalise_key(const QString& key)
{
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    return k;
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
    return (hive == Hive::LocalMachine ? 0 : 2) + (view == RegistryView::Default ? 0 : 1);
}

const Registry::Tree& Registry::tree(Hive hive, RegistryView view) const
{
    return m_trees[tree_index(hive, view)];
}

void Registry::clear()
{
    for (Tree& t : m_trees)
        t.keys.clear();
    m_file.clear();
}

bool Registry::load(const QString& file_path, QString* error)
{
    clear();
    m_file = file_path;
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file_path + " : " + file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QString base = QFileInfo(file_path).absolutePath();

    nlohmann::ordered_json root = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(),
                                                                nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error)
            *error = file_path + " : not a JSON object";
        return false;
    }

    Tree loaded[4];
    for (auto hive_it = root.begin(); hive_it != root.end(); ++hive_it) {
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
                Key key;
                key.path = normalise_key(qstr(key_it.key()));
                if (key_it.value().is_object()) {
                    for (auto val_it = key_it.value().begin(); val_it != key_it.value().end(); ++val_it) {
                        const auto& data = val_it.value();
                        RegistryValue value;
                        if (data.is_string()) {
                            value.kind = RegistryValue::String;
                            value.data = qstr(data.get<std::string>());
                        } else if (data.is_number_integer()) {
                            value.kind = RegistryValue::DWord;
                            value.data = qlonglong(data.get<long long>());
                        } else if (data.is_object() && data.contains("expand") && data["expand"].is_string()) {
                            value.kind = RegistryValue::ExpandString;
                            value.data = qstr(data["expand"].get<std::string>());
                        } else if (data.is_object() && data.contains("path") && data["path"].is_string()) {
                            QString p = qstr(data["path"].get<std::string>());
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
                        key.values.emplace_back(qstr(val_it.key()), value);
                    }
                }
                tree.keys.push_back(std::move(key));
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        m_trees[i] = std::move(loaded[i]);
    return true;
}

bool Registry::key_exists(Hive hive, const QString& key, RegistryView view) const
{
    const QString wanted = normalise_key(key);
    if (wanted.isEmpty())
        return true;
    for (const Key& k : tree(hive, view).keys) {
        if (same_key(k.path, wanted))
            return true;
        if (k.path.size() > wanted.size() && k.path.at(wanted.size()) == QLatin1Char('\\')
            && same_key(k.path.left(wanted.size()), wanted))
            return true;
    }
    return false;
}

QStringList Registry::subkeys(Hive hive, const QString& key, RegistryView view) const
{
    const QString wanted = normalise_key(key);
    QStringList names;
    for (const Key& k : tree(hive, view).keys) {
        QString rest;
        if (wanted.isEmpty()) {
            rest = k.path;
        } else if (k.path.size() > wanted.size() && k.path.at(wanted.size()) == QLatin1Char('\\')
                   && same_key(k.path.left(wanted.size()), wanted)) {
            rest = k.path.mid(wanted.size() + 1);
        } else {
            continue;
        }
        const QString name = rest.section(QLatin1Char('\\'), 0, 0);
        if (name.isEmpty())
            continue;
        bool seen = false;
        for (const QString& n : names)
            seen = seen || same_key(n, name);
        if (!seen)
            names << name;
    }
    return names;
}

std::optional<RegistryValue> Registry::value(Hive hive, const QString& key, const QString& name,
                                             RegistryView view) const
{
    const QString wanted = normalise_key(key);
    for (const Key& k : tree(hive, view).keys) {
        if (!same_key(k.path, wanted))
            continue;
        for (const auto& v : k.values) {
            if (same_key(v.first, name))
                return v.second;
        }
    }
    return std::nullopt;
}

QString registry_file_path()
{
    const QString env = qEnvironmentVariable("QUILLON_REGISTRY");
    if (!env.isEmpty())
        return env;
    const QString sample = sample_folder();
    return sample.isEmpty() ? QString() : sample + QStringLiteral("registry.json");
}

QString expand_environment(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%([^%]+)%"));
    QString out;
    int last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QByteArray name = m.captured(1).toLocal8Bit();
        if (qEnvironmentVariableIsSet(name.constData()))
            out += qEnvironmentVariable(name.constData());
        else
            out += m.captured(0);
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

}  // namespace platform
