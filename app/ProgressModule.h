#pragma once

#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>

class QPluginLoader;
class QWidget;

namespace app {

class ProgressViewPlugin;

// Where the main window gets the teacher's views from; tests hand in their own.
class ProgressViews {
public:
    virtual ~ProgressViews() = default;
    // Whether the views can be had: their module is there and loads.
    virtual bool available() = 0;
    // A new window "Verlauf" on the log, or nullptr when the view cannot be had.
    virtual QWidget* open(const std::filesystem::path& log, QWidget* parent) = 0;
    // The class overview of a folder the teacher chooses, starting at the log's class; nullptr
    // when the teacher cancels or the view cannot be had.
    virtual QWidget* openClassOverview(const std::filesystem::path& log, QWidget* parent) = 0;
};

// Loads the module of the progress view the first time a view is asked for, from the first of
// the given files that is there. Until then it does nothing, so that it costs the program's
// start nothing.
class ProgressModule final : public ProgressViews {
public:
    // The program's own places: the private library folder beside the installed program, then
    // the folder of the program itself, where the build puts the module.
    ProgressModule();
    explicit ProgressModule(QStringList moduleFiles);
    ~ProgressModule() override;

    bool available() override;
    QWidget* open(const std::filesystem::path& log, QWidget* parent) override;
    QWidget* openClassOverview(const std::filesystem::path& log, QWidget* parent) override;

private:
    ProgressViewPlugin* plugin();

    std::optional<QStringList> moduleFiles_; // nothing for the program's own places
    std::unique_ptr<QPluginLoader> loader_;
    ProgressViewPlugin* plugin_ = nullptr;
};

} // namespace app
