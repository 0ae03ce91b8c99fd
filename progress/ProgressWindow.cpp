#include "progress/ProgressWindow.h"

#include "progress/ExportFiles.h"
#include "progress/ProgressCharts.h"
#include "progress/ProgressReport.h"
#include "progress/ProgressTexts.h"
#include "progress/TeacherDialogs.h"
#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"
#include "ui/Announcer.h"
#include "ui/FixedWindow.h"
#include "ui/KeyButton.h"
#include "ui/Labels.h"
#include "ui/Palette.h"
#include "ui/ProgramName.h"
#include "ui/ScreenFit.h"
#include "ui/WindowRole.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace progress {

namespace {

const QColor lightYellow(255, 255, 192);
constexpr QSize windowSize(920, 680);
constexpr int chartHeight = 196;
constexpr int tableHeight = 136;
constexpr int fileLabelWidth = windowSize.width() - 40;
// The columns before the two of errors, which share the rest.
constexpr int columnWidths[] = { 218, 82, 58, 82, 82, 72, 76 };
constexpr double titlePointSize = 18;
constexpr double textPointSize = 10;
constexpr double notePointSize = 9;
constexpr double buttonPointSize = 12;

std::vector<scores::RecordLabel> labelsOf(const std::vector<app::ScoredExercise>& exercises)
{
    std::vector<scores::RecordLabel> labels;
    for (const app::ScoredExercise& exercise : exercises)
        labels.push_back(exercise.label);
    return labels;
}

QString pathText(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path pathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }

QString readText(std::size_t rounds, std::size_t unreadable)
{
    const QString read = roundsText(rounds) + QStringLiteral(" gelesen");
    if (unreadable == 0)
        return read + QStringLiteral(", alle Zeilen lesbar.");
    return read + QStringLiteral(", ") + linesText(unreadable)
        + QStringLiteral(" nicht lesbar und übersprungen.");
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new ui::KeyButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ui::serifFont(buttonPointSize));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, lightYellow);
    button->setPalette(palette);
    return button;
}

void replaceChart(QChartView& view, QChart* chart)
{
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
}

// A chart that the keyboard reaches, so that a screen reader reads its description, and that
// shows plainly when it has the focus, as the program's buttons do.
class FocusableChartView final : public QChartView {
public:
    explicit FocusableChartView(QWidget* parent)
        : QChartView(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QChartView::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(viewport());
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(QRectF(viewport()->rect()).adjusted(2, 2, -2, -2));
    }
};

// A table that, on taking the focus, tells screen readers which cell is current, so that they
// read it with its column's title; Qt tells them only of the table.
class CellReadingTableView final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        QTimer::singleShot(0, this, [this] { tellCurrentCell(); });
    }

private:
    void tellCurrentCell()
    {
        if (!hasFocus() || !currentIndex().isValid())
            return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell
            = cells ? cells->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focused);
    }
};

} // namespace

ProgressWindow::ProgressWindow(
    const app::ProgressViewRequest& request, TeacherDialogs& dialogs, QWidget* parent)
    : QWidget(parent, ui::fixedWindowFlags)
    , exercises_(request.exercises)
    , parser_(labelsOf(request.exercises))
    , dialogs_(dialogs)
{
    ui::presentAsWindow(staticMetaObject);
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, lightYellow);
    setPalette(palette);
    setAutoFillBackground(true);
    announcer_ = new ui::Announcer(this);
    auto* content = new QWidget(this);
    buildWindow(content);
    showLog(request.log);
    content->setFixedSize(windowSize);
    // One size for its life: its own, or the screen's where that is smaller.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(ui::fittedToScreen(content, this));
    setFixedSize(sizeHint());
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::buildWindow(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->addWidget(buildHeading());
    fileLabel_ = ui::makeLabel(this, QStringLiteral("lblDatei"), {}, ui::sansFont(notePointSize));
    fileLabel_->setSizePolicy(
        QSizePolicy::Ignored, QSizePolicy::Preferred); // a long path must not widen the window
    column->addWidget(fileLabel_);

    levelView_ = makeChartView(QStringLiteral("chartStufen"));
    perTaskView_ = makeChartView(QStringLiteral("chartFehlerZeit"));
    column->addWidget(levelView_);
    column->addWidget(perTaskView_);

    tableView_ = new CellReadingTableView(this);
    tableView_->setObjectName(QStringLiteral("tblUebersicht"));
    tableView_->setAccessibleName(QStringLiteral("Übersicht aller Übungen"));
    tableView_->setModel(&table_);
    tableView_->setFont(ui::sansFont(notePointSize));
    tableView_->setFixedHeight(tableHeight);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setTabKeyNavigation(false); // Tab leaves the table, the arrows move within it
    tableView_->verticalHeader()->hide();
    QHeaderView* header = tableView_->horizontalHeader();
    header->setFont(ui::sansFont(notePointSize));
    // The header wraps its long titles; QHeaderView takes the text flag among the alignment flags.
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    header->setMinimumHeight(3 * QFontMetrics(header->font()).lineSpacing() + 8);
    for (int column = SummaryTable::Exercise; column < SummaryTable::ErrorsFirst; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, columnWidths[column]);
    }
    header->setSectionResizeMode(SummaryTable::ErrorsFirst, QHeaderView::Stretch);
    header->setSectionResizeMode(SummaryTable::ErrorsLast, QHeaderView::Stretch);
    tableView_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableView_->font()).height() + 6);
    column->addWidget(tableView_);

    readLabel_ = ui::makeLabel(this, QStringLiteral("lblGelesen"), {}, ui::sansFont(notePointSize));
    column->addWidget(readLabel_);
    column->addWidget(buildButtons());
}

QWidget* ProgressWindow::buildHeading()
{
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("Kopf"));
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ui::makeLabel(heading, QStringLiteral("lblTitel"), QStringLiteral("Verlauf"),
        ui::sansFont(titlePointSize), ui::titleBlue));
    row->addStretch();
    QLabel* choiceLabel = ui::makeLabel(
        heading, QStringLiteral("lblUebung"), QStringLiteral("Übung:"), ui::sansFont(textPointSize));
    exerciseChoice_ = new QComboBox(heading);
    exerciseChoice_->setObjectName(QStringLiteral("cmbUebung"));
    exerciseChoice_->setAccessibleName(QStringLiteral("Übung"));
    exerciseChoice_->setFont(ui::sansFont(textPointSize));
    exerciseChoice_->setMinimumWidth(columnWidths[SummaryTable::Exercise] + 60);
    exerciseChoice_->setPlaceholderText(QStringLiteral("keine Runden in dieser Datei"));
    choiceLabel->setBuddy(exerciseChoice_);
    // Filled with its signals blocked, so a change here is the reader's own: Orca does not say
    // a closed list's new entry, so it is announced.
    connect(exerciseChoice_, &QComboBox::currentIndexChanged, this, [this] {
        showExercise();
        announcer_->say(exerciseChoice_->currentText());
    });
    row->addWidget(choiceLabel);
    row->addWidget(exerciseChoice_);
    return heading;
}

QWidget* ProgressWindow::buildButtons()
{
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Knoepfe"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* other
        = makeButton(buttons, QStringLiteral("cmdAndereDatei"), QStringLiteral("Andere Datei öffnen …"));
    pdfButton_ = makeButton(buttons, QStringLiteral("cmdPdf"), QStringLiteral("Als PDF speichern …"));
    printButton_ = makeButton(buttons, QStringLiteral("cmdDrucken"), QStringLiteral("Drucken …"));
    QPushButton* away
        = makeButton(buttons, QStringLiteral("cmdSchliessen"), QStringLiteral("Fenster schließen"));
    connect(other, &QPushButton::clicked, this, &ProgressWindow::openOtherLog);
    connect(pdfButton_, &QPushButton::clicked, this, &ProgressWindow::chooseAndSavePdf);
    connect(printButton_, &QPushButton::clicked, this, &ProgressWindow::printReport);
    connect(away, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(other);
    row->addWidget(pdfButton_);
    row->addWidget(printButton_);
    row->addStretch();
    row->addWidget(away);
    return buttons;
}

QChartView* ProgressWindow::makeChartView(const QString& name)
{
    auto* view = new FocusableChartView(this);
    view->setObjectName(name);
    view->setFixedHeight(chartHeight);
    return view;
}

void ProgressWindow::showLog(const std::filesystem::path& log)
{
    log_ = log;
    // Every record, not only the newest the viewer reads, with the archive's before the log's; a
    // log held locked by a copy that stopped shows what could be read and says why.
    const scores::ParsedHistory history = scores::readParsedHistory(log, parser_);
    if (history.failure)
        dialogs_.inform(this, QString::fromStdString(scores::unreadableNotice(*history.failure, log)));
    const scores::ParsedLog& parsed = history.log;
    series_ = scores::seriesOf(parsed.records);

    std::vector<SummaryTable::Row> rows;
    rows.reserve(series_.size());
    for (const scores::RoundSeries& series : series_)
        rows.push_back({ exercises_[series.exercise].name, series.difficulty, scores::summarize(series) });
    table_.setRows(std::move(rows));
    // A current cell from the start, for the screen reader to read when the table takes the focus.
    if (table_.rowCount() > 0)
        tableView_->setCurrentIndex(table_.index(0, 0));

    // A long path loses its middle on screen; the tooltip, the screen reader and the report have it whole.
    const QString fileText = QStringLiteral("Datei: ") + pathText(log);
    fileLabel_->setText(fileLabel_->fontMetrics().elidedText(fileText, Qt::ElideMiddle, fileLabelWidth));
    fileLabel_->setToolTip(fileText);
    fileLabel_->setAccessibleName(fileText);
    readLabel_->setText(readText(parsed.records.size(), parsed.unreadable));
    fillExerciseChoice();
}

// The exercises that have rounds, in the menu's order; the one shown stays chosen while it has any.
void ProgressWindow::fillExerciseChoice()
{
    const QVariant shown = exerciseChoice_->currentData();
    const QSignalBlocker quiet(exerciseChoice_);
    exerciseChoice_->clear();
    for (const scores::RoundSeries& series : series_) {
        const auto exercise = static_cast<qulonglong>(series.exercise);
        if (exerciseChoice_->findData(exercise) < 0)
            exerciseChoice_->addItem(exercises_[series.exercise].name, exercise);
    }
    exerciseChoice_->setCurrentIndex(std::max(0, exerciseChoice_->findData(shown)));
    const bool anyRounds = exerciseChoice_->count() > 0;
    exerciseChoice_->setEnabled(anyRounds);
    pdfButton_->setEnabled(anyRounds);
    printButton_->setEnabled(anyRounds);
    showExercise();
}

ExerciseRounds ProgressWindow::roundsShown() const
{
    if (exerciseChoice_->currentIndex() < 0)
        return {};
    const auto exercise = static_cast<std::size_t>(exerciseChoice_->currentData().toULongLong());
    std::vector<const scores::RoundSeries*> difficulties;
    for (const scores::RoundSeries& series : series_)
        if (series.exercise == exercise)
            difficulties.push_back(&series);
    return exerciseRounds(exercises_[exercise].name, std::move(difficulties));
}

void ProgressWindow::showExercise()
{
    const ExerciseRounds rounds = roundsShown();
    replaceChart(*levelView_, makeLevelChart(rounds));
    replaceChart(*perTaskView_, makePerTaskChart(rounds));
    const QString exercise = rounds.name.isEmpty() ? QStringLiteral("keine Runden") : rounds.name;
    // Read with the list's name when it takes the focus, which Orca does not do with its entry.
    exerciseChoice_->setAccessibleDescription(rounds.name);
    levelView_->setAccessibleName(QStringLiteral("Erreichte Stufe je Runde: ") + exercise);
    levelView_->setAccessibleDescription(describeLevels(rounds));
    perTaskView_->setAccessibleName(QStringLiteral("Fehler und Sekunden je Aufgabe: ") + exercise);
    perTaskView_->setAccessibleDescription(describePerTask(rounds));
}

Report ProgressWindow::reportOfExerciseShown()
{
    const ExerciseRounds rounds = roundsShown();
    Report report;
    report.title = QStringLiteral("Verlauf: ") + rounds.name;
    report.notes = { fileLabel_->accessibleName(), readLabel_->text() };
    ReportSection& section = report.sections.emplace_back();
    section.charts.emplace_back(makeLevelChart(rounds));
    section.charts.emplace_back(makePerTaskChart(rounds));
    for (int column = SummaryTable::Difficulty; column < SummaryTable::ColumnCount; ++column)
        section.columns << SummaryTable::columnTitle(column);
    for (const scores::RoundSeries* series : rounds.difficulties) {
        const SummaryTable::Row row { rounds.name, series->difficulty, scores::summarize(*series) };
        QStringList cells;
        for (int column = SummaryTable::Difficulty; column < SummaryTable::ColumnCount; ++column)
            cells << SummaryTable::text(row, column);
        section.rows.push_back(cells);
    }
    return report;
}

void ProgressWindow::savePdf(const QString& file)
{
    saveReportAsPdf(reportOfExerciseShown(), file, dialogs_, this);
}

void ProgressWindow::openOtherLog()
{
    const QString file = dialogs_.chooseLog(this, pathText(log_.parent_path()));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    if (!chosen.isFile() || !chosen.isReadable()) {
        dialogs_.inform(this, QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(file));
        return;
    }
    showLog(pathOf(file));
}

void ProgressWindow::chooseAndSavePdf()
{
    const QString suggested = suggestedExportFile(QStringLiteral("Verlauf ") + exerciseChoice_->currentText(),
        QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = dialogs_.chooseFileToSave(this, suggested, SavedFileKind::Pdf);
    if (!file.isEmpty())
        savePdf(file);
}

void ProgressWindow::printReport() { progress::printReport(reportOfExerciseShown(), dialogs_, this); }

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace progress
