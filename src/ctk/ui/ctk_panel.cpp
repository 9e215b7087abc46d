/*
 * Builds the side-column CTK panel: two command buttons, the 3BOX count choice and, once attach()
 * runs, the table controls and the missing-table note placed above them. The constructor leaves
 * the buttons hidden and disabled. attach() loads the table file into TableControls, creates
 * CtkCommands over the window's pieces and the given Rendering, and binds the buttons to its mark
 * and save. The destination text is kept in destination_ and passed to the table controls both
 * when they load and on each later change. setButtonsVisible() also re-syncs whether the table
 * applies, because the list's layout can switch to or from TEXT.
 */
#include "ctk/ui/ctk_panel.h"

#include "ctk/table_file.h"
#include "ctk/ui/ctk_commands.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/marked_count_choice.h"
#include "ctk/ui/table_controls.h"
#include "files/ui/problem_text.h"
#include "marking_list/list_document.h"
#include "platform/dialogs.h"
#include "text/ui/qt_text.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ctk::ui {

// The four children are parented to the panel, so Qt deletes them with it; the table controls are
// added later, in attach().
CtkPanel::CtkPanel(QWidget* parent)
    : QWidget(parent),
      marking_(new QPushButton(QStringLiteral("マーキング"), this)),
      save_(new QPushButton(QStringLiteral("CTK 保存"), this)),
      markedCount_(new MarkedCountChoice(this)),
      missingTable_(new QLabel(this))
{
    missingTable_->setObjectName(QStringLiteral("missingTableNote"));
    missingTable_->setWordWrap(true);
    // The note shows only when attach() finds the table file missing.
    missingTable_->hide();
    marking_->setToolTip(QStringLiteral("CTKソフトを起動してマーキングします（すでに起動済みの時は"
                                        "終了してからクリック ショートカット F10）"));
    save_->setToolTip(QStringLiteral("CTKデータに変換して保存します(ショートカット F8)"));
    // Both buttons start disabled, hidden and without focus. bindButton() enables them and
    // setButtonsVisible() shows them; a click leaves the keyboard focus where it was.
    for (QPushButton* b : {marking_, save_}) {
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    markedCount_->hide();

    // Top to bottom: count choice, marking, save. attach() later inserts the table controls at
    // index 0 and the note at index 1, above these.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(markedCount_);
    layout->addWidget(marking_);
    layout->addWidget(save_);
}

CtkPanel::~CtkPanel() = default;

// Maps the load outcome to a message. NotText gets its own text, TooLarge is reported as
// files::Problem::TooLarge, and any other failure uses the problem the loader recorded.
std::optional<QString> CtkPanel::tableFileProblem(const TableFile& tables)
{
    // An empty file is taken like a missing one: no tables, nothing to tell.
    if (tables.outcome == TableLoad::Loaded || tables.outcome == TableLoad::NotFound ||
        tables.outcome == TableLoad::Empty)
        return std::nullopt;
    const QString reason = tables.outcome == TableLoad::NotText
                               ? messages::tableFileNotText()
                               : files::ui::problemText(tables.outcome == TableLoad::TooLarge
                                                            ? files::Problem::TooLarge
                                                            : tables.problem);
    return messages::tableFileUnreadable(reason);
}

// Each call builds a new TableControls and adds one more click connection per button, so the panel
// is set up by a single call.
void CtkPanel::attach(WindowKind kind, const Pieces& pieces, Rendering& rendering,
                      const Files& files, std::function<void()> returnFocus,
                      std::function<void()> disableImport)
{
    // Kept only to read the list layout in setButtonsVisible(), so the document must outlive the
    // panel.
    document_ = &pieces.document;
    tableControls_ =
        new TableControls(kind, pieces.adjustments, pieces.desktop, pieces.dialogs, this);
    tableControls_->setReturnFocus(returnFocus);
    // layout() is the QVBoxLayout made in the constructor, so the cast holds.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, tableControls_);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, missingTable_);

    const TableFile& tables = files.tables;
    // destination_ may already hold a setting applied before attach(). A text that fromQString
    // cannot convert loads as an empty destination.
    tableControls_->load(tables, text::fromQString(destination_).value_or(std::string()));
    // Only NotFound shows the folder note; other failures are reported once, through
    // tableFileProblem().
    if (tables.outcome == TableLoad::NotFound)
        showMissingTable(QString::fromStdString(files.tableFolder.string()));

    CtkCommands::Window window;
    window.parent = this->window();
    window.handOffFolder = QString::fromStdString(files.handOffFolder.string());
    // returnFocus was copied into the table controls above, so moving it here still leaves them
    // their own copy.
    window.returnFocus = std::move(returnFocus);
    window.disableImport = std::move(disableImport);
    commands_ = std::make_unique<CtkCommands>(pieces.document, pieces.fileDialog,
                                              pieces.serialSettingsOpen, rendering, *tableControls_,
                                              pieces.desktop, pieces.dialogs, pieces.shell, window);
    // The lambdas call through commands_, created just above, so the buttons are enabled only once
    // it exists.
    bindButton(Button::Marking, [this] { commands_->mark(); });
    bindButton(Button::Save, [this] { commands_->save(); });
}

void CtkPanel::showMissingTable(const QString& folder)
{
    // The side column is narrow: the home folder is written "~", and a longer path keeps its
    // last folders behind "…", as much as a line of the column holds; the hint holds it whole.
    constexpr int kShownWidth = 120;
    const QString home = QDir::homePath();
    QString shown = QDir::toNativeSeparators(folder);
    // For example, with home /home/u the folder /home/u/ctk becomes ~/ctk, while /home/user2 stays
    // as it is, because the character after home must be '/'.
    if (shown == home || shown.startsWith(home + QLatin1Char('/')))
        shown = QLatin1Char('~') + shown.mid(home.size());
    // ElideLeft keeps the end of the path: a text wider than 120 pixels loses its start behind the
    // ellipsis.
    shown = missingTable_->fontMetrics().elidedText(shown, Qt::ElideLeft, kShownWidth);
    missingTable_->setText(messages::tableFileMissing(shown));
    // The tooltip shows the full path, without the shortening.
    missingTable_->setToolTip(messages::tableFileMissing(QDir::toNativeSeparators(folder)));
    missingTable_->show();
}

QPushButton* CtkPanel::button(Button which) const
{
    // Any value other than Marking yields the save button.
    return which == Button::Marking ? marking_ : save_;
}

void CtkPanel::bindButton(Button which, std::function<void()> command)
{
    QPushButton* b = button(which);
    // Connections add up: binding the same button twice runs both commands on each click.
    connect(b, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    b->setEnabled(true);
}

void CtkPanel::setButtonsVisible(bool visible)
{
    marking_->setVisible(visible);
    save_->setVisible(visible);
    // The TEXT layout writes no CTK file: it hides the table choice and the work length.
    if (tableControls_ && document_) {
        const bool allows = document_->list.layout() != marking_list::CountBoxMode::Text;
        // tableApplied() is loaded and allowed together. With a table loaded, it differs from
        // allows only when the layout has changed to or from TEXT, and only then are the controls
        // re-shown or hidden.
        if (allows != tableControls_->tableApplied() && tableControls_->tableLoaded())
            tableControls_->setLayoutAllowsTable(allows);
    }
}

void CtkPanel::setMarkedCountChoiceVisible(bool visible)
{
    // Hiding resets the choice to the first column, so a list shown again in 3BOX starts from
    // column 0.
    if (!visible)
        markedCount_->chooseFirst();
    markedCount_->setVisible(visible);
}

void CtkPanel::setWireSizes(const QStringList& sizes)
{
    markedCount_->setWireSizes(sizes);
}

bool CtkPanel::tableFileLoaded() const
{
    // False before attach(), when there are no table controls yet.
    return tableControls_ != nullptr && tableControls_->tableLoaded();
}

void CtkPanel::setDestinationTable(const QString& text)
{
    // Kept even before attach(), which passes it to the table controls when they load.
    destination_ = text;
    if (tableControls_)
        tableControls_->setDestination(text::fromQString(text).value_or(std::string()));
}

void CtkPanel::importFile()
{
    // Does nothing before attach().
    if (commands_)
        commands_->importFile();
}

}  // namespace ctk::ui
