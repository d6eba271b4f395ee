/*
 * Edits an element's filling, which is a hatching, a pattern, a colour, a style or a surface
 * image. The choice is spread over four members: 118 holds the kind, 111 its main value, 252 the
 * colour laid beside a hatching or pattern, and 336 the image path. chargement turns the stored
 * members into ticked boxes and list texts, so bind_rows has to come first. A click on a box goes
 * through switch_toggled, which rewrites the four members together, while a change in a list or in
 * the path writes the one member concerned. Lists whose row is hidden keep their text but write
 * nothing.
 */
#include "group_editors/attribute_filling.h"

#include "attributes/widget_apercu.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "group_editors/attribute_filling_form.h"
#include "group_editors/group_form_parts.h"
#include "group_editors/option_combo.h"
#include "group_editors/structure_widget.h"
#include "host/tectora_manage.h"
#include "platform/paths.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// The C++ escapes double each backslash: these hold two characters and one.
const QString two_backslashes = QStringLiteral("\\\\");
const QString one_backslash = QStringLiteral("\\");

}  // namespace

AttributeFilling::AttributeFilling(TectoraDatas* tectora_datas, AttributesPanelHub* panel_hub, QWidget* parent)
    : GroupBlock(QStringLiteral("attribute_filling"), tectora_datas, panel_hub, parent),
      ui(std::make_unique<Ui_AttributeFilling>())
{
    ui->setupUi(this);
    // Both design folders end with a slash, so a relative image path can be appended as it is. A
    // folder whose root is unknown stays empty, and parcourir_surface tests for that.
    if (tectora && !tectora->catalog_user_path.isEmpty())
        design_prj_path = platform::with_trailing_slash(platform::to_internal(tectora->catalog_user_path))
                          + QStringLiteral("design/");
    if (tectora && tectora->tectora_paths && !tectora->tectora_paths->std_path.isEmpty())
        design_std_path = platform::with_trailing_slash(platform::to_internal(tectora->tectora_paths->std_path))
                          + QStringLiteral("Design/");
    // A field that is never shown: write_titles puts the title of 252 in it, and chb_change copies
    // that title to the colour row when a colour goes with a hatching or a pattern.
    titre_couleur_2 = new QLineEdit(this);
    titre_couleur_2->setObjectName(QStringLiteral("titre_couleur_2"));
    titre_couleur_2->hide();

    combo_hachurage = new OptionCombo(ui->hachurage, ui->numero_hachurage, tectora ? tectora->model_haching : nullptr, this);
    combo_motif = new OptionCombo(ui->motif, ui->numero_motif, tectora ? tectora->model_pattern : nullptr, this);
    combo_couleur = new OptionCombo(ui->couleur, ui->numero_couleur, tectora ? tectora->model_color : nullptr, this);
    combo_style = new OptionCombo(ui->style, ui->numero_style, tectora ? tectora->model_style : nullptr, this);
    filtre_hachurage = combo_hachurage->filter();
    filtre_motif = combo_motif->filter();
    filtre_couleur = combo_couleur->filter();
    filtre_style = combo_style->filter();
    combo_hachurage->set_min_length(3);
    combo_motif->set_min_length(3);
    for (OptionCombo* combo : {combo_hachurage, combo_motif, combo_couleur, combo_style})
        combo->set_popup_icon_size(QSize(200, 18));
    // These three lists take whole numbers without bounds. The style list gets no such validator,
    // so its text need not be a number. Each validator is a child of its combo box and is freed
    // with it.
    for (QComboBox* combo : {ui->hachurage, ui->motif, ui->couleur})
        combo->setValidator(new ValidatorInt(QVariant(), QVariant(), combo));
    groupform::set_value_preview(ui->couleur, QSize(200, 18));

    connect(combo_hachurage, &OptionCombo::check_wanted, this, &AttributeFilling::verification_datas_hachurage);
    connect(combo_motif, &OptionCombo::check_wanted, this, &AttributeFilling::verification_datas_motif);
    connect(combo_couleur, &OptionCombo::check_wanted, this, &AttributeFilling::verification_datas_couleur);
    connect(combo_style, &OptionCombo::check_wanted, this, &AttributeFilling::verification_datas_style);
    // clicked: only the user's toggles (mouse or Space), never the block's own.
    connect(ui->chb_hachurage, &QCheckBox::clicked, this, &AttributeFilling::chb_hachurage_clic);
    connect(ui->chb_motif, &QCheckBox::clicked, this, &AttributeFilling::chb_motif_clic);
    connect(ui->chb_couleur, &QCheckBox::clicked, this, &AttributeFilling::chb_couleur_clic);
    connect(ui->chb_surface, &QCheckBox::clicked, this, &AttributeFilling::chb_surface_clic);
    connect(ui->chb_style, &QCheckBox::clicked, this, &AttributeFilling::chb_style_clic);
    connect(ui->browser_bt, &QPushButton::clicked, this, &AttributeFilling::parcourir_surface);
    connect(ui->preview_bt, &QPushButton::clicked, this, &AttributeFilling::afficher_apercu);
    connect(ui->bt_option, &QPushButton::clicked, this, &AttributeFilling::afficher_choix_surface);
    set_appareance_button(ui->browser_bt);
    set_appareance_button(ui->bt_option);
    // Lets eventFilter see the double-click on the path field.
    ui->surface->installEventFilter(this);
}

AttributeFilling::~AttributeFilling() = default;

// A number absent from rows is bound to row -1. The two members bound with true, 111 and 252, are
// the ones whose index is read and written along with their value.
void AttributeFilling::bind_rows(QStandardItem* element, const QMap<QString, int>& rows)
{
    bind(qs_118, element, rows.value(qs_118.number, -1), false);
    bind(qs_111, element, rows.value(qs_111.number, -1), true);
    bind(qs_252, element, rows.value(qs_252.number, -1), true);
    bind(qs_336, element, rows.value(qs_336.number, -1), false);
}

// Hatching, pattern and style share the title of 111 because each keeps its value there. The
// colour row gets no title here: chb_change picks one from the titles laid down by this method, so
// a title changed later reaches that row at the next chb_change.
void AttributeFilling::write_titles()
{
    write_title(ui->titre_infos, qs_118.number);
    write_title(ui->titre_hachurage, qs_111.number);
    write_title(ui->titre_motif, qs_111.number);
    write_title(ui->titre_style, qs_111.number);
    write_title(titre_couleur_2, qs_252.number);
    write_title(ui->titre_surface, qs_336.number);
}

QList<QWidget*> AttributeFilling::watched_widgets() const
{
    return {ui->hachurage->lineEdit(), ui->motif->lineEdit(), ui->couleur->lineEdit(), ui->style->lineEdit(),
            ui->surface, ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_surface, ui->chb_style,
            ui->browser_bt, ui->preview_bt};
}

// Shows the stored group. The kind in 118 picks the box: 1 hatching, 2 pattern, 3 colour, 5 style,
// 6 surface; other values, such as 0 or an empty text, tick none. setChecked does not emit
// clicked, so loading does not come back through switch_toggled and write the group.
void AttributeFilling::chargement(int index)
{
    row_index = index;
    const QString type = qs_118.value_text();
    ui->numero_identification->setText(type);
    const QString index_252 = qs_252.index_text();
    // An index of -1 means no colour, just as an empty one does; write_group_state stores -1 when
    // the colour is off.
    const bool colour_laid = !index_252.isEmpty() && index_252 != QLatin1String("-1");
    if (type == QLatin1String("1") || type == QLatin1String("2")) {
        const bool hatching = type == QLatin1String("1");
        (hatching ? ui->chb_hachurage : ui->chb_motif)->setChecked(true);
        (hatching ? combo_hachurage : combo_motif)->show_stored(qs_111.value_text(), qs_111.index_text());
        if (colour_laid) {
            ui->chb_couleur->setChecked(true);
            combo_couleur->show_stored(qs_252.value_text(), index_252);
        }
        chb_change();
    } else if (type == QLatin1String("3")) {
        ui->chb_couleur->setChecked(true);
        chb_change();
        combo_couleur->show_stored(qs_111.value_text(), qs_111.index_text());
    } else if (type == QLatin1String("5")) {
        ui->chb_style->setChecked(true);
        chb_change();
        combo_style->show_stored(qs_111.value_text(), qs_111.index_text());
    } else if (type == QLatin1String("6")) {
        ui->chb_surface->setChecked(true);
        chb_change();
        ui->surface->setText(qs_336.value_text());
    } else {
        chb_change();
    }
    // Called for every kind, because the preview button also has to be hidden when the field gives
    // no image.
    charger_icone();
}

// Brings the rows in line with the boxes and writes no member itself, so both loading and clicks
// can use it.
void AttributeFilling::chb_change()
{
    const bool hatching = ui->chb_hachurage->isChecked();
    const bool pattern = ui->chb_motif->isChecked();
    const bool colour = ui->chb_couleur->isChecked();
    ui->line_hatching->setVisible(hatching);
    ui->line_pattern->setVisible(pattern);
    ui->line_color->setVisible(colour);
    ui->line_picture->setVisible(ui->chb_surface->isChecked());
    ui->line_style->setVisible(ui->chb_style->isChecked());
    // One colour row serves two members. Beside a hatching or a pattern it shows the number and
    // title of 252; alone it shows those of 111.
    if (colour && (hatching || pattern)) {
        ui->num_attr_couleur->setText(qs_252.number);
        ui->titre_couleur->setText(titre_couleur_2->text());
    } else if (colour) {
        ui->num_attr_couleur->setText(qs_111.number);
        ui->titre_couleur->setText(ui->titre_hachurage->text());
    }
    update_row_size();
}

void AttributeFilling::chb_hachurage_clic()
{
    switch_toggled(ui->chb_hachurage);
}

void AttributeFilling::chb_motif_clic()
{
    switch_toggled(ui->chb_motif);
}

void AttributeFilling::chb_couleur_clic()
{
    switch_toggled(ui->chb_couleur);
}

void AttributeFilling::chb_surface_clic()
{
    switch_toggled(ui->chb_surface);
}

void AttributeFilling::chb_style_clic()
{
    switch_toggled(ui->chb_style);
}

// Applies a click on one box. Hatching and pattern exclude each other but both accept a colour;
// surface and style exclude everything else. With pattern and colour ticked, a click on hatching
// unticks pattern and keeps colour, so the group is written as kind 1 with the colour in 252.
void AttributeFilling::switch_toggled(QCheckBox* which)
{
    if (!which->isVisible())
        return;
    const bool on = which->isChecked();
    QList<QCheckBox*> off;
    if (which == ui->chb_hachurage)
        off = {ui->chb_motif, ui->chb_surface, ui->chb_style};
    else if (which == ui->chb_motif)
        off = {ui->chb_hachurage, ui->chb_surface, ui->chb_style};
    else if (which == ui->chb_couleur)
        off = {ui->chb_surface, ui->chb_style};
    else if (which == ui->chb_surface)
        off = {ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_style};
    else
        off = {ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_surface};
    // setChecked emits no clicked signal, so these changes do not call this method again.
    for (QCheckBox* check : qAsConst(off))
        check->setChecked(false);
    // The rows are shown before the focus is given below, since a hidden widget cannot take it.
    chb_change();
    write_group_state(QStringLiteral("chb_change"));
    // Switching a kind off still writes the group, but there is no field to move to.
    if (!on)
        return;
    if (which == ui->chb_hachurage)
        ui->hachurage->setFocus();
    else if (which == ui->chb_motif)
        ui->motif->setFocus();
    else if (which == ui->chb_couleur)
        ui->couleur->setFocus();
    else if (which == ui->chb_surface)
        ui->browser_bt->setFocus();
    else
        ui->style->setFocus();
}

// Rebuilds the four members from the boxes. The starting values stand for "none", so members the
// new kind does not use are cleared: going from a hatching to a surface image empties 111 and 252,
// sets their indexes to -1 and fills 336.
void AttributeFilling::write_group_state(const QString& routine)
{
    // The group as the switches show it; the lists keep their texts while
    // their switch is off, so turning a kind on again writes what they show.
    const bool hatching = ui->chb_hachurage->isChecked();
    const bool pattern = ui->chb_motif->isChecked();
    const bool colour = ui->chb_couleur->isChecked();
    QString type = QStringLiteral("0");
    QString value_111;
    QString index_111 = QStringLiteral("-1");
    QString value_252;
    QString index_252 = QStringLiteral("-1");
    QString value_336;
    // Colour is tested after hatching and pattern because it has a kind of its own, 3, only when
    // it stands alone.
    if (hatching || pattern) {
        OptionCombo* list = hatching ? combo_hachurage : combo_motif;
        type = hatching ? QStringLiteral("1") : QStringLiteral("2");
        value_111 = list->value();
        index_111 = list->index();
        if (colour) {
            value_252 = combo_couleur->value();
            index_252 = combo_couleur->index();
        }
    } else if (colour) {
        type = QStringLiteral("3");
        value_111 = combo_couleur->value();
        index_111 = combo_couleur->index();
    } else if (ui->chb_style->isChecked()) {
        type = QStringLiteral("5");
        value_111 = combo_style->value();
        index_111 = combo_style->index();
    } else if (ui->chb_surface->isChecked()) {
        type = QStringLiteral("6");
        value_336 = ui->surface->text();
    }
    // Tested before the display changes, so a refusal leaves the shown identification as it was.
    if (!checked_owner(qs_118, routine))
        return;
    ui->numero_identification->setText(type);
    // The whole group goes in one call under its own title; edits of a single member pass an empty
    // title and false instead.
    write_members(qs_118,
                  {{&qs_118, type}, {&qs_111, value_111, index_111}, {&qs_252, value_252, index_252},
                   {&qs_336, value_336}},
                  tr("Groupe Remplissage"), true, routine);
}

void AttributeFilling::verification_datas_hachurage()
{
    verification_datas(combo_hachurage, qs_111);
}

void AttributeFilling::verification_datas_motif()
{
    verification_datas(combo_motif, qs_111);
}

void AttributeFilling::verification_datas_couleur()
{
    // A colour filling keeps its colour in 111; beside a hatching or a pattern, in 252.
    verification_datas(combo_couleur, qs_118.value_text() == QLatin1String("3") ? qs_111 : qs_252);
}

void AttributeFilling::verification_datas_style()
{
    verification_datas(combo_style, qs_111);
}

// The list compares what it shows with the stored value and index. Only the outcome Chosen leads
// to a write; any other leaves the member as it is.
void AttributeFilling::verification_datas(OptionCombo* combo, GroupMember& member)
{
    if (combo->check(member.value_text(), member.index_text()) == OptionCombo::Check::Chosen)
        mise_a_jour(member, combo);
}

void AttributeFilling::mise_a_jour(GroupMember& member, OptionCombo* combo)
{
    const QString value = combo->value();
    const QString index = combo->index();
    // Both parts are compared, so the same text with another index is still written.
    if (value == member.value_text() && index == member.index_text())
        return;
    // 111 is shared by the four lists. A list that is not on screen may hold the text of a kind
    // that is switched off, and writing it would overwrite the value of the current one.
    if (!combo->combo()->isVisible())
        return;
    write_members(qs_118, {{&member, value, index}}, QString(), false, QStringLiteral("mise_a_jour"));
}

ImageFolders AttributeFilling::image_folders() const
{
    return {design_prj_path, design_std_path};
}

// The current path supplies the folder and file name proposed in the file dialog. A chosen file
// goes into the field first and from there into 336; an empty choice changes nothing.
void AttributeFilling::parcourir_surface()
{
    formula_widget_close();
    QString start = design_prj_path;
    QString file_name;
    QString current = ui->surface->text();
    // The split below looks for "/" alone, so doubled backslashes are reduced and the path
    // converted before it.
    current.replace(two_backslashes, one_backslash);
    current = platform::from_windows_drive(current);
    if (!current.isEmpty()) {
        // "bois/chene.png" gives the folder "bois/" and the name "chene.png". Without a slash cut
        // is -1, so the folder part is empty and the whole text is the name.
        const int cut = current.lastIndexOf(QLatin1Char('/'));
        const QString folder_part = current.left(cut + 1);
        file_name = current.mid(cut + 1);
        QStringList folders;
        // A relative folder is tried under the project's design folder, then under the standard
        // one, and the first that exists wins. An unknown root gives an empty entry, skipped in
        // the loop, rather than a relative path that would depend on the working directory.
        if (QDir::isAbsolutePath(folder_part))
            folders.append(folder_part);
        else
            folders << (design_prj_path.isEmpty() ? QString() : design_prj_path + folder_part)
                    << (design_std_path.isEmpty() ? QString() : design_std_path + folder_part);
        for (const QString& folder : qAsConst(folders)) {
            if (folder.isEmpty())
                continue;
            // The stored path may differ in case from the folder on disk, which matters on a
            // case-sensitive file system.
            const QString found = platform::resolve_case_insensitive(folder);
            if (QFileInfo(found).isDir()) {
                start = platform::with_trailing_slash(found);
                break;
            }
        }
    }
    QStringList shortcuts;
    if (tectora && tectora->tectora_paths) {
        shortcuts << tectora->tectora_paths->std_path << tectora->tectora_paths->prj_path
                  << tectora->tectora_paths->tmp_path;
        const QString design = platform::resolve_case_insensitive(
            platform::with_trailing_slash(platform::to_internal(tectora->catalog_user_path)) + QStringLiteral("Design/"));
        // The user catalogue's own folder is offered only if it exists and is not the standard
        // design folder. Both sides end with a slash, so the comparison is not misled by a missing
        // one.
        if (QFileInfo(design).isDir()
            && platform::with_trailing_slash(design).compare(design_std_path, Qt::CaseInsensitive) != 0)
            shortcuts << design;
    }
    const QString file = tr("Fichier") + QLatin1Char(' ');
    const FileFilters filters{
        {tr("Fichier image"),
         {".jpg", ".jff", ".jtf", ".jpeg", ".tif", ".tga", ".bmp", ".mac", ".msp", ".pcd", ".pct", ".pcx", ".png",
          ".psd", ".ras", ".wmf"}},
        {file + QStringLiteral("JPEG"), {".jpg", ".jff", ".jtf", ".jpeg"}},
        {file + QStringLiteral("TIF"), {".tif"}},
        {file + QStringLiteral("TGA"), {".tga"}},
        {file + QStringLiteral("BMP"), {".bmp"}},
        {file + QStringLiteral("MAC"), {".mac"}},
        {file + QStringLiteral("MSP"), {".msp"}},
        {file + QStringLiteral("PCD"), {".pcd"}},
        {file + QStringLiteral("PCT"), {".pct"}},
        {file + QStringLiteral("PCX"), {".pcx"}},
        {file + QStringLiteral("PNG"), {".png"}},
        {file + QStringLiteral("PSD"), {".psd"}},
        {file + QStringLiteral("RAS"), {".ras"}},
        {file + QStringLiteral("WMF"), {".wmf"}},
        {tr("Tous les fichiers"), {".*"}},
    };
    const QString chosen = browser_file(this, application_title, filters,
                                        {attribute_setting_file, QStringLiteral("path_bitmap_area")}, shortcuts,
                                        start, QString(), file_name, false);
    if (chosen.isEmpty())
        return;
    // The path is stored relative to the same folders that recherche_chemin passes when it
    // resolves the text again.
    ui->surface->setText(image_path_stored(chosen, image_folders()));
    // Shows the start of a long path rather than its end.
    ui->surface->setCursorPosition(0);
    // Reads the path from the field, so the text has to be set before this call.
    mise_a_jour_surface();
    charger_icone();
}

// Writes the path only if it differs from the stored one and the field is on screen; a hidden
// field belongs to a kind that is switched off and must not fill 336.
void AttributeFilling::mise_a_jour_surface()
{
    const QString value = ui->surface->text();
    if (value == qs_336.value_text() || !ui->surface->isVisible())
        return;
    write_members(qs_118, {{&qs_336, value}}, QString(), false, QStringLiteral("mise_a_jour_surface"));
}

QString AttributeFilling::recherche_chemin(const QString& stored) const
{
    return image_path_resolve(stored, image_folders());
}

// Resolves the text in the field, not the stored value, so the preview also follows a path that is
// not written yet.
QString AttributeFilling::recherche_chemin_actuel() const
{
    return recherche_chemin(ui->surface->text());
}

// The button is visible only when the path leads to a file, so an icon left from an earlier image
// is not seen.
void AttributeFilling::charger_icone()
{
    const QString file = recherche_chemin_actuel();
    ui->preview_bt->setVisible(!file.isEmpty());
    if (!file.isEmpty())
        ui->preview_bt->setIcon(QIcon(picture_loading(file)));
}

void AttributeFilling::afficher_apercu()
{
    formula_widget_close();
    // Resolved again at the click, since the text may have changed since the icon was loaded.
    const QString file = recherche_chemin_actuel();
    if (file.isEmpty())
        return;
    auto* preview = new WidgetApercu(this, file);
    preview->show();
    move_widget_ss_bouton(ui->preview_bt, preview);
}

// Opens the picker of styles, not of surfaces: it does nothing unless the style box is ticked.
void AttributeFilling::afficher_choix_surface()
{
    formula_widget_close();
    if (!ui->chb_style->isChecked() || !tectora)
        return;
    // Built at the first opening and then reused, so remp_modif is connected once and a choice is
    // handled once. The window is set again at each opening to follow the current one.
    if (!widget_popup) {
        widget_popup = new WidgetStructure(hub_window(), this);
        connect(widget_popup, &WidgetStructure::remp_modif, this, &AttributeFilling::popup_enregitrer);
    }
    widget_popup->tqe = hub_window();
    widget_popup->widget_structure_show(QStringLiteral("remp"), tectora->model_style_view, tectora->model_style,
                                        ui->numero_style->text());
}

void AttributeFilling::popup_enregitrer(const QString& number, const QString& name)
{
    // The picker's first row ("Aucun") stands for no style.
    QString chosen = name;
    const QStandardItem* none = tectora && tectora->model_style_view ? tectora->model_style_view->item(0, 0) : nullptr;
    // The name is compared too, so the first row clears the style even when its number is not -1.
    if (number == QLatin1String("-1") || (none && name == none->text()))
        chosen.clear();
    // The list takes the choice first, because verification_datas_style reads it from there before
    // writing 111.
    combo_style->choose_number(number, chosen);
    verification_datas_style();
}

// A double-click on the path field opens the file choice. The event still goes on to the base
// class, whose answer decides whether the field receives it.
bool AttributeFilling::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->surface && event->type() == QEvent::MouseButtonDblClick && ui->surface->isEnabled())
        parcourir_surface();
    return GroupBlock::eventFilter(watched, event);
}
