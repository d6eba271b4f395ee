#include "catalog/link_graph.h"

#include "foundation/input_bounds.h"

#include <QCoreApplication>

#include <algorithm>

QString link_loop_text(const QStringList& titles)
{
    return QCoreApplication::translate("CatalogLoad", "Liens : Boucle détéctée") + QStringLiteral(" : ")
           + titles.join(QStringLiteral(" -> "));
}

int LinkGraph::id(const QString& title)
{
    const auto found = m_ids.constFind(title);
    if (found != m_ids.cend())
        return found.value();
    const int made = m_titles.size();
    m_ids.insert(title, made);
    m_titles.append(title);
    m_targets.emplace_back();
    m_holders.emplace_back();
    return made;
}

void LinkGraph::add(const QString& holder, const QString& target)
{
    const int from = id(holder);
    const int to = id(target);
    m_targets[size_t(from)].push_back(to);
    m_holders[size_t(to)].push_back(from);
    m_analysis.done = false;
}

QSet<QString> LinkGraph::reaching(const QString& material) const
{
    QSet<QString> found{material};
    const auto start = m_ids.constFind(material);
    if (start == m_ids.cend())
        return found;
    // Up from the material through the holders of links to it; the set is
    // also the visited one, so a loop already there ends the walk.
    std::vector<char> seen(m_titles.size(), 0);
    std::vector<int> pending{start.value()};
    seen[size_t(start.value())] = 1;
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        for (const int holder : m_holders[size_t(current)]) {
            if (seen[size_t(holder)])
                continue;
            seen[size_t(holder)] = 1;
            found.insert(m_titles.at(holder));
            pending.push_back(holder);
        }
    }
    return found;
}

bool LinkGraph::closes_loop(const QString& holder, const QString& target) const
{
    return reaching(holder).contains(target);
}

void LinkGraph::analyse() const
{
    Analysis& a = m_analysis;
    if (a.done)
        return;
    const size_t count = size_t(m_titles.size());
    a = Analysis();
    a.component.assign(count, -1);
    // Tarjan's components with a stack of our own: a chain of links is as
    // long as the catalog. A component is complete before any that reaches
    // it, so whether it leads into a loop is known from those before it.
    std::vector<int> index(count, -1);
    std::vector<int> low(count, 0);
    std::vector<char> stacked(count, 0);
    std::vector<int> stack;
    std::vector<int> members;
    struct Frame {
        int node;
        size_t next;
    };
    std::vector<Frame> calls;
    int counter = 0;
    for (size_t start = 0; start < count; ++start) {
        if (index[start] >= 0)
            continue;
        const auto enter = [&](int node) {
            index[size_t(node)] = low[size_t(node)] = counter++;
            stack.push_back(node);
            stacked[size_t(node)] = 1;
            calls.push_back({node, 0});
        };
        enter(int(start));
        while (!calls.empty()) {
            Frame& frame = calls.back();
            const std::vector<int>& targets = m_targets[size_t(frame.node)];
            if (frame.next < targets.size()) {
                const int target = targets[frame.next++];
                if (index[size_t(target)] < 0)
                    enter(target);
                else if (stacked[size_t(target)])
                    low[size_t(frame.node)] = std::min(low[size_t(frame.node)], index[size_t(target)]);
                continue;
            }
            const int node = frame.node;
            calls.pop_back();
            if (!calls.empty())
                low[size_t(calls.back().node)] = std::min(low[size_t(calls.back().node)], low[size_t(node)]);
            if (low[size_t(node)] != index[size_t(node)])
                continue;
            const int component = int(a.looped.size());
            members.clear();
            int member = -1;
            do {
                member = stack.back();
                stack.pop_back();
                stacked[size_t(member)] = 0;
                a.component[size_t(member)] = component;
                members.push_back(member);
            } while (member != node);
            const std::vector<int>& own = m_targets[size_t(node)];
            const bool looped = members.size() > 1 || std::find(own.begin(), own.end(), node) != own.end();
            bool leads = looped;
            for (size_t at = 0; !leads && at < members.size(); ++at) {
                for (const int target : m_targets[size_t(members[at])]) {
                    const int other = a.component[size_t(target)];
                    if (other != component && a.leads[size_t(other)]) {
                        leads = true;
                        break;
                    }
                }
            }
            a.looped.push_back(looped);
            a.leads.push_back(leads);
        }
    }
    a.toward_root.assign(count, -1);
    a.toward_root_steps.assign(count, 0);
    a.from_root.assign(count, -1);
    a.from_root_steps.assign(count, 0);
    a.done = true;
}

bool LinkGraph::on_loop(const QString& title) const
{
    const auto found = m_ids.constFind(title);
    if (found == m_ids.cend())
        return false;
    analyse();
    return m_analysis.looped[size_t(m_analysis.component[size_t(found.value())])];
}

bool LinkGraph::leads_to_loop(const QString& title) const
{
    const auto found = m_ids.constFind(title);
    if (found == m_ids.cend())
        return false;
    analyse();
    return m_analysis.leads[size_t(m_analysis.component[size_t(found.value())])];
}

void LinkGraph::trace_component(int component, int root) const
{
    Analysis& a = m_analysis;
    // Breadth first from the root inside the component, once along the
    // links and once along their holders: every node then has a shortest
    // way to the root and from it.
    const auto trace = [&](const std::vector<std::vector<int>>& next, std::vector<int>& parent,
                           std::vector<int>& steps) {
        std::vector<int> queue{root};
        parent[size_t(root)] = root;
        steps[size_t(root)] = 0;
        for (size_t at = 0; at < queue.size(); ++at) {
            const int node = queue[at];
            for (const int other : next[size_t(node)]) {
                if (a.component[size_t(other)] != component || parent[size_t(other)] >= 0)
                    continue;
                parent[size_t(other)] = node;
                steps[size_t(other)] = steps[size_t(node)] + 1;
                queue.push_back(other);
            }
        }
    };
    // Along the links: a node's parent holds a link to it, so from the node
    // the parent is the next holder on the way to the root.
    trace(m_targets, a.toward_root, a.toward_root_steps);
    // Along the holders: a node holds a link to its parent, so the way from
    // the root to the node follows holders.
    trace(m_holders, a.from_root, a.from_root_steps);
}

QStringList LinkGraph::loop_through(int node, int root) const
{
    const Analysis& a = m_analysis;
    const int shown = link_loop_materials_shown;
    const int half = shown / 2;
    const QString elided = QStringLiteral("\u2026");
    const auto shortened = [&](const std::vector<int>& nodes) {
        QStringList titles;
        const int size = int(nodes.size());
        for (int at = 0; at < size; ++at) {
            if (size - 1 > shown && at == half) {
                titles.append(elided);
                at = size - half;
            }
            titles.append(m_titles.at(nodes[size_t(at)]));
        }
        return titles;
    };
    if (node == root) {
        // Through one holder inside the loop, then the way back to the root:
        // walked whole, once for each loop.
        const int component = a.component[size_t(root)];
        int holder = root;
        for (const int candidate : m_holders[size_t(root)]) {
            if (a.component[size_t(candidate)] == component) {
                holder = candidate;
                break;
            }
        }
        std::vector<int> nodes{root};
        for (int at = holder;; at = a.toward_root[size_t(at)]) {
            nodes.push_back(at);
            if (at == root)
                break;
        }
        return shortened(nodes);
    }
    // From the node up to the root through holders, then from the root back
    // down to the node; of a long loop only the ends are walked.
    const int to_root = a.toward_root_steps[size_t(node)];
    const int from_root = a.from_root_steps[size_t(node)];
    // A loop of at most shown materials is shown whole, its first one again at its end.
    const bool whole = to_root + from_root <= shown;
    // Cut short, the line holds as many titles as allowed, split between its
    // two ends; an end too short for its half leaves the rest to the other.
    const int head_size = whole ? to_root + 1 : std::min(to_root + 1, std::max(half, shown - (from_root + 1)));
    const int tail_size = whole ? from_root : shown - head_size;
    std::vector<int> head;
    for (int at = node; int(head.size()) < head_size; at = a.toward_root[size_t(at)])
        head.push_back(at);
    // The way down, gathered from its end at the node; the root is already
    // in the head when the loop is shown whole.
    std::vector<int> tail;
    for (int at = node; int(tail.size()) < tail_size; at = a.from_root[size_t(at)])
        tail.push_back(at);
    std::reverse(tail.begin(), tail.end());
    QStringList titles;
    for (const int at : head)
        titles.append(m_titles.at(at));
    if (!whole)
        titles.append(elided);
    for (const int at : tail)
        titles.append(m_titles.at(at));
    return titles;
}

QString LinkGraph::loop_text(const QString& title) const
{
    const auto found = m_ids.constFind(title);
    if (found == m_ids.cend())
        return QString();
    analyse();
    const int node = found.value();
    const int component = m_analysis.component[size_t(node)];
    if (!m_analysis.looped[size_t(component)])
        return QString();
    // The first material of a loop asked about is its root: the others are
    // shown by the ways to and from it, found once.
    auto root = m_analysis.roots.constFind(component);
    if (root == m_analysis.roots.cend()) {
        root = m_analysis.roots.insert(component, node);
        trace_component(component, node);
    }
    return link_loop_text(loop_through(node, root.value()));
}

QStringList LinkGraph::loop_texts(const QStringList& starts) const
{
    QStringList texts;
    for (const QString& start : starts) {
        const QString text = loop_text(start);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}
