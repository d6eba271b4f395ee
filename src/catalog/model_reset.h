#pragma once
// The reset bracket of an item model, called from outside it: the bracket
// is protected, reached through a member pointer taken in a derived class.
#include <QStandardItemModel>

struct ModelReset : QStandardItemModel {
    static void begin(QStandardItemModel* model) { (model->*(&ModelReset::beginResetModel))(); }
    static void end(QStandardItemModel* model) { (model->*(&ModelReset::endResetModel))(); }
};
