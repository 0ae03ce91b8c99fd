#include "progress/ProgressWindow.h"

#include "drill/ScoreRecord.h"
#include "progress/CellReadingTableView.h"
#include "progress/ExportFiles.h"
#include "progress/ProgressCharts.h"
#include "progress/ProgressReport.h"
#include "progress/ProgressTexts.h"
#include "progress/SummaryTable.h"
#include "progress/TableColumns.h"
#include "progress/TeacherDialogs.h"
#include "progress/TeacherLook.h"
#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"
#include "ui/Announcer.h"
#include "ui/Labels.h"
#include "ui/Palette.h"
#include "ui/ScreenFit.h"
#include "ui/WindowRole.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace progress {

namespace {

constexpr QSize windowSize(1180, 760);
constexpr int smallestChartHeight = 170;
constexpr int choiceWidth = 280;
constexpr double notePointSize = 9;

QString readText(std::size_t rounds, std::size_t unreadable)
{
    const QString read = roundsText(rounds) + QStringLiteral(" gelesen");
    if (unreadable == 0)
        return read + QStringLiteral(", alle Zeilen lesbar.");
    return read + QStringLiteral(", ") + linesText(unreadable)
        + QStringLiteral(" nicht lesbar und übersprungen.");
}

void replaceChart(QChartView& view, QChart* chart)
{
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
}

// A choice of the list: an exercise by its index, or a topic.
int topicChoice(std::size_t topic) { return -1 - static_cast<int>(topic); }
std::optional<std::size_t> topicOfChoice(int choice)
{
    return choice < 0 ? std::optional<std::size_t>(static_cast<std::size_t>(-1 - choice)) : std::nullopt;
}

QString levelsExplained()
{
    return QStringLiteral(
        "Eine Runde beginnt auf Stufe 1. Jede Seite mit fünf richtigen Antworten hebt die Stufe um eins, "
        "und die Zeit für die nächste Seite wird kürzer. Läuft die Zeit einer Seite ab oder kommt ein "
        "Fehler spät auf der Seite, sinkt die Stufe um eins. Wer die Seite auf Stufe %1 schafft, erreicht "
        "Stufe %2 und hat die Runde geschafft; eine mit Stop beendete Runde zählt mit der Stufe, die sie "
        "erreicht hat.\n\nEine hohe Stufe heißt also: sicher und schnell gerechnet. „Stufe (Median)“ ist "
        "der mittlere Wert der Runden im Zeitraum, „Letzte Stufe“ der mittlere Wert der letzten drei "
        "Runden: eine einzelne schwache Runde nach einer guten Reihe zählt so nicht allein.")
        .arg(drill::finalLevel - 1)
        .arg(drill::finalLevel);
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

    // The whole chart is where the keyboard is: a scroll area that follows the focus then brings
    // all of it into view, not the scene's empty cursor at its top.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        return query == Qt::ImCursorRectangle ? QWidget::inputMethodQuery(query)
                                              : QChartView::inputMethodQuery(query);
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

} // namespace

// A label that shows as much of its text as its width takes, losing the middle: a long path
// must not widen the window, and what it loses is in its tooltip and accessible name.
class ElidingLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void setFullText(const QString& text)
    {
        fullText_ = text;
        elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }
    QSize minimumSizeHint() const override { return { 0, QLabel::minimumSizeHint().height() }; }
    QSize sizeHint() const override { return { 0, QLabel::sizeHint().height() }; }

private:
    void elide() { setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, contentsRect().width())); }

    QString fullText_;
};

ProgressWindow::ProgressWindow(const app::ProgressViewRequest& request, TeacherDialogs& dialogs,
    OpenClassOverview openClassOverview, QWidget* parent)
    : TeacherWindow(QStringLiteral("Verlauf"), dialogs, request.today, parent)
    , exercises_(request.exercises)
    , topics_(topicsOf(request.exercises))
    , parser_(recordLabelsOf(request.exercises))
    , openClassOverview_(std::move(openClassOverview))
{
    ui::presentAsWindow(staticMetaObject);
    announcer_ = new ui::Announcer(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Inhalt"));
    buildWindow(content, request.today);
    connect(period_, &PeriodChooser::periodChanged, this, &ProgressWindow::showPeriod);
    showLog(request.log);
    setContent(content, windowSize);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::buildWindow(QWidget* content, QDate today)
{
    auto* column = new QVBoxLayout(content);
    column->addWidget(buildHeading());
    // Made in the order Tab goes: the exercise, the period, the charts, the table, the buttons.
    period_ = new PeriodChooser(today, PeriodChoice::Everything, content);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(period_);
    comparedLabel_ = ui::makeLabel(this, QStringLiteral("lblVergleich"), {}, ui::sansFont(notePointSize));
    periodRow->addSpacing(16);
    periodRow->addWidget(comparedLabel_);
    periodRow->addStretch();
    column->addLayout(periodRow);
    fileLabel_ = new ElidingLabel(this);
    fileLabel_->setObjectName(QStringLiteral("lblDatei"));
    fileLabel_->setFont(ui::sansFont(notePointSize));
    column->addWidget(fileLabel_);

    levelView_ = makeChartView(QStringLiteral("chartStufen"));
    perTaskView_ = makeChartView(QStringLiteral("chartFehlerZeit"));
    column->addWidget(levelView_, 1);
    column->addWidget(perTaskView_, 1);
    column->addWidget(buildTable());

    readLabel_ = ui::makeLabel(this, QStringLiteral("lblGelesen"), {}, ui::sansFont(notePointSize));
    column->addWidget(readLabel_);
    column->addWidget(buildButtons());
}

QTableView* ProgressWindow::buildTable()
{
    tableView_ = new CellReadingTableView(
        QStringLiteral("tblUebersicht"), QStringLiteral("Übersicht aller Übungen"), this);
    tableView_->setModel(&table_);
    tableView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // A click, or Enter, on a row shows its exercise in the charts.
    connect(tableView_, &QTableView::clicked, this, &ProgressWindow::chooseExerciseOfRow);
    connect(tableView_, &QTableView::activated, this, &ProgressWindow::chooseExerciseOfRow);
    return tableView_;
}

QWidget* ProgressWindow::buildHeading()
{
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("Kopf"));
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeTeacherTitle(heading, QStringLiteral("Verlauf")));
    row->addStretch();
    QLabel* choiceLabel
        = ui::makeLabel(heading, QStringLiteral("lblUebung"), QStringLiteral("Übung:"), teacherTextFont());
    choice_ = new QComboBox(heading);
    choice_->setObjectName(QStringLiteral("cmbUebung"));
    choice_->setAccessibleName(QStringLiteral("Übung"));
    choice_->setFont(teacherTextFont());
    choice_->setMinimumWidth(choiceWidth);
    choice_->setPlaceholderText(QStringLiteral("keine Runden in dieser Datei"));
    choiceLabel->setBuddy(choice_);
    // Filled with its signals blocked, so a change here is the reader's own: Orca does not say
    // a closed list's new entry, so it is announced.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this] {
        showChoice();
        announcer_->say(choice_->currentText());
    });
    row->addWidget(choiceLabel);
    row->addWidget(choice_);
    return heading;
}

QWidget* ProgressWindow::buildButtons()
{
    QWidget* buttons = buildButtonRow({
        { QStringLiteral("cmdStufen"), QStringLiteral("Was bedeuten die Stufen?"),
            [this] { explainLevels(); } },
        { QStringLiteral("cmdKlasseOeffnen"), QStringLiteral("Klasse öffnen …"), [this] { openClass(); } },
        { QStringLiteral("cmdAndereDatei"), QStringLiteral("Andere Datei öffnen …"),
            [this] { openOtherLog(); } },
    });
    buttons->findChild<QPushButton*>(QStringLiteral("cmdKlasseOeffnen"))
        ->setEnabled(static_cast<bool>(openClassOverview_));
    return buttons;
}

QChartView* ProgressWindow::makeChartView(const QString& name)
{
    auto* view = new FocusableChartView(this);
    view->setObjectName(name);
    view->setMinimumHeight(smallestChartHeight);
    view->installEventFilter(this); // to keep the two plots aligned as the window's size changes
    return view;
}

void ProgressWindow::showLog(const std::filesystem::path& log)
{
    log_ = log;
    // Every record, not only the newest the viewer reads, with the archive's before the log's; a
    // log held locked by a copy that stopped shows what could be read and says why.
    const scores::ParsedHistory history = scores::readParsedHistory(log, parser_);
    if (history.failure)
        dialogs().inform(this, QString::fromStdString(scores::unreadableNotice(*history.failure, log)));
    const scores::ParsedLog& parsed = history.log;
    series_ = scores::seriesOf(parsed.records);
    roundsOfExercise_.assign(exercises_.size(), {});
    std::optional<scores::Period> roundDays;
    for (const scores::RoundSeries& series : series_) {
        std::vector<scores::ParsedRecord>& rounds = roundsOfExercise_[series.exercise];
        rounds.insert(rounds.end(), series.rounds.begin(), series.rounds.end());
        const scores::Period days { series.rounds.front().date, series.rounds.back().date };
        roundDays = scores::spanning(roundDays, days);
    }
    // The difficulties of an exercise stand together, each by date: one order by date for all.
    for (std::vector<scores::ParsedRecord>& rounds : roundsOfExercise_)
        std::stable_sort(rounds.begin(), rounds.end(),
            [](const scores::ParsedRecord& left, const scores::ParsedRecord& right) {
                return left.date < right.date;
            });

    // A long path loses its middle on screen; the tooltip, the screen reader and the report have it whole.
    const QString fileText = QStringLiteral("Datei: ") + shownPath(log);
    fileLabel_->setFullText(fileText);
    fileLabel_->setToolTip(fileText);
    fileLabel_->setAccessibleName(fileText);
    readLabel_->setText(readText(parsed.records.size(), parsed.unreadable));
    const QSignalBlocker quiet(period_);
    period_->setRoundDays(roundDays);
    fillChoice();
    showPeriod();
}

void ProgressWindow::choosePeriod(PeriodChoice choice, const scores::Period& period)
{
    period_->choose(choice, period);
}

// Each topic with rounds, followed by its exercises with rounds, in the menu's order; the
// exercise or topic shown stays chosen while it has rounds, and the first exercise is chosen
// at first.
void ProgressWindow::fillChoice()
{
    const QVariant shown = choice_->currentData();
    const QSignalBlocker quiet(choice_);
    choice_->clear();
    for (std::size_t topic = 0; topic < topics_.map.topicCount; ++topic) {
        std::vector<std::size_t> members;
        for (std::size_t exercise = 0; exercise < exercises_.size(); ++exercise)
            if (topics_.map.topicOfExercise[exercise] == topic && !roundsOfExercise_[exercise].empty())
                members.push_back(exercise);
        if (members.empty())
            continue;
        choice_->addItem(topics_.names[static_cast<qsizetype>(topic)] + QStringLiteral(": alle Übungen"),
            topicChoice(topic));
        for (std::size_t exercise : members)
            choice_->addItem(exercises_[exercise].name, static_cast<int>(exercise));
    }
    const int firstExercise = std::min(1, choice_->count() - 1);
    const int kept = choice_->findData(shown);
    choice_->setCurrentIndex(kept >= 0 ? kept : firstExercise);
    const bool anyRounds = choice_->count() > 0;
    choice_->setEnabled(anyRounds);
    for (QPushButton* button : exportButtons())
        button->setEnabled(anyRounds);
}

void ProgressWindow::showPeriod()
{
    const scores::Period& period = period_->period();
    const scores::Period before = scores::periodBefore(period);
    comparedLabel_->setText(
        QStringLiteral("verglichen mit %1 bis %2").arg(dateText(before.from), dateText(before.to)));
    std::vector<SummaryTable::Row> rows;
    for (const scores::RoundSeries& series : series_) {
        const scores::Comparison comparison = scores::compare(series.rounds, period);
        if (comparison.now.rounds == 0 && comparison.before.rounds == 0)
            continue;
        rows.push_back({ series.exercise, exercises_[series.exercise].name, series.difficulty, comparison,
            scores::latestLevel(scores::roundsIn(series.rounds, period)), series.rounds.back().date });
    }
    table_.setRows(std::move(rows));
    fitColumnsToTexts(*tableView_);
    // A current cell from the start, for the screen reader to read when the table takes the focus.
    if (table_.rowCount() > 0)
        tableView_->setCurrentIndex(table_.index(0, 0));
    showChoice();
}

ChartData ProgressWindow::chartDataOfExercise(std::size_t exercise) const
{
    std::vector<LineRounds> lines;
    for (const scores::RoundSeries& series : series_)
        if (series.exercise == exercise)
            lines.push_back({ difficultyText(series.difficulty), series.difficulty - 1, series.rounds });
    return chartData(exercises_[exercise].name, period_->period(), lines);
}

ChartData ProgressWindow::chartDataOf(int choiceIndex) const
{
    if (choiceIndex < 0)
        return chartData({}, period_->period(), {});
    const int chosen = choice_->itemData(choiceIndex).toInt();
    const std::optional<std::size_t> topic = topicOfChoice(chosen);
    if (!topic)
        return chartDataOfExercise(static_cast<std::size_t>(chosen));
    // A topic: one line per exercise, its difficulties together.
    std::vector<LineRounds> lines;
    for (std::size_t exercise = 0; exercise < exercises_.size(); ++exercise)
        if (topics_.map.topicOfExercise[exercise] == *topic && !roundsOfExercise_[exercise].empty())
            lines.push_back(
                { exercises_[exercise].name, static_cast<int>(lines.size()), roundsOfExercise_[exercise] });
    return chartData(topics_.names[static_cast<qsizetype>(*topic)], period_->period(), lines);
}

void ProgressWindow::showChoice()
{
    const ChartData data = chartDataOf(choice_->currentIndex());
    replaceChart(*levelView_, makeLevelChart(data));
    replaceChart(*perTaskView_, makePerTaskChart(data));
    alignCharts();
    const QString shown = data.name.isEmpty() ? QStringLiteral("keine Runden") : data.name;
    // Read with the list's name when it takes the focus, which Orca does not do with its entry.
    choice_->setAccessibleDescription(choice_->currentText());
    levelView_->setAccessibleName(levelView_->chart()->title() + QStringLiteral(": ") + shown);
    levelView_->setAccessibleDescription(describeLevels(data));
    perTaskView_->setAccessibleName(QStringLiteral("Fehler und Sekunden je Aufgabe: ") + shown);
    perTaskView_->setAccessibleDescription(describePerTask(data));
}

void ProgressWindow::alignCharts()
{
    levelView_->chart()->resize(levelView_->viewport()->size());
    perTaskView_->chart()->resize(perTaskView_->viewport()->size());
    alignPlotAreas(*levelView_->chart(), *perTaskView_->chart());
    fitLevelLabels(*levelView_->chart());
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool chart = watched == levelView_ || watched == perTaskView_;
    if (chart && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &ProgressWindow::alignCharts); // once the view has laid out its chart
    return QWidget::eventFilter(watched, event);
}

void ProgressWindow::chooseExerciseOfRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int entry = choice_->findData(static_cast<int>(table_.row(index.row()).exercise));
    if (entry >= 0)
        choice_->setCurrentIndex(entry);
}

QString ProgressWindow::pupilName() const
{
    const std::filesystem::path folder = log_.parent_path().filename();
    return folder.empty() ? shownPath(log_.filename()) : shownPath(folder);
}

std::vector<QStringList> ProgressWindow::tableAsShown() const { return table_.cells(); }

QString ProgressWindow::exportTitle() const { return QStringLiteral("Verlauf ") + pupilName(); }

Report ProgressWindow::report() const
{
    Report report;
    report.title = exportTitle();
    report.notes = { QStringLiteral("Zeitraum: ") + period_->periodText() + QStringLiteral(", ")
            + comparedLabel_->text(),
        QStringLiteral("Erstellt am ") + dateText(calendarDate(today())), fileLabel_->accessibleName(),
        readLabel_->text() };
    ReportSection& summary = report.sections.emplace_back();
    summary.heading = tableView_->accessibleName();
    std::vector<QStringList> cells = table_.cells();
    summary.columns = cells.front();
    summary.rows.assign(std::make_move_iterator(cells.begin() + 1), std::make_move_iterator(cells.end()));
    // Every exercise with rounds in the period, not only the one on screen.
    for (std::size_t exercise = 0; exercise < exercises_.size(); ++exercise) {
        const ChartData data = chartDataOfExercise(exercise);
        if (data.lines.empty())
            continue;
        ReportSection& section = report.sections.emplace_back();
        section.heading = data.name;
        section.charts.emplace_back(makeLevelChart(data));
        section.charts.emplace_back(makePerTaskChart(data));
    }
    return report;
}

void ProgressWindow::explainLevels() { dialogs().inform(this, levelsExplained()); }

void ProgressWindow::openClass()
{
    // A pupil's log lies in the pupil's folder within the class's.
    openClassOverview_(log_.parent_path().parent_path(), this);
}

void ProgressWindow::openOtherLog()
{
    const QString file = dialogs().chooseLog(this, shownPath(log_.parent_path()));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    if (!chosen.isFile() || !chosen.isReadable()) {
        dialogs().inform(this, QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(file));
        return;
    }
    showLog(pathOfFile(file));
}

} // namespace progress
