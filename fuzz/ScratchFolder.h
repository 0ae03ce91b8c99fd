#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace fuzz {

// A folder of the target's own for the files it writes, made on first use and removed when the
// run ends, so that runs side by side never meet. It lies in memory where the system offers a
// place there: a replacement of the log is flushed to disk, which would slow fuzzing a hundredfold.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        const std::filesystem::path base
            = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        std::random_device entropy;
        path_ = base / ("mathezorpel-fuzz-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

} // namespace fuzz
