/*
 * Shows one sortable row per pupil of a class folder for a chosen period, and lists the logs and
 * lines that could not be read. The constructor builds the heading, period chooser, table, list
 * and buttons, then showClass sets the folder and readClass reads it; each periodChanged of the
 * chooser reads again. table_ holds the readable pupils and sorted_ is the sorting proxy the view
 * shows, so every index from the view is mapped through sorted_ before table_ is asked.
 * rowsAsShown turns the shown order into text rows, for tableAsShown and for report, which splits
 * them into a marks part and one part per topic.
 */
#include "progress/ClassOverviewWindow.h"

#include "progress/CellReadingTableView.h"
#include "progress/ExportFiles.h"
#include "progress/ProgressReport.h"
#include "progress/ProgressTexts.h"
#include "progress/TableColumns.h"
#include "progress/TeacherDialogs.h"
#include "progress/TeacherLook.h"
#include "scores/LogNotices.h"
#include "ui/Labels.h"
#include "ui/Palette.h"
#include "ui/ScreenFit.h"
#include "ui/WindowRole.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <numeric>

namespace progress {

namespace {

constexpr double tablePointSize = 9;
// The list shows three lines before it scrolls; its height is fixed from this below.
constexpr int unreadableLinesShown = 3;
constexpr QSize preferredSize(1180, 700);

// The folder's own name, also where it is given with a slash at the end or as ".".
QString folderName(const std::filesystem::path& folder)
{
    // A trailing slash or "." leaves an empty file name after normalising: "/s/klasse/" has none,
    // and its parent path "/s/klasse" gives "klasse".
    std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
    if (!whole.has_filename())
        whole = whole.parent_path();
    return shownPath(whole.filename());
}

// A notice of several lines on one line of the list.
QString oneLine(const std::string& notice)
{
    return QString::fromStdString(notice).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// table_ is built from topics_.names, so topics_ must be declared before table_ in the class for
// this to work.
ClassOverviewWindow::ClassOverviewWindow(const std::filesystem::path& classFolder,
    std::vector<app::ScoredExercise> exercises, QDate today, TeacherDialogs& dialogs, OpenPupil openPupil,
    QWidget* parent)
    : TeacherWindow(QStringLiteral("Klassenübersicht"), dialogs, today, parent)
    , topics_(topicsOf(exercises))
    , parser_(recordLabelsOf(exercises))
    , openPupil_(std::move(openPupil))
    , classFolder_(classFolder)
    , table_(topics_.names)
{
    ui::presentAsWindow(staticMetaObject);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Inhalt"));
    auto* column = new QVBoxLayout(content);
    column->addWidget(buildHeading());
    chooser_ = new PeriodChooser(today, PeriodChoice::LastFourWeeks, this);
    connect(chooser_, &PeriodChooser::periodChanged, this, &ClassOverviewWindow::readClass);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(chooser_);
    periodRow->addStretch();
    column->addLayout(periodRow);
    buildTable();
    column->addWidget(tableView_, 1);
    column->addWidget(buildUnreadableList());
    column->addWidget(buildButtons());
    // showClass reads at once and uses chooser_, tableView_, classLabel_ and unreadableList_, so
    // it must come after every builder above.
    showClass(classFolder);
    setContent(content, preferredSize);
}

ClassOverviewWindow::~ClassOverviewWindow() = default;

QWidget* ClassOverviewWindow::buildHeading()
{
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("Kopf"));
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeTeacherTitle(heading, QStringLiteral("Klassenübersicht")));
    classLabel_ = ui::makeLabel(heading, QStringLiteral("lblKlasse"), {}, teacherTextFont());
    row->addSpacing(24);
    row->addWidget(classLabel_);
    row->addStretch();
    return heading;
}

void ClassOverviewWindow::buildTable()
{
    // The view shows only the proxy; table_ is never shown directly.
    sorted_.setSourceModel(&table_);
    tableView_
        = new CellReadingTableView(QStringLiteral("tblKlasse"), QStringLiteral("Klassenübersicht"), this);
    tableView_->setModel(&sorted_);
    tableView_->setSortingEnabled(true);
    tableView_->sortByColumn(ClassTable::Pupil, Qt::AscendingOrder);
    // Enter, or a double click, opens the pupil of the row.
    connect(tableView_, &QAbstractItemView::activated, this, &ClassOverviewWindow::openPupilOf);
}

QWidget* ClassOverviewWindow::buildUnreadableList()
{
    auto* part = new QWidget(this);
    part->setObjectName(QStringLiteral("NichtLesbar"));
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    const QFont font = ui::sansFont(tablePointSize);
    QLabel* label = ui::makeLabel(
        part, QStringLiteral("lblNichtLesbar"), QStringLiteral("Nicht lesbar:"), teacherTextFont());
    unreadableList_ = new QListWidget(part);
    unreadableList_->setObjectName(QStringLiteral("lstNichtLesbar"));
    unreadableList_->setAccessibleName(QStringLiteral("Nicht lesbar"));
    unreadableList_->setFont(font);
    unreadableList_->setWordWrap(true);
    // E.g. line spacing 15 and frame 1 give 3 × 15 + 2 + 8 = 55 pixels.
    unreadableList_->setFixedHeight(
        unreadableLinesShown * QFontMetrics(font).lineSpacing() + 2 * unreadableList_->frameWidth() + 8);
    label->setBuddy(unreadableList_);
    column->addWidget(label);
    column->addWidget(unreadableList_);
    return part;
}

QWidget* ClassOverviewWindow::buildButtons()
{
    return buildButtonRow({ { QStringLiteral("cmdKlasseOeffnen"), QStringLiteral("Andere Klasse öffnen …"),
        [this] { openOtherClass(); } } });
}

void ClassOverviewWindow::showClass(const std::filesystem::path& classFolder)
{
    // Set first, since readClass and the labels below read classFolder_.
    classFolder_ = classFolder;
    const QString name = folderName(classFolder);
    classLabel_->setText(QStringLiteral("Klasse: ") + name);
    classLabel_->setToolTip(shownPath(classFolder));
    classLabel_->setAccessibleDescription(shownPath(classFolder));
    readClass();
}

scores::ClassOverview ClassOverviewWindow::readForPeriod(const scores::Period& period) const
{
    return scores::readClassOverview(classFolder_, parser_, topics_.map, period, calendarDate(today()));
}

// Reads every pupil's log for the period chosen; the pupil looked at stays the current row.
void ClassOverviewWindow::readClass()
{
    // The current pupil is remembered by log path, not row, because setPupils rebuilds the rows
    // and sorting reorders them.
    const QModelIndex current = sorted_.mapToSource(tableView_->currentIndex());
    const std::filesystem::path currentLog
        = current.isValid() ? table_.logOf(current.row()) : std::filesystem::path();

    const scores::Period period = chooser_->period();
    scores::ClassOverview overview = readForPeriod(period);
    // "alles" spans the days of the class's rounds, which only the reading tells.
    chooser_->setRoundDays(overview.roundDays());
    if (chooser_->period() != period)
        overview = readForPeriod(chooser_->period());
    listUnreadable(overview);
    // Pupils whose log failed stay out of the table; they appear only in the list and the report's
    // notes.
    std::vector<scores::PupilOverview> readable;
    for (scores::PupilOverview& pupil : overview.pupils)
        if (!pupil.failure)
            readable.push_back(std::move(pupil));
    table_.setPupils(readable);

    // If the remembered pupil is gone, the first shown row becomes current; with no rows that
    // index is invalid and nothing is set.
    const int row = table_.rowOf(currentLog);
    const QModelIndex shown
        = row >= 0 ? sorted_.mapFromSource(table_.index(row, ClassTable::Pupil)) : sorted_.index(0, 0);
    if (shown.isValid())
        tableView_->setCurrentIndex(shown);
    // Widths are fitted again after every read, since the texts change with the period and the
    // class.
    fitColumnsToTexts(*tableView_);
}

// The logs that could not be read, each with the pupil's name and why, and the lines that are no
// record, counted per pupil.
void ClassOverviewWindow::listUnreadable(const scores::ClassOverview& overview)
{
    // Both are cleared on every read, so the report names only pupils of the latest reading.
    unreadableList_->clear();
    unreadableNames_.clear();
    // A failure of the folder itself goes first, with the error's text taken in the local 8-bit
    // encoding.
    if (overview.failure)
        unreadableList_->addItem(folderName(classFolder_)
            + QStringLiteral(": Der Ordner kann nicht gelesen werden (")
            + QString::fromLocal8Bit(overview.failure->what()) + QStringLiteral(")."));
    for (const scores::PupilOverview& pupil : overview.pupils) {
        const QString name = QString::fromStdString(pupil.pupil.name) + QStringLiteral(": ");
        if (pupil.failure) {
            unreadableList_->addItem(
                name + oneLine(scores::unreadableNotice(*pupil.failure, pupil.pupil.log)));
            // Only a whole failed log puts the name here; pupils with skipped lines keep their row
            // in the table.
            unreadableNames_ << QString::fromStdString(pupil.pupil.name);
        } else if (pupil.unreadableLines > 0)
            unreadableList_->addItem(
                name + linesText(pupil.unreadableLines) + QStringLiteral(" nicht lesbar und übersprungen."));
    }
}

void ClassOverviewWindow::openPupilOf(const QModelIndex& index)
{
    // The index is of the proxy, so it is mapped back to table_'s row; an empty openPupil_ makes
    // this do nothing.
    const QModelIndex source = sorted_.mapToSource(index);
    if (source.isValid() && openPupil_)
        openPupil_(table_.logOf(source.row()), chooser_->choice(), chooser_->period(), this);
}

// The title row and the rows in the order shown, of the columns given.
std::vector<QStringList> ClassOverviewWindow::rowsAsShown(const std::vector<int>& columns) const
{
    std::vector<QStringList> rows;
    // One more than the shown rows, for the title row at the front.
    rows.reserve(static_cast<std::size_t>(sorted_.rowCount()) + 1);
    QStringList& titles = rows.emplace_back();
    for (const int column : columns)
        titles << table_.columnTitle(column);
    for (int row = 0; row < sorted_.rowCount(); ++row) {
        // Each shown row is mapped to its source row, so cells come out in the order the user
        // sorted them.
        const int source = sorted_.mapToSource(sorted_.index(row, 0)).row();
        QStringList& cells = rows.emplace_back();
        for (const int column : columns)
            cells << table_.text(source, column);
    }
    return rows;
}

std::vector<QStringList> ClassOverviewWindow::tableAsShown() const
{
    // Columns 0 to columnCount − 1, i.e. the whole table.
    std::vector<int> columns(static_cast<std::size_t>(table_.columnCount()));
    std::iota(columns.begin(), columns.end(), 0);
    return rowsAsShown(columns);
}

QString ClassOverviewWindow::exportTitle() const
{
    return QStringLiteral("Klassenübersicht ") + folderName(classFolder_);
}

// 22 columns do not fit on a page: the marks come first, then each topic on its own, every part
// with the pupils' names.
Report ClassOverviewWindow::report() const
{
    Report report;
    report.title = exportTitle();
    report.notes = { QStringLiteral("Zeitraum: ") + chooser_->periodText(),
        QStringLiteral("Erstellt am ") + dateText(calendarDate(today())),
        QStringLiteral("Ordner: ") + shownPath(classFolder_) };
    // Whom the paper leaves out; the window says why.
    if (!unreadableNames_.isEmpty())
        report.notes << QStringLiteral("Nicht lesbar: ") + unreadableNames_.join(QStringLiteral(", "));
    // The first part carries the pupil and the marks columns under the heading "Hinweise".
    std::vector<std::pair<QString, std::vector<int>>> parts { { QStringLiteral("Hinweise"),
        { ClassTable::Pupil, ClassTable::Marks } } };
    for (int topic = 0; topic < topics_.names.size(); ++topic) {
        std::vector<int> columns { ClassTable::Pupil };
        // Topic t takes ColumnsPerTopic columns, starting at FirstTopicColumn + t ×
        // ColumnsPerTopic.
        for (int topicColumn = 0; topicColumn < ClassTable::ColumnsPerTopic; ++topicColumn)
            columns.push_back(
                ClassTable::FirstTopicColumn + topic * ClassTable::ColumnsPerTopic + topicColumn);
        parts.emplace_back(topics_.names[topic], std::move(columns));
    }
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::vector<QStringList> rows = rowsAsShown(parts[part].second);
        ReportSection& section = report.sections.emplace_back();
        section.heading = parts[part].first;
        // rowsAsShown puts the title row first; it becomes the section's column titles.
        section.columns = rows.front();
        if (part > 0) // the heading names the topic
            for (int column = 1; column < section.columns.size(); ++column)
                section.columns[column] = ClassTable::topicColumnTitle(column - 1);
        // The data rows are moved, leaving the title row behind.
        section.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
    }
    return report;
}

void ClassOverviewWindow::openOtherClass()
{
    // The dialog starts in the folder above the current class; an empty answer leaves the window
    // as it is.
    const QString folder = dialogs().chooseClassFolder(this, shownPath(classFolder_.parent_path()));
    if (!folder.isEmpty())
        showClass(pathOfFile(folder));
}

} // namespace progress
