#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {
bool isNotice(QObject* object)
{
    return object->isWidgetType() && qobject_cast<Announcer*>(object->parent()) != nullptr;
}

QAccessibleInterface* announcerInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") && isNotice(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
    , notice_(new QWidget(this))
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("Ansage"));
    notice_->setObjectName(QStringLiteral("AnsageText"));
    setGeometry(0, 0, 0, 0);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
    // Made for a window that may be shown already, where a new child would stay hidden.
    show();
}

// Qt 6.8 carries announcements to screen readers itself. Before it, the one event that Orca
// speaks with the words in it is a notification appearing: Qt's bridge sends a change of a name
// or a description without the new text. Inside a status bar, Orca leaves out the role.
void Announcer::say(const QString& words)
{
    lastSaid_ = words;
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), words);
    QAccessible::updateAccessibility(&announcement);
#else
    notice_->hide();
    notice_->setAccessibleName(words);
    notice_->show();
#endif
}

} // namespace ui
