#include "app/quillon_entry.h"

#include "platform/log.h"

#include <QApplication>
#include <QMessageBox>

int quillon_main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::log_line({"quillon", "main", "the main window is not built yet"});
    return 0;
}
