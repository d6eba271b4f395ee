#pragma once
// The links between the materials of a catalog as a graph of titles, and the
// one place where the catalog decides about loops of links: which targets a
// material may not link to, which materials lie on a loop or lead into one,
// and the line that reports a loop. Each answer costs time linear in the
// links, however long the chains and loops.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class LinkGraph {
public:
    // A link held by the material holder to the material target, in the
    // order the tree holds them. Titles are compared exactly.
    void add(const QString& holder, const QString& target);
    bool contains(const QString& title) const { return m_ids.contains(title); }

    // The materials from which a chain of links leads to material, material
    // included: a link from material to any of them would close a loop.
    QSet<QString> reaching(const QString& material) const;
    // Whether a link from holder to target would close a loop.
    bool closes_loop(const QString& holder, const QString& target) const;

    // Whether title lies on a loop of links.
    bool on_loop(const QString& title) const;
    // Whether a chain of links from title (title itself included) reaches a
    // material that lies on a loop.
    bool leads_to_loop(const QString& title) const;

    // The reading error for title when it lies on a loop, else empty: the
    // loop through it as the holders of its links are followed back to it,
    // "Liens : Boucle détéctée : A -> B -> A" (B holds a link to A, A one to
    // B). A loop of more than link_loop_materials_shown materials is shown
    // by its first and last ones around "…".
    QString loop_text(const QString& title) const;
    // The same for each of starts, in their order, that lies on a loop.
    QStringList loop_texts(const QStringList& starts) const;

private:
    int id(const QString& title);
    // Strongly connected components, found once: which of them hold a loop
    // and which lead into one.
    void analyse() const;
    // The titles of the loop through node, from it back to it, following holders.
    QStringList loop_through(int node, int root) const;

    QHash<QString, int> m_ids;
    QStringList m_titles;
    std::vector<std::vector<int>> m_targets;  // links held by each node, in order
    std::vector<std::vector<int>> m_holders;  // holders of links to each node, in order

    struct Analysis {
        bool done = false;
        std::vector<int> component;  // of each node
        std::vector<char> looped;  // of each component: holds a loop
        std::vector<char> leads;  // of each component: a loop is reached from it
        // Per component whose loop a line has shown: its root and, for each
        // of its nodes, the step toward the root and the step from it, each
        // with how many steps remain.
        QHash<int, int> roots;
        std::vector<int> toward_root, toward_root_steps;
        std::vector<int> from_root, from_root_steps;
    };
    mutable Analysis m_analysis;
    // Prepares the steps of a component to and from its root.
    void trace_component(int component, int root) const;
};

// The text of the reading error for a loop, its titles from the material
// where it starts to that material again.
QString link_loop_text(const QStringList& titles);
