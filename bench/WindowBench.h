#pragma once

#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "drill/Random.h"
#include "ui/AnswerBox.h"
#include "ui/ExerciseWindow.h"
#include "windows/Catalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace bench {

template <typename Exercise> void timeGeneratePage(benchmark::State& state, int difficulty, int variant = 0)
{
    const Exercise exercise;
    drill::MersenneRandom random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercise.generatePage({ difficulty, variant }, random));
}

// The number a row label shows, e.g. column "Zahl1" of row 2.
inline double labelValue(const QWidget& window, const char* column, int row)
{
    const auto* label
        = window.findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row));
    return drill::parseLocaleNumber(label->text().toStdString());
}

inline bool rowSignIs(const QWidget& window, QChar sign, int row)
{
    return window.findChild<QLabel*>(QStringLiteral("RZ_%1").arg(row))->text().contains(sign);
}

// What the pupil types into a row's boxes, in order, worked out from what the window shows.
using RowAnswer = std::function<QStringList(const QWidget& window, int row)>;

// From the Enter that completes a row until its mark is painted. The row's earlier boxes are
// typed and confirmed outside the measurement; a new round starts whenever one ends.
inline void timeEnterUntilMarkShown(benchmark::State& state, const char* windowName, int difficulty,
    const RowAnswer& answerOf, int variant = 0)
{
    testing_support::WindowTestServices services;
    const std::unique_ptr<ui::ExerciseWindow> shown(
        windows::openWindow(windows::entryOfWindow(QString::fromUtf8(windowName)), services.forWindow()));
    ui::ExerciseWindow& window = *shown;
    window.show();
    window.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(difficulty))->click();
    if (auto* variants = window.findChild<QComboBox*>(QStringLiteral("cmbAuswahl"))) {
        QTest::keyClick(variants, Qt::Key_Home);
        for (int step = 0; step < variant; ++step)
            QTest::keyClick(variants, Qt::Key_Down);
    }
    auto* startStop = window.findChild<QPushButton*>(QStringLiteral("StartStop"));
    const auto openBox = [&window] { return qobject_cast<ui::AnswerBox*>(window.focusWidget()); };
    for (auto _ : state) {
        state.PauseTiming();
        if (!window.engine().state().running)
            startStop->click();
        const QStringList answer = answerOf(window, window.engine().state().rowIndex);
        for (qsizetype step = 0; step + 1 < answer.size(); ++step) {
            QTest::keyClicks(openBox(), answer[step]);
            QTest::keyClick(openBox(), Qt::Key_Return);
        }
        ui::AnswerBox* last = openBox();
        QTest::keyClicks(last, answer.back());
        state.ResumeTiming();
        QTest::keyClick(last, Qt::Key_Return);
        QApplication::processEvents();
    }
    if (window.engine().state().errorCount != 0)
        state.SkipWithError("an answer worked out from the window was judged wrong");
}

} // namespace bench
