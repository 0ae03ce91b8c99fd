#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// Each test works in a fresh folder of its own, removed afterwards.
class ScoreLogFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device entropy;
        // Names of parameterised tests hold a "/", which must not make a folder of its own.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = baseFolder() / ("scorelog-" + name + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(
            folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    // Where the test's folder is made.
    virtual std::filesystem::path baseFolder() const { return std::filesystem::temp_directory_path(); }

    std::filesystem::path logPath() const { return folder_ / "score.txt"; }

    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    static void writeBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // Sorted: the system lists a folder in no particular order.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            entries.push_back(entry.path().filename().string());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::filesystem::path folder_;
};

} // namespace testing_support
