#pragma once

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace testing_support {

// An ext4 file system in an image file, mounted through a loop device for as long as the object
// lives. The image file holds only what the file system has sent to its "disk": a copy of it
// taken while mounted is the disk as a power cut would leave it. Needs the superuser.
class Ext4Image {
public:
    // A new, empty file system of `megabytes` in a new image file.
    static std::optional<Ext4Image> make(const std::filesystem::path& image, int megabytes = 16)
    {
        {
            std::ofstream file(image, std::ios::binary);
            file.seekp(static_cast<std::streamoff>(megabytes) * 1024 * 1024 - 1);
            file.put('\0');
        }
        const std::string format = "mkfs.ext4 -q -F '" + image.string() + "' >/dev/null 2>&1";
        if (std::system(format.c_str()) != 0) {
            problem() = "mkfs.ext4 failed";
            return std::nullopt;
        }
        return mount(image);
    }

    // Mounts an existing image; a journal left over from a power cut is replayed.
    static std::optional<Ext4Image> mount(const std::filesystem::path& image)
    {
        Ext4Image mounted(image);
        if (!mounted.attach())
            return std::nullopt;
        std::filesystem::create_directory(mounted.mountPoint_);
        if (::mount(mounted.device_.c_str(), mounted.mountPoint_.c_str(), "ext4", 0, nullptr) != 0) {
            problem() = "mount: " + std::string(std::strerror(errno));
            return std::nullopt;
        }
        mounted.mounted_ = true;
        return mounted;
    }

    Ext4Image(Ext4Image&& other) noexcept
        : image_(std::move(other.image_))
        , mountPoint_(std::move(other.mountPoint_))
        , device_(std::move(other.device_))
        , loop_(std::exchange(other.loop_, -1))
        , mounted_(std::exchange(other.mounted_, false))
    {
    }
    Ext4Image& operator=(Ext4Image&&) = delete;
    ~Ext4Image()
    {
        if (mounted_)
            ::umount2(mountPoint_.c_str(), 0);
        if (loop_ >= 0) {
            ::ioctl(loop_, LOOP_CLR_FD, 0);
            ::close(loop_);
        }
        std::error_code ignored;
        std::filesystem::remove(mountPoint_, ignored);
    }

    const std::filesystem::path& image() const { return image_; }
    const std::filesystem::path& mountPoint() const { return mountPoint_; }

    static const std::string& lastProblem() { return problem(); }

private:
    explicit Ext4Image(std::filesystem::path image)
        : image_(std::move(image))
        , mountPoint_(image_.string() + ".mnt")
    {
    }

    static std::string& problem()
    {
        static std::string text;
        return text;
    }

    // Another program may take the free device between asking and attaching: ask again.
    bool attach()
    {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int backing = ::open(image_.c_str(), O_RDWR | O_CLOEXEC);
        for (int attempt = 0; attempt < 10 && loop_ < 0 && control >= 0 && backing >= 0; ++attempt) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                break;
            device_ = "/dev/loop" + std::to_string(number);
            const int loop = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
            if (loop >= 0 && ::ioctl(loop, LOOP_SET_FD, backing) == 0)
                loop_ = loop;
            else if (loop >= 0)
                ::close(loop);
        }
        if (loop_ < 0)
            problem() = "no loop device: " + std::string(std::strerror(errno));
        if (control >= 0)
            ::close(control);
        if (backing >= 0)
            ::close(backing);
        return loop_ >= 0;
    }

    std::filesystem::path image_;
    std::filesystem::path mountPoint_;
    std::string device_;
    int loop_ = -1;
    bool mounted_ = false;
};

} // namespace testing_support
