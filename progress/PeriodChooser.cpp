/*
 * Offers four named periods in a combo box, whose index doubles as the PeriodChoice value, plus
 * two date edits. Every change passes through showPeriod, which stores the choice and period and
 * updates all three controls with their signals blocked. The caller then emits periodChanged once.
 * Editing either date turns the choice into Custom.
 */
#include "progress/PeriodChooser.h"

#include "progress/ProgressTexts.h"
#include "progress/TeacherLook.h"
#include "ui/Labels.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace progress {

namespace {

// A date edit that Tab leaves, as it leaves every other control: the arrow keys move between
// day, month and year.
class DateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Calling QWidget's version bypasses QDateEdit's own handling, in which Tab steps through the
    // date's sections, so Tab moves focus to the next control instead.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QDateEdit* makeDateEdit(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* edit = new DateEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setFont(teacherTextFont());
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

PeriodChooser::PeriodChooser(QDate today, PeriodChoice initial, QWidget* parent)
    : QWidget(parent)
    , today_(today)
    , choice_(initial)
{
    setObjectName(QStringLiteral("Zeitraum"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const QFont font = teacherTextFont();
    QLabel* listLabel = ui::makeLabel(this, QStringLiteral("lblZeitraum"), QStringLiteral("Zeitraum:"), font);
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("cmbZeitraum"));
    list_->setAccessibleName(QStringLiteral("Zeitraum"));
    list_->setFont(font);
    // The order of these items must match PeriodChoice, because chooseFromList casts the index
    // straight to the enum.
    list_->addItems({ QStringLiteral("letzte 4 Wochen"), QStringLiteral("dieses Schulhalbjahr"),
        QStringLiteral("alles"), QStringLiteral("eigener Zeitraum") });
    listLabel->setBuddy(list_);
    from_ = makeDateEdit(this, QStringLiteral("dtpVon"), QStringLiteral("Zeitraum von"));
    to_ = makeDateEdit(this, QStringLiteral("dtpBis"), QStringLiteral("Zeitraum bis"));
    QLabel* fromLabel = ui::makeLabel(this, QStringLiteral("lblVon"), QStringLiteral("von"), font);
    QLabel* toLabel = ui::makeLabel(this, QStringLiteral("lblBis"), QStringLiteral("bis"), font);
    fromLabel->setBuddy(from_);
    toLabel->setBuddy(to_);
    for (QWidget* part : std::initializer_list<QWidget*> { listLabel, list_, fromLabel, from_, toLabel, to_ })
        row->addWidget(part);
    // The initial state is shown before the connections exist, so construction never emits
    // periodChanged.
    showPeriod(initial, periodOf(initial));
    connect(list_, &QComboBox::currentIndexChanged, this, &PeriodChooser::chooseFromList);
    connect(from_, &QDateEdit::dateChanged, this, &PeriodChooser::takeDates);
    connect(to_, &QDateEdit::dateChanged, this, &PeriodChooser::takeDates);
}

void PeriodChooser::setRoundDays(std::optional<scores::Period> days)
{
    // Only Everything depends on the rounds' days, so only that choice is recomputed. No
    // periodChanged is emitted here.
    roundDays_ = days;
    if (choice_ == PeriodChoice::Everything)
        showPeriod(choice_, periodOf(choice_));
}

void PeriodChooser::choose(PeriodChoice choice, const scores::Period& period)
{
    // For a named choice, the given period is ignored and recomputed from this chooser's today, so
    // views with different todays can differ.
    showPeriod(choice, choice == PeriodChoice::Custom ? period : periodOf(choice));
    emit periodChanged();
}

QString PeriodChooser::periodText() const
{
    return dateText(period_.from) + QStringLiteral(" bis ") + dateText(period_.to);
}

void PeriodChooser::chooseFromList(int index)
{
    const auto choice = static_cast<PeriodChoice>(index);
    // The teacher's own period starts from the one shown, to be changed by the dates.
    showPeriod(choice, choice == PeriodChoice::Custom ? period_ : periodOf(choice));
    emit periodChanged();
}

void PeriodChooser::takeDates()
{
    // Changing either date makes the period Custom, even if the dates still match a named period.
    showPeriod(PeriodChoice::Custom, { calendarDate(from_->date()), calendarDate(to_->date()) });
    emit periodChanged();
}

// Shows the choice and its dates without taking them for the teacher's change.
void PeriodChooser::showPeriod(PeriodChoice choice, const scores::Period& period)
{
    choice_ = choice;
    period_ = period;
    // Without these blockers, setCurrentIndex and setDate would call chooseFromList and takeDates
    // again, turning a named choice into Custom and emitting periodChanged several times.
    const QSignalBlocker quietList(list_);
    const QSignalBlocker quietFrom(from_);
    const QSignalBlocker quietTo(to_);
    list_->setCurrentIndex(static_cast<int>(choice));
    from_->setDate(toDate(period.from));
    to_->setDate(toDate(period.to));
}

scores::Period PeriodChooser::periodOf(PeriodChoice choice) const
{
    const scores::CalendarDate today = calendarDate(today_);
    switch (choice) {
    case PeriodChoice::LastFourWeeks:
        return scores::lastFourWeeks(today);
    case PeriodChoice::SchoolHalfYear:
        return scores::schoolHalfYear(today);
    case PeriodChoice::Everything:
        return scores::wholeHistory(roundDays_, today);
    case PeriodChoice::Custom:
        break;
    }
    // Custom keeps whatever period is currently shown.
    return period_;
}

} // namespace progress
