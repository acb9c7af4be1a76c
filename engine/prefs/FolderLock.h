#pragma once

#include <filesystem>

namespace eng {

/// Claims a folder for one running game. The claim ends with this object, or with the process however that ends.
class FolderLock {
public:
    /// Throws when another game holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace eng
