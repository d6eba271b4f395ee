#include "library/library_tab.h"

#include "catalog/hierarchy.h"
#include "foundation/tools_look.h"
#include "platform/log.h"

#include <QLabel>
#include <QVBoxLayout>

LibraryTab::LibraryTab(Library* library, const QString& kind, const QString& path, const QString& library_title)
    : QWidget(nullptr), widget_library(library), bdd_type(kind), bdd_path_file(path), title(library_title)
{
    setObjectName(QStringLiteral("LibraryTab"));
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    title_label = new QLabel(title, this);
    title_label->setObjectName(QStringLiteral("title_label"));
    QFont font(look_font_family, 10);
    font.setBold(true);
    title_label->setFont(font);
    title_label->setToolTip(bdd_path_file);
    layout->addWidget(title_label);
    hierarchy = new Hierarchy(this);
    hierarchy->setObjectName(QStringLiteral("hierarchy"));
    hierarchy->set_bdd_type(kind);
    hierarchy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(hierarchy, 1);
}

void LibraryTab::mode_manage()
{
}

void LibraryTab::loading_model()
{
    ++load_requests;
    platform::log_line({QStringLiteral("library"), QStringLiteral("LibraryTab"), QStringLiteral("loading_model"),
                        title + QStringLiteral(" : not read, the tree stays empty")});
}
