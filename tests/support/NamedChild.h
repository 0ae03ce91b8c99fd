#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

// The child of that name, found or reported: a missing control fails the test and names it.
template <typename Child> Child* namedChild(const QObject& parent, const QString& name)
{
    auto* found = parent.findChild<Child*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

} // namespace testing_support
