#pragma once

#include <sys/types.h>
#include <sys/xattr.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace testing_support {

inline constexpr char accessListAttribute[] = "system.posix_acl_access";

// An access list as the kernel stores it (version 2, then tag, permissions and id per entry in
// the order of the tags): the owner, `user`, the group and the mask may read and write,
// everyone else may read.
inline std::string accessListGranting(uid_t user)
{
    constexpr std::uint32_t version = 2;
    constexpr std::uint32_t noId = 0xFFFFFFFF;
    constexpr std::uint16_t readWrite = 6;
    constexpr std::uint16_t readOnly = 4;
    const struct {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    } entries[] = { { 0x01, readWrite, noId }, { 0x02, readWrite, user }, { 0x04, readWrite, noId },
        { 0x10, readWrite, noId }, { 0x20, readOnly, noId } };
    std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
    for (const auto& entry : entries) {
        bytes.append(reinterpret_cast<const char*>(&entry.tag), sizeof entry.tag);
        bytes.append(reinterpret_cast<const char*>(&entry.permissions), sizeof entry.permissions);
        bytes.append(reinterpret_cast<const char*>(&entry.id), sizeof entry.id);
    }
    return bytes;
}

// An extended attribute's value; empty when the file has none.
inline std::string extendedAttribute(const std::filesystem::path& file, const char* name)
{
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
}

} // namespace testing_support
