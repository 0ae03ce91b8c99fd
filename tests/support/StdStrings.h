#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace testing_support {

// Texts as GoogleTest prints them in a failure: as words, where a QString would print as bytes.
inline std::vector<std::string> stdStrings(const QStringList& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

} // namespace testing_support
