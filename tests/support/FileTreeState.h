#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fcntl.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// What a folder tree holds, down to the nanosecond of each modification time, so that a test can
// tell that a reader wrote, cut or made nothing.
namespace testing_support {

struct FileState {
    std::filesystem::file_type type;
    std::uintmax_t size;
    long seconds;
    long nanoseconds;
    std::string bytes; // of regular files
    bool operator==(const FileState&) const = default;
};

inline void PrintTo(const FileState& state, std::ostream* out)
{
    *out << "type " << static_cast<int>(state.type) << ", " << state.size << " bytes, modified "
         << state.seconds << " s " << state.nanoseconds << " ns";
}

inline std::string bytesIn(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Every file and folder in the tree, the tree's root too.
inline std::map<std::string, FileState> stateOf(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::map<std::string, FileState> state;
    const auto note = [&](const fs::path& path) {
        struct stat status = {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        const fs::file_type type = fs::symlink_status(path).type();
        state[path.lexically_relative(root).string()] = { type, static_cast<std::uintmax_t>(status.st_size),
            static_cast<long>(status.st_mtim.tv_sec), static_cast<long>(status.st_mtim.tv_nsec),
            type == fs::file_type::regular ? bytesIn(path) : std::string() };
    };
    note(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        note(entry.path());
    return state;
}

// Dates every file and folder back to a moment with nanoseconds, so that any write shows.
inline void dateBack(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    const timespec then[2] = { { 1600000000, 123456789 }, { 1600000000, 123456789 } };
    std::vector<fs::path> paths { root };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        paths.push_back(entry.path());
    for (const fs::path& path : paths)
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), then, AT_SYMLINK_NOFOLLOW), 0) << path;
}

} // namespace testing_support
