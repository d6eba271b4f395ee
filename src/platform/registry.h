#pragma once
// The Windows registry, read from a JSON file that stands in for it.
//
// File form:
//   { "HKEY_LOCAL_MACHINE": { "default": { "<key path>": { "<value>": <data>, ... }, ... },
//                             "other":   { ... } },
//     "HKEY_CURRENT_USER":  { "default": { ... }, "other": { ... } } }
// Key paths use backslashes and are matched without regard to case; the keys
// above a listed key exist implicitly; sub-keys are enumerated in the order in
// which they first appear; a key path may have at most registry_max_depth
// levels, as in Windows. Data: a text is a string value, {"expand": text} an
// expandable string (left unexpanded), a whole number a DWORD, and
// {"path": text} a string holding a path: a relative one is resolved against
// the registry file's folder, so a sample installation can move.
#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform {

enum class Hive { LocalMachine, CurrentUser };

constexpr int registry_max_depth = 512;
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

    // Replaces the content with the file's; on failure (unreadable, not a JSON
    // object, nested deeper than platform::json_max_depth, a key deeper than
    // registry_max_depth) the registry is empty, the error is set and false is returned.
    bool load(const QString& file_path, QString* error = nullptr);
    void clear();
    QString file_path() const { return m_file; }

    bool key_exists(Hive hive, const QString& key, RegistryView view = RegistryView::Default) const;
    // Names (not paths) of the direct sub-keys; empty when the key is missing.
    QStringList subkeys(Hive hive, const QString& key, RegistryView view = RegistryView::Default) const;
    std::optional<RegistryValue> value(Hive hive, const QString& key, const QString& name,
                                       RegistryView view = RegistryView::Default) const;

private:
    // One key; the keys above a listed key exist as nodes without values.
    struct Node {
        QString name;  // as first written
        std::vector<int> children;  // node indexes in order of first appearance
        QHash<QString, int> by_name;  // case-folded name -> node index
        std::vector<std::pair<QString, RegistryValue>> values;  // in file order
    };
    struct Tree {
        std::vector<Node> nodes{Node()};  // the first is the hive's root
    };
    const Tree& tree(Hive hive, RegistryView view) const;
    static int tree_index(Hive hive, RegistryView view);
    // The node of a key path, or -1.
    static int find(const Tree& tree, const QString& key);

    QString m_file;
    Tree m_trees[4];
};

// QUILLON_REGISTRY when set, else the sample installation shipped beside the program.
QString registry_file_path();
// "%NAME%" replaced by the environment variable's value (left as is when
// unset), each name looked up once however often it comes. A result longer
// than max_chars (0: no bound) is not made: a null text is returned, with
// *too_long set when given.
QString expand_environment(const QString& text, int max_chars = 0, bool* too_long = nullptr);

}  // namespace platform
