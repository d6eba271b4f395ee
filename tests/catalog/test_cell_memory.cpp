#include "catalog/cell_memory.h"
#include "catalog/hierarchy_items.h"

#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

// Whether the blocks still hold the bytes written into them: a block given
// out twice, or reused while still held, is overwritten by its other user.
bool patterns_intact(const std::vector<std::pair<unsigned char*, unsigned char>>& blocks)
{
    for (const auto& block : blocks) {
        for (std::size_t at = 0; at < cell_memory::pooled_size; ++at) {
            if (block.first[at] != block.second)
                return false;
        }
    }
    return true;
}

}  // namespace

class TestCellMemory : public QObject {
    Q_OBJECT

private slots:
    // Models are built on a loader thread and freed on a freeing thread that
    // then ends: its cells must serve the next load, not be lost with it.
    void cells_freed_by_an_ended_thread_are_reused()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer sees every cell as its own allocation");
#endif
        const int rows = 20000;
        std::unique_ptr<QStandardItemModel> model;
        std::thread builder([&]() {
            model = std::make_unique<QStandardItemModel>();
            QStandardItem* material = new Material(QStringLiteral("M1"), 0, false);
            for (int row = 0; row < rows; ++row)
                material->appendRow({new Attribute(QString::number(row)), new Info(QString()),
                                     new Info(QStringLiteral("2001"))});
            model->appendRow(material);
        });
        builder.join();
        QCOMPARE(model->item(0)->rowCount(), rows);
        QCOMPARE(model->item(0)->child(rows - 1, col_cat_value)->text(), QString::number(rows - 1));

        const std::size_t kept_before = cell_memory::kept_blocks();
        std::thread freeing([&]() { model.reset(); });
        freeing.join();
        const std::size_t kept = cell_memory::kept_blocks();
        QVERIFY2(kept >= kept_before + 3 * rows, qPrintable(QStringLiteral("%1 -> %2").arg(kept_before).arg(kept)));

        // Another thread's cells come out of them, and go back when it ends.
        std::size_t kept_while_held = 0;
        std::thread again([&]() {
            std::vector<Info*> cells;
            for (int at = 0; at < 3 * rows; ++at)
                cells.push_back(new Info(QStringLiteral("x")));
            kept_while_held = cell_memory::kept_blocks();
            for (Info* cell : cells)
                delete cell;
        });
        again.join();
        QVERIFY2(kept_while_held + 3 * rows <= kept,
                 qPrintable(QStringLiteral("%1 kept, %2 while held").arg(kept).arg(kept_while_held)));
        QVERIFY(cell_memory::kept_blocks() >= kept);
    }

    // Threads making and freeing blocks at once, and freeing each other's:
    // no block is ever given to two holders.
    void no_block_given_twice_across_threads()
    {
        const int threads = 4;
        std::vector<std::vector<std::pair<unsigned char*, unsigned char>>> handed(threads);
        std::vector<int> failures(threads, 0);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t]() {
                std::mt19937 random(unsigned(t) + 1);
                std::vector<std::pair<unsigned char*, unsigned char>> held;
                for (int round = 0; round < 60000; ++round) {
                    if (held.empty() || random() % 3 != 0) {
                        auto* block = static_cast<unsigned char*>(cell_memory::allocate(cell_memory::pooled_size));
                        const auto mark = static_cast<unsigned char>(random());
                        std::memset(block, mark, cell_memory::pooled_size);
                        held.emplace_back(block, mark);
                    } else {
                        const std::size_t at = random() % held.size();
                        cell_memory::release(held[at].first, cell_memory::pooled_size);
                        held[at] = held.back();
                        held.pop_back();
                    }
                    if (round % 10000 == 0 && !patterns_intact(held))
                        ++failures[std::size_t(t)];
                }
                if (!patterns_intact(held))
                    ++failures[std::size_t(t)];
                handed[std::size_t(t)] = std::move(held);
            });
        }
        for (std::thread& worker : workers)
            worker.join();
        for (int failed : failures)
            QCOMPARE(failed, 0);
        // Each thread frees the blocks of the next one: none is held twice.
        std::vector<unsigned char*> all;
        for (const auto& blocks : handed)
            for (const auto& block : blocks)
                all.push_back(block.first);
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        workers.clear();
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t]() {
                for (const auto& block : handed[std::size_t((t + 1) % threads)])
                    cell_memory::release(block.first, cell_memory::pooled_size);
            });
        }
        for (std::thread& worker : workers)
            worker.join();
    }

    // Cells of other sizes (folders, materials) go to the usual allocator
    // and are freed there.
    void other_sizes_are_left_to_the_allocator()
    {
        const std::size_t kept = cell_memory::kept_blocks();
        for (int at = 0; at < 1000; ++at) {
            auto* folder = new Folder(QStringLiteral("F"), false);
            auto* material = new Material(QStringLiteral("M"), 0, false);
            delete folder;
            delete material;
        }
        QCOMPARE(cell_memory::kept_blocks(), kept);
    }
};

QTEST_MAIN(TestCellMemory)
#include "test_cell_memory.moc"
