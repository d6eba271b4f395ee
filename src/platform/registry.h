#pragma once
// The Windows registry, read from a JSON file that stands in for it.
//
// File form:
//   { "HKEY_LOCAL_MACHINE": { "default": { "<key path>": { "<value>": <data>, ... }, ... },
//                             "other":   { ... } },
//     "HKEY_CURRENT_USER":  { "default": { ... }, "other": { ... } } }
// Key paths use backslashes and are matched without regard to case; the keys
// above a listed key exist implicitly; sub-keys are enumerated in the order in
// which they first appear. Data: a text is a string value, {"expand": text} an
// expandable string (left unexpanded), a whole number a DWORD, and
// {"path": text} a string holding a path: a relative one is resolved against
// the registry file's folder, so a sample installation can move.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform {

enum class Hive { LocalMachine, CurrentUser };
enum class RegistryView { Default, Other };

struct RegistryValue {
    enum Kind { String, ExpandString, DWord };
    Kind kind = String;
    QVariant data;
};

class Registry {
public:
    // The program's registry, loaded on first use from registry_file_path().
    static Registry& instance();

    // Replaces the content with the file's; on failure the registry is empty,
    // the error is set and false is returned.
    bool load(const QString& file_path, QString* error = nullptr);
    void clear();
    QString file_path() const { return m_file; }

    bool key_exists(Hive hive, const QString& key, RegistryView view = RegistryView::Default) const;
    // Names (not paths) of the direct sub-keys; empty when the key is missing.
    QStringList subkeys(Hive hive, const QString& key, RegistryView view = RegistryView::Default) const;
    std::optional<RegistryValue> value(Hive hive, const QString& key, const QString& name,
                                       RegistryView view = RegistryView::Default) const;

private:
    struct Key {
        QString path;
        std::vector<std::pair<QString, RegistryValue>> values;
    };
    struct Tree {
        std::vector<Key> keys;  // in file order
    };
    const Tree& tree(Hive hive, RegistryView view) const;
    static int tree_index(Hive hive, RegistryView view);

    QString m_file;
    Tree m_trees[4];
};

// QUILLON_REGISTRY when set, else the sample installation shipped beside the program.
QString registry_file_path();
// "%NAME%" replaced by the environment variable's value (left as is when unset).
QString expand_environment(const QString& text);

}  // namespace platform
