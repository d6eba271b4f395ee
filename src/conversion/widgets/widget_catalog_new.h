#pragma once
// The window through which a catalog comes into being or changes its host
// binding: a new empty catalog, the open catalog's Tectora version and data
// folder, or a new catalog converted from an outside database. Made once by
// the main window; every opening goes through personnalisation, which picks
// the mode and refills the fields. The work itself is the catalog
// controller's: path file, empty catalog, load (or conversion) and save.
#include "foundation/database_kinds.h"
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class BddTypeDetection;
class CatalogDatas;
class Formatting;
class LoaderThread;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TectoraDatas;
struct TectoraPaths;

// The database kinds that convert into a new catalog.
inline const QStringList convert_valid_bdd = new_catalog_kinds();

// Why the window refuses a database of a kind that detection found, for the
// user; empty when it takes it. A component database is taken only with
// the Control key down (control).
QString catalog_new_refusal(const QString& kind, bool control);

// The form: name, version, save folder, data folder, database, buttons.
class Ui_CatalogNew {
public:
    void setupUi(QWidget* window);
    void retranslateUi(QWidget* window);

    QGridLayout* grid = nullptr;
    QWidget* cat_widget = nullptr;
    QLabel* cat_title = nullptr;
    QLineEdit* cat_name = nullptr;
    QPushButton* format_bt = nullptr;
    QPushButton* verification = nullptr;
    QWidget* version_widget = nullptr;
    QLabel* version_title = nullptr;
    QComboBox* version_list = nullptr;
    QWidget* save_widget = nullptr;
    QLabel* save_title = nullptr;
    QRadioButton* save_std = nullptr;
    QRadioButton* save_other = nullptr;
    QButtonGroup* save_group = nullptr;
    QLineEdit* save_path = nullptr;
    QPushButton* save_browser = nullptr;
    QWidget* datas_widget = nullptr;
    QLabel* titre_datas = nullptr;
    QRadioButton* datas_std = nullptr;
    QRadioButton* datas_prj = nullptr;
    QButtonGroup* datas_group = nullptr;
    QLineEdit* datas_path = nullptr;
    QPushButton* datas_tpx_browse = nullptr;
    QPushButton* datas_browser = nullptr;
    QWidget* bdd_widget = nullptr;
    QLabel* bdd_title = nullptr;
    QLineEdit* bdd_path = nullptr;
    QPushButton* bdd_browser = nullptr;
    QWidget* fond = nullptr;
    // Shown in the button strip while a conversion runs.
    QWidget* convert_widget = nullptr;
    QLabel* convert_title = nullptr;
    QProgressBar* convert_progress = nullptr;
    QPushButton* bt_creation = nullptr;
    QPushButton* bt_quitter = nullptr;
};

class WidgetCatalogNew : public QWidget {
    Q_OBJECT
public:
    WidgetCatalogNew(QWidget* main_window, TectoraDatas* tectora, CatalogDatas* catalog);
    ~WidgetCatalogNew() override;

    // Opens the window in the one mode whose flag is true; in convert mode a
    // path is the database to convert. False, showing nothing, when not
    // exactly one flag is set, the database is refused or no installation is
    // known for the version.
    bool personnalisation(bool new_catalog = false, bool modify_catalog = false, bool convert = false,
                          const QString& file_path = QString());

    // A free default name in the open catalog's folder.
    QString catalog_find_name() const;
    // The name check: "Ok" or the reason.
    QString verification_title() const;
    // The check shown on the name's buttons and border; its result.
    QString catalog_title_change();
    void catalog_verification_show();
    void options_afficher();
    void options_retour_datas(const QString& text);
    // Follows a change of version or of a radio choice.
    void tectora_change();

    void catalog_browser();
    void datas_browser();
    void tectora_tpx();
    void bdd_browser();

    // Whether the file is a database that converts into a catalog; with add
    // it is also adopted, and a refused one empties the database field and
    // disables the import; with message every refusal says why.
    bool recherche_valide(const QString& path, bool add = false, bool message = false);
    // Adopts a detected database; a kind that does not convert is refused as
    // recherche_valide refuses it.
    bool convert_define_data(const QString& kind, const QString& title, const QString& path);

    // The creation button.
    void catalog_new_creation_start();
    // Converts the database into the target catalog, opens and saves it,
    // the window showing the conversion's progress meanwhile. False when it
    // was not done: cancelled (conversion_cancelled() then tells), refused
    // or failed.
    bool catalog_convert_action(const QString& target, const QString& loader_word, const QString& bdd);
    // Shows a conversion running on its thread until it is over; Annuler,
    // Esc and the window's close button stop it. False when it was stopped.
    bool conversion_wait(LoaderThread& run, const QString& title);
    // Asks the running conversion to stop; nothing without one.
    void conversion_cancel();
    bool conversion_running() const { return m_running != nullptr; }
    // Whether the last conversion was cancelled.
    bool conversion_cancelled() const { return m_cancelled; }

    // The form's texts, the mode's title and the name's verdict in the current language.
    void retranslate();

    // Tests hold Ctrl without a keyboard.
    static void set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider);

    QWidget* tqe = nullptr;
    CatalogDatas* catalog = nullptr;
    TectoraDatas* tectora = nullptr;
    Formatting* widget_options = nullptr;
    bool new_ = true;
    bool modify = false;
    bool convert_bdd = false;
    QString bdd_type;

protected:
    // While a conversion runs, closing stops it and the window stays.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window title and the button text of the mode.
    void mode_texts();
    // The installation of a version, or null when none is usable.
    std::shared_ptr<const TectoraPaths> installation(const QString& version) const;
    // The combo's installation, else the current one.
    std::shared_ptr<const TectoraPaths> browse_installation() const;
    QStringList shortcut_places() const;
    void tpx_button_manage(const QString& version);
    QString drag_file(const QMimeData* data) const;
    // The refusals of recherche_valide, with what to tell in *reason (empty
    // for a missing path); the detection is left in detection.
    bool database_accepted(const QString& path, BddTypeDetection* detection, QString* reason);
    // No database chosen: the field empty and the import disabled.
    void bdd_forget();
    void show_message(const QString& text, bool critical, bool warning = false);
    // Tells that the catalog (or in modify mode its settings) was not written
    // into the folder, and why.
    void not_written(const QString& folder);

    // The form locked and the progress shown, or the form back.
    void conversion_show(bool running);
    void conversion_progress();

    LoaderThread* m_running = nullptr;
    bool m_cancelled = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_CatalogNew* ui = nullptr;
    template <class> friend struct FormAccess;
};
