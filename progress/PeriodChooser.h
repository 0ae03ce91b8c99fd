#pragma once

#include "scores/ScoreFigures.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;

namespace progress {

// The periods a teacher looks at, in the order the list offers them.
enum class PeriodChoice { LastFourWeeks, SchoolHalfYear, Everything, Custom };

// Chooses the period the teacher's views show: a list of the usual ones and the two dates, which
// always show the period and make it the teacher's own when changed.
class PeriodChooser final : public QWidget {
    Q_OBJECT
public:
    PeriodChooser(QDate today, PeriodChoice initial, QWidget* parent = nullptr);

    // The days of the rounds, which "alles" spans; nothing when there are none.
    void setRoundDays(std::optional<scores::Period> days);
    // Another view's period, taken over as it is.
    void choose(PeriodChoice choice, const scores::Period& period);

    PeriodChoice choice() const { return choice_; }
    const scores::Period& period() const { return period_; }
    // "01.08.2026 bis 31.01.2027", for headings, reports and file names' readers.
    QString periodText() const;

signals:
    void periodChanged();

private:
    void chooseFromList(int index);
    void takeDates();
    void showPeriod(PeriodChoice choice, const scores::Period& period);
    scores::Period periodOf(PeriodChoice choice) const;

    QDate today_;
    std::optional<scores::Period> roundDays_;
    PeriodChoice choice_;
    scores::Period period_;
    QComboBox* list_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
};

} // namespace progress
