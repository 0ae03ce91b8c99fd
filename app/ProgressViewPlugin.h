#pragma once

#include "scores/ScoreRecordParser.h"

#include <QDate>
#include <QString>
#include <QtPlugin>

#include <filesystem>
#include <vector>

class QWidget;

namespace app {

// An exercise as the progress view knows it: the label its records carry, the name it goes by
// and the name of its topic.
struct ScoredExercise {
    scores::RecordLabel label;
    QString name;
    QString topic;
};

struct ProgressViewRequest {
    std::filesystem::path log; // only ever read
    std::vector<ScoredExercise> exercises;
    QDate today = QDate::currentDate(); // the periods end here
};

// The teacher's views, "Verlauf" and "Klassenübersicht", live in a module of their own: they need
// the chart library, which the program's start should not have to load. The module names itself
// by the interface below.
class ProgressViewPlugin {
public:
    virtual ~ProgressViewPlugin() = default;
    // A new window "Verlauf" on the log, a child window of `parent`, deleted once it is closed.
    virtual QWidget* openView(const ProgressViewRequest& request, QWidget* parent) = 0;
    // Asks for a class folder, starting at the class of the log, and opens its overview as
    // openView does; nullptr when the teacher cancels.
    virtual QWidget* openClassOverview(const ProgressViewRequest& request, QWidget* parent) = 0;
};

} // namespace app

Q_DECLARE_INTERFACE(
    app::ProgressViewPlugin, "example.gesamtschule_zorpelheim.mathezorpel.ProgressViewPlugin/2")
