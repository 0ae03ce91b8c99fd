#pragma once

#include <string>
#include <vector>

namespace testing_support {

// "Runde 0", "Runde 1", ...: records whose text tells their place in the log.
inline std::vector<std::string> numberedRecords(int count)
{
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        records.push_back("Runde " + std::to_string(index));
    return records;
}

} // namespace testing_support
