/*
 * Builds the settings page shown in place of the registers. It holds the definition boxes, laid
 * out like the serial buttons, three editable wire-size labels passed to the generator as they
 * change, and the table destination box. load fills the definition boxes from the settings image
 * and remembers what each box shows, and store writes back only the definitions that changed, plus
 * the destination; store therefore relies on an earlier load. The panel filters events both on its
 * definition boxes and on the whole application: it swallows Alt while one of its boxes has the
 * focus, and it trims a definition when its box loses the focus.
 */
#include "generator/ui/serial_settings_panel.h"

#include "ctk/ui/destination_box.h"
#include "generator/serial_definition.h"
#include "generator/ui/generator_panel.h"
#include "platform/qt/event_filters.h"
#include "settings/settings_file.h"
#include "text/ui/cp932_validator.h"
#include "text/ui/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace generator {

namespace {

// A definition such as "FF-00" or "R S T" fits in five characters; a longer text set into a box is
// cut to this length.
constexpr int kDefinitionLength = 5;
// Four characters hold the longest listed size, "1.25".
constexpr int kWireSizeLength = 4;

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Blanks and control characters at either end go; a full-width blank stays, as it is text.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Example: " A-Z\t" gives "A-Z". A text of blanks only ends with first meeting last and gives
    // an empty string. U+3000 lies above ' ', so it stays.
    while (first < last && text[first].unicode() <= u' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

}  // namespace

SerialSettingsPanel::SerialSettingsPanel(GeneratorPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(8);
    layout->addLayout(upper);

    auto* definitions = new QVBoxLayout;
    definitions->setSpacing(1);
    definitions->addWidget(boldLabel(QStringLiteral("連番作成"), this));
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(2);
    boxes->setVerticalSpacing(0);
    // One validator, owned by the panel, is shared by every definition box and every wire-size
    // line edit.
    auto* validator = new text::Cp932Validator(this);
    for (int slot = 1; slot <= kSerialButtonCount; ++slot) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("definition%1").arg(slot));
        box->setMaxLength(kDefinitionLength);
        box->setValidator(validator);
        box->setFixedWidth(36);
        // Each definition box is watched for FocusOut, where eventFilter trims it.
        box->installEventFilter(this);
        auto* label = new QLabel(QStringLiteral("釦%1").arg(slot), this);
        box->setAccessibleName(label->text());
        const SerialButtonPlace place = serialButtonPlace(slot);
        // Each slot takes two grid rows, label above box, at its button's row and column, so the
        // boxes mirror the button layout.
        boxes->addWidget(label, place.row * 2, place.column);
        boxes->addWidget(box, place.row * 2 + 1, place.column);
        definitions_[slot - 1] = box;
    }
    definitions->addLayout(boxes);
    upper->addLayout(definitions);

    auto* sizes = new QGridLayout;
    sizes->setVerticalSpacing(1);
    sizes->addWidget(boldLabel(QStringLiteral("個数同時入力ラベル設定"), this), 0, 0, 1, 2);
    static const char* const initialSizes[] = {"1.25", "2.0", "5.5"};
    for (int k = 0; k < 3; ++k) {
        sizes->addWidget(new QLabel(QStringLiteral("個数%1").arg(k + 1), this), k + 1, 0);
        auto* box = new QComboBox(this);
        box->setAccessibleName(QStringLiteral("個数%1").arg(k + 1));
        box->setEditable(true);
        box->addItems({QStringLiteral("1.25"), QStringLiteral("2.0"), QStringLiteral("3.5"),
                       QStringLiteral("5.5"), QStringLiteral("8.0")});
        // The length limit, validator and name go on the combo's line edit, because typed text is
        // entered there. The list offers sizes, but any text within the limit can be typed.
        box->lineEdit()->setMaxLength(kWireSizeLength);
        box->lineEdit()->setAccessibleName(box->accessibleName());
        box->lineEdit()->setValidator(validator);
        // The initial text is set before the connection below, so these defaults are not sent to
        // the generator here.
        box->setCurrentText(QString::fromLatin1(initialSizes[k]));
        box->setFixedWidth(60);
        connect(box, &QComboBox::currentTextChanged, this,
                [this, k](const QString& t) { panel_.setWireSizeLabel(k, t); });
        sizes->addWidget(box, k + 1, 1);
        wireSizes_[k] = box;
    }
    upper->addLayout(sizes);
    upper->addStretch(1);

    auto* explanation = new QLabel(
        QStringLiteral("（連続の時は間にハイフンを入れて\"A-Z\"、\"0-99\"、\"FF-00\"のように、\r\n"
                       "連続でない時は間に空白を入れて\"R S T\"、\"U W\"、\"+ -\"、\"P N\"のようにします）"),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    destinationArea_ = new QWidget(this);
    auto* destination = new QGridLayout(destinationArea_);
    destination->setContentsMargins(0, 0, 0, 0);
    destination->setVerticalSpacing(1);
    destination->addWidget(boldLabel(QStringLiteral("テーブルデータ転送先設定"), destinationArea_),
                           0, 0);
    destination_ = new ctk::ui::DestinationTableBox(destinationArea_);
    destination_->setObjectName(QStringLiteral("destinationTable"));
    destination_->setFixedWidth(90);
    destination->addWidget(destination_, 0, 1, Qt::AlignLeft);
    destination->setColumnStretch(1, 1);
    auto* destinationText = new QLabel(
        QStringLiteral("マーカー本体の空きテーブルをパソコンからのデータ転送専用にします\r\n"
                       "（「Table 0」 はテーブル設定がそのまま各テーブルに転送されます）"),
        destinationArea_);
    destinationText->setWordWrap(true);
    destination->addWidget(destinationText, 1, 0, 1, 2);
    layout->addWidget(destinationArea_);
    layout->addStretch(1);

    // The Alt key is ignored in these boxes: Alt alone must not send the focus back to the
    // generator while the user edits a definition. Application filters installed later run
    // first, so this one sees Alt before the generator's.
    qApp->installEventFilter(this);
}

SerialSettingsPanel::~SerialSettingsPanel()
{
    platform::qt::removeEventFiltersOfTree(this);  // the application's filter included
}

void SerialSettingsPanel::load(const settings::SettingsFile& settings)
{
    for (int slot = 1; slot <= kSerialButtonCount; ++slot) {
        QLineEdit* box = definitions_[slot - 1];
        // setText cuts a longer line to the box's length. loadedDefinitions_ takes the text after
        // that cut, so store compares against what the box showed.
        box->setText(text::toQString(settings.serialDefinition(slot - 1)));
        loadedDefinitions_[slot - 1] = box->text();
    }
    // An empty destination line leaves the box as it was rather than clearing it.
    if (!settings.destinationTable().empty())
        setDestinationTable(text::toQString(settings.destinationTable()));
}

void SerialSettingsPanel::store(settings::SettingsFile& settings) const
{
    // A box shows its line cut to the box's length and decoded to Unicode; only a box whose
    // text was changed is written back, so a line the user did not edit keeps its bytes. The
    // boxes accept only CP932 text, so every conversion succeeds.
    for (int slot = 1; slot <= kSerialButtonCount; ++slot) {
        const QString typed = definitions_[slot - 1]->text();
        if (typed == loadedDefinitions_[slot - 1])
            continue;
        settings.setSerialDefinition(slot - 1, text::fromQString(typed).value_or(std::string()));
    }
    // The destination line is written at every store, even when the box is empty.
    settings.setDestinationTable(text::fromQString(destinationTable()).value_or(std::string()));
}

QString SerialSettingsPanel::destinationTable() const
{
    return destination_->destination();
}

void SerialSettingsPanel::setDestinationTable(const QString& text)
{
    destination_->setDestination(text);
}

bool SerialSettingsPanel::isOwnBox(const QObject* object) const
{
    // For the destination box and the wire-size combos, both the box and its line edit count,
    // whichever of them is the focus widget.
    if (object == destination_->lineEdit() || object == destination_)
        return true;
    for (const QLineEdit* box : definitions_)
        if (object == box)
            return true;
    for (const QComboBox* box : wireSizes_)
        if (object == box || object == box->lineEdit())
            return true;
    return false;
}

bool SerialSettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Alt press and release are swallowed only while the focus widget is one of this panel's
    // boxes; otherwise the event passes on.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && isOwnBox(QApplication::focusWidget()))
        return true;
    // As an application filter this sees every event in the program; only FocusOut goes further.
    if (type != QEvent::FocusOut)
        return false;
    // Only a definition box is trimmed. A FocusOut seen by both the application filter and the
    // box's own filter is trimmed twice, which gives the same text.
    for (QLineEdit* box : definitions_) {
        if (watched == box) {
            box->setText(trimBlanks(box->text()));
            break;
        }
    }
    // Returning false lets the focus change go ahead.
    return false;
}

}  // namespace generator
