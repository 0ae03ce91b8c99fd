/*
 * Collects class names and installs, on the first call to presentAsWindow, one accessibility
 * factory that gives each widget of a collected class a plain widget interface with the Window
 * role.
 */
#include "ui/WindowRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace ui {

namespace {
QSet<QString>& windowClasses()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    if (object->isWidgetType() && windowClasses().contains(className))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}
} // namespace

void presentAsWindow(const QMetaObject& windowClass)
{
    if (windowClasses().isEmpty())
        QAccessible::installFactory(windowInterface);
    windowClasses().insert(QString::fromLatin1(windowClass.className()));
}

} // namespace ui
