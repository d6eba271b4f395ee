#pragma once
// The download's progress window: a label, a bar and the progress text; a
// top-level window kept above the others, hidden until the first report
// with a new whole percentage.
#include "foundation/widgets/form_access.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The form of the progress window, built in code.
class Ui_Progress {
public:
    QLabel* titre = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* titre_2 = nullptr;

    void setupUi(QWidget* Progress);
    // The window title, the one text of the window that is translated.
    void retranslateUi(QWidget* Progress);
};

class WidgetDownload : public QWidget {
    Q_OBJECT
public:
    WidgetDownload();
    ~WidgetDownload() override;

    // A non-empty message replaces the lower label; the bar and the window
    // follow the percentage of index_actuel in total when there is one.
    void afficher_progresion_bytes(const QString& message, qint64 index_actuel, qint64 total);

    // The last percentage shown; never reset.
    int progression = 0;

Q_SIGNALS:
    // The window was closed, by the user or by the program.
    void fermeture();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Progress* ui = nullptr;
    template <class> friend struct FormAccess;
};
