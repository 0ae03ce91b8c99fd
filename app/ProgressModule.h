#pragma once

#include <QPluginLoader>
#include <QStringList>

#include <filesystem>

class QWidget;

namespace app {

class ProgressViewPlugin;

// Where the main window gets its progress views from; tests hand in their own.
class ProgressViews {
public:
    virtual ~ProgressViews() = default;
    // A new window "Verlauf" on the log, or nullptr when the view cannot be had.
    virtual QWidget* open(const std::filesystem::path& log, QWidget* parent) = 0;
};

// Loads the module of the progress view the first time a view is asked for, from the first of
// the given files that is there.
class ProgressModule final : public ProgressViews {
public:
    // The program's own places: the private library folder beside the installed program, then
    // the folder of the program itself, where the build puts the module.
    ProgressModule();
    explicit ProgressModule(QStringList moduleFiles);

    QWidget* open(const std::filesystem::path& log, QWidget* parent) override;

private:
    ProgressViewPlugin* plugin();

    QStringList moduleFiles_;
    QPluginLoader loader_;
    ProgressViewPlugin* plugin_ = nullptr;
};

} // namespace app
